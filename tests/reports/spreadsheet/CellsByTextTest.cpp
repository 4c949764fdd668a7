// The sheet typed by reading each field's text: the readers of numbers and dates in the
// session's (Portuguese) notation, and the workbook read back by openpyxl and LibreOffice.
#include "reports/spreadsheet/CellsByText.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SpreadsheetFixture.h"
#include "WorkbookReaders.h"
#include "reports/spreadsheet/CellText.h"
#include "reports/spreadsheet/SpreadsheetError.h"

namespace spreadsheet_test {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

TEST_F(SpreadsheetTest, TextsReadAsNumbersOrDatesInTheSessionNotation) {
    const auto none = std::optional<double>();
    const struct {
        const char* text;
        std::optional<double> number;
        std::optional<double> dateTime;
    } cases[] = {
        {"8,142", 8.142, none},
        {"-0,5", -0.5, none},
        {" 12 ", 12, none},
        {"+7", 7, none},
        {",5", 0.5, none},
        {"1.234,5", 1234.5, none},
        {"1.234.567", 1234567, none},
        {"0008142", 8142, none},
        {"1,5E3", 1500, none},
        {"12.34", none, none},  // thousands come in threes
        {"1234.567", none, none},
        {"8.142,", 8142, none},
        {"1e", none, none},
        {"-", none, none},
        {"", none, none},
        {"inf", none, none},
        {"0x10", none, none},
        {"True", none, none},
        {"12:30", none, none},
        {"15/03/2023", none, 45000},
        {"15/03/2023 09:00:00", none, 45000.375},
        {"15/03/2023 09:00", none, 45000.375},
        {"30/12/1899 18:00:00", none, 0.75},
        {"29/12/1899 06:00", none, -1.25},  // the time still counts forwards
        {"31/02/2023", none, none},
        {"15/03/2023 24:00", none, none},
        {"15/03/2023 depois", none, none},
        {"2023-03-15", none, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(reports::ReadNumber(c.text, db::Formats()), c.number);
        EXPECT_EQ(reports::ReadDateTime(c.text, db::Formats()), c.dateTime);
    }
}

TEST_F(SpreadsheetTest, CellsAreTypedByTheirTextAndColumnsWidenToTheirTexts) {
    reports::WriteCellsByText(Open("SELECT * FROM linha ORDER BY ordem"), Path("texto.xlsx"), 0);
    const auto view = ReadWithOpenpyxl(Path("texto.xlsx"));
    const Rows expected = {
        {"s:ordem", "s:nome", "s:peso", "s:quantidade", "s:valor", "s:produzido", "s:ativo"},
        {"n:1", "s:Açougue São João", "n:8.142", "n:12", "n:1234.5", "d:2023-03-15T00:00:00|14",
         "s:True"},
        {"n:2", "s:Lingüiça “fina” – 1ª", "n:-0.5", "n:-7", "n:0.1", "d:2023-03-15T09:00:00|22",
         "s:False"},
        {"n:3", "", "", "", "", "", ""},
        {"n:4", "n:8142", "n:1000000000000000", "n:5000000000", "n:7", "d:18:00:00|20", "s:True"},
    };
    EXPECT_EQ(view.rows, expected);
    EXPECT_EQ(view.sheets, std::vector<std::string>{"Sheet1"});
    // Name +3 ("quantidade", "produzido"), longest first value +10 (nome, peso), a longer
    // value later (produzido). The file stores a width a fraction of a character wider.
    const std::map<std::string, double> widths = {{"B", 26}, {"C", 26}, {"D", 13}, {"F", 29}};
    ASSERT_EQ(view.widths.size(), widths.size());
    for (const auto& [column, width] : widths) {
        EXPECT_GE(view.widths.at(column), width) << column;
        EXPECT_LT(view.widths.at(column), width + 1) << column;
    }
    EXPECT_EQ(ReadWithLibreOffice(Path("texto.xlsx")),
              (std::vector<std::string>{
                  R"("ordem","nome","peso","quantidade","valor","produzido","ativo")",
                  R"(1,"Açougue São João",8.142,12,1234.5,3/15/2023,"True")",
                  R"(2,"Lingüiça “fina” – 1ª",-0.5,-7,0.1,3/15/2023 9:00,"False")",
                  R"(3,,,,,,)",
                  R"(4,8142,1000000000000000,5000000000,7,18:00,"True")",
              }));
}

TEST_F(SpreadsheetTest, TheColumnCountLimitsTheColumnsAndMayNotExceedTheFields) {
    reports::WriteCellsByText(Open("SELECT * FROM linha ORDER BY ordem"), Path("duas.xlsx"), 2);
    const auto view = ReadWithOpenpyxl(Path("duas.xlsx"));
    ASSERT_EQ(view.rows.size(), 5u);
    EXPECT_EQ(view.rows[0], (std::vector<std::string>{"s:ordem", "s:nome"}));
    EXPECT_EQ(view.rows[4], (std::vector<std::string>{"n:4", "n:8142"}));

    EXPECT_THROW(reports::WriteCellsByText(Open("SELECT * FROM linha"), Path("demais.xlsx"), 8),
                 reports::SpreadsheetError);
    EXPECT_FALSE(fs::exists(Path("demais.xlsx")));
}

TEST_F(SpreadsheetTest, AnEmptyQueryLeavesOneUntouchedSheet) {
    reports::WriteCellsByText(Open("SELECT * FROM linha WHERE 1 = 0"), Path("vazia.xlsx"), 0);
    const auto view = ReadWithOpenpyxl(Path("vazia.xlsx"));
    EXPECT_EQ(view.sheets, std::vector<std::string>{"Sheet1"});
    EXPECT_EQ(view.filled, std::vector<int>{0});
    EXPECT_TRUE(view.widths.empty());
}

}  // namespace
}  // namespace spreadsheet_test
