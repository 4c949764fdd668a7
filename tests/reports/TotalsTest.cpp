// Totals of a banded report: sums of a numeric field and counts of rows, restarted by each group
// in its footer and running over the whole report in the summary, printed in their formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "FixtureRows.h"
#include "TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/FormatSettings.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"
#include "reports/engine/DefinitionReader.h"
#include "reports/engine/LayoutEngine.h"

namespace {

// Boxes grouped by product, with a footer per product and a summary for the whole list.
constexpr const char* kBoxesByProduct = R"({
  "name": "Caixas", "page": {"width": 100, "height": 200},
  "margins": {"left": 0, "top": 0, "right": 0, "bottom": 0},
  "bands": [
    {"kind": "groupHeader", "group": "PRODUTO", "height": 5, "elements": [
      {"kind": "dataText", "name": "produto", "field": "PRODUTO", "width": 20}]},
    {"kind": "detail", "height": 5, "elements": [
      {"kind": "dataText", "name": "caixa", "field": "CAIXA", "width": 20},
      {"kind": "count", "name": "linha", "left": 60, "width": 10, "format": "0"}]},
    {"kind": "groupFooter", "group": "PRODUTO", "height": 5, "elements": [
      {"kind": "sum", "name": "pesoProduto", "field": "PESO", "width": 30, "format": "#,##0.000"},
      {"kind": "count", "name": "caixasProduto", "left": 40, "width": 10, "format": "0"}]},
    {"kind": "summary", "height": 5, "elements": [
      {"kind": "sum", "name": "pesoTotal", "field": "PESO", "width": 30, "format": "#,##0.000"},
      {"kind": "count", "name": "caixasTotal", "left": 40, "width": 20,
       "format": "0 caixas"}]}
  ]})";

// name and text of every total and group item, in page order
std::vector<std::pair<std::string, std::string>> Texts(const reports::LaidOutDocument& doc) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& page : doc.pages) {
        for (const auto& item : page.items) {
            texts.emplace_back(item.name, item.text);
        }
    }
    return texts;
}

class Totals : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = db::Formats();
        db::Formats().decimalSeparator = ',';
        db::Formats().thousandSeparator = '.';
    }
    void TearDown() override { db::Formats() = saved_; }
    db::FormatSettings saved_;
};

// Expected figures added up by hand: product A 1.200,5 + 8,142 = 1.208,642 kg in 2 boxes; B has
// a box without weight (Null adds nothing, the box still counts): 16,228 kg in 3 boxes.
TEST_F(Totals, SumAndCountRestartPerGroupAndRunOverTheReport) {
    FixtureRows rows({{{"PRODUTO", "A"}, {"CAIXA", "1"}, {"PESO", "1200.5"}},
                      {{"PRODUTO", "A"}, {"CAIXA", "2"}, {"PESO", "8.142"}},
                      {{"PRODUTO", "B"}, {"CAIXA", "3"}, {"PESO", "16.228"}},
                      {{"PRODUTO", "B"}, {"CAIXA", "4"}, {"PESO", ""}},
                      {{"PRODUTO", "B"}, {"CAIXA", "5"}, {"PESO", "0"}}});
    const auto doc = reports::LayOut(reports::ReadDefinition(kBoxesByProduct), &rows, 0);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"produto", "A"},
        {"caixa", "1"},
        {"linha", "1"},
        {"caixa", "2"},
        {"linha", "2"},
        {"pesoProduto", "1.208,642"},
        {"caixasProduto", "2"},
        {"produto", "B"},
        {"caixa", "3"},
        {"linha", "3"},
        {"caixa", "4"},
        {"linha", "4"},
        {"caixa", "5"},
        {"linha", "5"},
        {"pesoProduto", "16,228"},
        {"caixasProduto", "3"},
        {"pesoTotal", "1.224,870"},
        {"caixasTotal", "5 caixas"},
    };
    EXPECT_EQ(Texts(doc), expected);
}

// The same figures from a query: its numbers read as numbers, its Null as nothing.
TEST_F(Totals, AQuerysNumbersAndNullsAddUpAsTheFixturesDo) {
    testing_support::TempSqliteFile file(R"(
        CREATE TABLE caixa (produto TEXT, caixa INTEGER, peso REAL);
        INSERT INTO caixa VALUES ('A', 1, 1200.5), ('A', 2, 8.142), ('B', 3, 16.228),
                                 ('B', 4, NULL), ('B', 5, 0);)");
    db::Database database("Totais", std::make_shared<db::SqliteEngine>());
    db::ParameterList params;
    params.Add("SERVER NAME", file.path());
    database.SetParams(params);
    db::Query query("Totais");
    query.SQL().SetText(
        "SELECT produto AS PRODUTO, caixa AS CAIXA, peso AS PESO FROM caixa ORDER BY caixa");
    reports::QueryPipeline rows(query);
    const auto texts = Texts(reports::LayOut(reports::ReadDefinition(kBoxesByProduct), &rows, 0));
    const std::vector<std::pair<std::string, std::string>> totals = {
        {"pesoProduto", "1.208,642"}, {"caixasProduto", "2"},     {"pesoProduto", "16,228"},
        {"caixasProduto", "3"},       {"pesoTotal", "1.224,870"}, {"caixasTotal", "5 caixas"}};
    std::vector<std::pair<std::string, std::string>> printed;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(printed), [](const auto& t) {
        return t.first.find("peso") == 0 || t.first.find("caixas") == 0;
    });
    EXPECT_EQ(printed, totals);
}

TEST_F(Totals, AReportWithoutRowsTotalsZero) {
    FixtureRows rows({});
    const auto doc = reports::LayOut(reports::ReadDefinition(kBoxesByProduct), &rows, 0);
    const std::vector<std::pair<std::string, std::string>> expected = {{"pesoTotal", "0,000"},
                                                                       {"caixasTotal", "0 caixas"}};
    EXPECT_EQ(Texts(doc), expected);
}

TEST(TotalsDefinition, ATotalBeforeItsRowsOrASumWithoutFieldIsRefused) {
    const std::string head = R"({"bands": [{"kind": ")";
    for (const std::string& band :
         {head + R"(groupHeader", "group": "P", "elements": [{"kind": "count"}]}]})",
          head + R"(title", "elements": [{"kind": "sum", "field": "PESO"}]}]})",
          head + R"(summary", "elements": [{"kind": "sum"}]}]})"}) {
        EXPECT_THROW(reports::ReadDefinition(band), std::runtime_error) << band;
    }
}

}  // namespace
