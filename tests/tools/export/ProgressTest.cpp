// The progress velqa-export writes on stderr: rewritten in place on a terminal, a few whole lines
// into a log.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "Progress.h"

namespace {

// One document of 1,200 boxes, then a batch of two documents of 1,000 and 10 boxes.
std::string Shown(Progress::Style style, bool batch) {
    std::ostringstream err;
    Progress progress(err, style);
    if (!batch) {
        for (long long row = 1; row <= 1200; ++row) {
            progress.Row(row, 1200);
        }
        progress.End();
        return err.str();
    }
    progress.Documents(0, 2, 0);
    for (long long row = 1; row <= 1000; row += 333) {
        progress.Row(row, 1000);
    }
    progress.End();
    err << "velqa-export: romaneio 1: status 0\n";
    progress.Documents(1, 2, 1000);
    progress.Row(10, 10);
    progress.End();
    err << "velqa-export: romaneio 2: status 0\n";
    progress.Documents(2, 2, 1010);
    progress.End();
    return err.str();
}

TEST(Progress, InPlaceOnATerminalWholeLinesIntoALog) {
    const std::string terminal = Shown(Progress::Style::InPlace, false);
    // Rewritten only when the percentage changes: 0 % to 100 %.
    EXPECT_EQ(std::count(terminal.begin(), terminal.end(), '\r'), 101);
    EXPECT_NE(terminal.find("\rvelqa-export: 49% (588/1200)\rvelqa-export: 50% (600/1200)"),
              std::string::npos);
    const std::string end = "\rvelqa-export: 100% (1200/1200)\n";
    EXPECT_EQ(terminal.substr(terminal.size() - end.size()), end);

    std::string log;
    for (int tenth = 10; tenth <= 100; tenth += 10) {
        log += "velqa-export: " + std::to_string(tenth) + "% (" + std::to_string(12 * tenth) +
               "/1200)\n";
    }
    EXPECT_EQ(Shown(Progress::Style::Lines, false), log);
}

TEST(Progress, ABatchCountsDocumentsAndBoxesInPlaceOrAsEachDocumentEnds) {
    EXPECT_EQ(Shown(Progress::Style::InPlace, true),
              "\rvelqa-export: 0/2 documentos, 0 caixas gravadas"
              "\rvelqa-export: 0/2 documentos, 1 caixas gravadas"
              "\rvelqa-export: 0/2 documentos, 334 caixas gravadas"
              "\rvelqa-export: 0/2 documentos, 667 caixas gravadas"
              "\rvelqa-export: 0/2 documentos, 1000 caixas gravadas\n"
              "velqa-export: romaneio 1: status 0\n"
              "\rvelqa-export: 1/2 documentos, 1000 caixas gravadas\n"
              "velqa-export: romaneio 2: status 0\n"
              "\rvelqa-export: 2/2 documentos, 1010 caixas gravadas\n");
    EXPECT_EQ(Shown(Progress::Style::Lines, true),
              "velqa-export: 0/2 documentos, 0 caixas gravadas\n"
              "velqa-export: romaneio 1: status 0\n"
              "velqa-export: 1/2 documentos, 1000 caixas gravadas\n"
              "velqa-export: romaneio 2: status 0\n"
              "velqa-export: 2/2 documentos, 1010 caixas gravadas\n");
}

}  // namespace
