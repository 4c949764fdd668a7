// The progress of velqa-export on stderr. On a terminal: one line rewritten in place, whatever
// follows it starting on a line of its own. Into a log (a scheduled job's stderr): whole lines,
// few of them (each tenth of a document, each document of a batch), so that the log reads line
// by line. A stderr nobody reads any more is no reason
// to stop.
#pragma once

#include <ostream>

class Progress {
  public:
    enum class Style { InPlace, Lines };

    explicit Progress(std::ostream& err, Style style = Style::InPlace) : err_(err), style_(style) {}
    // Row `row` of `total` of the document being written. One document: its percentage, for
    // documents of 1,000 boxes or more (into a log, each tenth only). In a batch: the documents
    // done and the boxes written, shown again as each percent of a large document is written
    // (into a log only as each document ends).
    void Row(long long row, long long total);
    // A batch's documents: `done` of `count` finished, having written `boxes`; shown at once.
    void Documents(int done, int count, long long boxes);
    // Ends the progress line, if one is shown.
    void End();

  private:
    void ShowDocuments(long long boxes);

    std::ostream& err_;
    Style style_;
    int percent_ = -1;  // the percentage shown of the document being written
    bool shown_ = false;
    bool batch_ = false;
    int done_ = 0;
    int count_ = 0;
    long long boxes_ = 0;  // written by the documents done
};
