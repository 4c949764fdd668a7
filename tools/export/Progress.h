// The progress of velqa-export on one line of stderr, rewritten in place; whatever follows it
// starts on a line of its own. A stderr nobody reads any more is no reason to stop.
#pragma once

#include <ostream>

class Progress {
  public:
    explicit Progress(std::ostream& err) : err_(err) {}
    // Row `row` of `total` of the document being written. One document: its percentage, for
    // documents of 1,000 boxes or more. In a batch: the documents done and the boxes written,
    // shown again as each percent of a large document is written.
    void Row(long long row, long long total);
    // A batch's documents: `done` of `count` finished, having written `boxes`; shown at once.
    void Documents(int done, int count, long long boxes);
    // Ends the progress line, if one is shown.
    void End();

  private:
    void ShowDocuments(long long boxes);

    std::ostream& err_;
    int percent_ = -1;  // the percentage shown of the document being written
    bool shown_ = false;
    bool batch_ = false;
    int done_ = 0;
    int count_ = 0;
    long long boxes_ = 0;  // written by the documents done
};
