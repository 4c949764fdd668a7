// The SQL text rules shared by the screens and lookups: marker-line ordering and filtering, the
// search predicate with its literal, and the first generation's toggled ordering.
#include <gtest/gtest.h>

#include "database/core/SqlLines.h"
#include "framework/sql/OrderToggle.h"
#include "framework/sql/SqlSections.h"
#include "framework/sql/WordSearch.h"

namespace framework {
namespace {

using Lines = std::vector<std::string>;

// Runs `edit` on a fresh SqlLines holding `lines` and returns what it left there. The result is
// returned by value, so it outlives the local `sql`; an empty callback is enough because only the
// lines are compared.
Lines Apply(Lines lines, const std::function<void(db::SqlLines&)>& edit) {
    db::SqlLines sql([] {});
    sql.Assign(std::move(lines));
    edit(sql);
    return sql.Lines();
}

TEST(LookupSql, OrderingAddsMarkersOrReplacesTheOldOrdering) {
    struct Case {
        Lines before;
        std::string field;
        Lines after;
    };
    // Without markers both are appended, the WHERE one first. With them, everything after the
    // ORDER BY marker goes, the continuation line with "B" included, while the filter stays. The
    // last case has only the ORDER BY marker and gains no WHERE one.
    const Case cases[] = {
        {{"SELECT * FROM t"},
         "NOME",
         {"SELECT * FROM t", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
          "ORDER BY \"NOME\""}},
        {{"SELECT * FROM t", "/* Clausula WHERE */", "WHERE x = 1", "/* Clausula ORDER BY */",
          "ORDER BY \"A\"", "  , \"B\""},
         "C",
         {"SELECT * FROM t", "/* Clausula WHERE */", "WHERE x = 1", "/* Clausula ORDER BY */",
          "ORDER BY \"C\""}},
        // The last marker counts; a marker on the first line only counts as none.
        {{"/* Clausula ORDER BY */ SELECT * FROM t"},
         "A",
         {"/* Clausula ORDER BY */ SELECT * FROM t", "/* Clausula WHERE */",
          "/* Clausula ORDER BY */", "ORDER BY \"A\""}},
        {{"SELECT 1 AS \"a\"\"b\"", "/* Clausula ORDER BY */"},
         "a\"b",
         {"SELECT 1 AS \"a\"\"b\"", "/* Clausula ORDER BY */", "ORDER BY \"a\"\"b\""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Apply(c.before, [&](db::SqlLines& sql) { SetOrdering(sql, c.field); }), c.after);
    }
}

TEST(LookupSql, FilterReplacesTheFilterAndKeepsTheOrdering) {
    db::SqlLines sql([] {});
    // The caller's SELECT becomes a subquery, so a filter or ordering set later applies to its
    // result from outside. The field name is trimmed: " a " is ordered as "a".
    WrapCallerSql(sql, "SELECT a FROM t", " a ");
    EXPECT_EQ(sql.Lines(), (Lines{"SELECT * FROM (", "SELECT a FROM t", ")", "/* Clausula WHERE */",
                                  "/* Clausula ORDER BY */", "ORDER BY \"a\""}));
    // Two filters in a row show that the second takes the first one's place between the markers
    // instead of joining it.
    SetFilter(sql, "WHERE first");
    SetFilter(sql, "WHERE second");
    EXPECT_EQ(sql.Lines(), (Lines{"SELECT * FROM (", "SELECT a FROM t", ")", "/* Clausula WHERE */",
                                  "WHERE second", "/* Clausula ORDER BY */", "ORDER BY \"a\""}));
}

TEST(LookupSql, PredicadoOperatorsAndLiterals) {
    struct Case {
        const char* operador;
        const char* valor;
        const char* result;
    };
    // Values lose their outer blanks and have each quote doubled, so D'Ávila gives 'D''Ávila' and
    // stays one literal. The lower-case "contendo" matches no named operator and goes out as
    // written, without LIKE or the % signs.
    const Case cases[] = {
        {"Contendo", "  boi ", "LIKE '%boi%' "},
        {"Iniciado", "boi", "LIKE 'boi%' "},
        {"Finalizado", "boi", "LIKE '%boi' "},
        {"=", "D'Ávila", "= 'D''Ávila' "},
        {"<>", "' OR 1=1 --", "<> ''' OR 1=1 --' "},
        {"contendo", "x", "contendo 'x' "},  // operators compare exactly
        {"Contendo", "50%_", "LIKE '%50%_%' "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Predicado(c.operador, c.valor), c.result) << c.operador << " " << c.valor;
    }
}

TEST(LookupSql, FilterLineCaseModesMapOnlyAsciiLetters) {
    // Only a and o change in "ação"; ç and ã keep their case. The function around the column
    // follows the mode too, and Identical uses none.
    EXPECT_EQ(FilterLine("Nome", CaseMode::Upper, "Contendo", "ação"),
              "WHERE Upper(\"Nome\") LIKE '%AçãO%' ");
    EXPECT_EQ(FilterLine("Nome", CaseMode::Lower, "=", "AÇÃO"), "WHERE Lower(\"Nome\") = 'aÇÃo' ");
    EXPECT_EQ(FilterLine("N\"x", CaseMode::Identical, "Iniciado", "Ab"),
              "WHERE \"N\"\"x\" LIKE 'Ab%' ");
}

TEST(LookupSqlToggledOrder, ThreeClicksGiveAscendingDescendingAscending) {
    // Each rewrite cuts before "where" and writes " where " again, so blanks gather there.
    const std::string base = "SELECT * FROM t\r\n";
    const std::string filter = "where NOME LIKE :WordSearch order by \"NOME\"";
    std::string text = JoinedWithLineBreaks({"SELECT * FROM t", "WHERE NOME LIKE :WordSearch"});
    const std::pair<const char*, const char*> clicks[] = {
        {" ", " ASC /* ORDER ASC */"},
        {"  ", " DESC /* ORDER DESC */"},
        {"   ", " ASC /* ORDER ASC */"},
    };
    // Each click's output is the next one's input, so the order of `clicks` matters: the blanks
    // before "where" grow from one to three, and the other column below then finds four.
    for (const auto& [blanks, direction] : clicks) {
        text = ToggledOrderText(text, "NOME");
        EXPECT_EQ(text, base + blanks + filter + direction);
        text = JoinedWithLineBreaks({text});
    }
    // Another column starts ascending.
    EXPECT_EQ(ToggledOrderText(text, "ID"),
              base + "    where NOME LIKE :WordSearch order by \"ID\" ASC /* ORDER ASC */");
}

TEST(LookupSqlToggledOrder, TextsWithoutFilterOrOrdering) {
    // With no filter the line break stays and the clause follows it. In the next case the cut
    // starts at ORDER BY and takes the break along; the blank before it remains, hence two blanks
    // before the new clause.
    EXPECT_EQ(ToggledOrderText("SELECT * FROM t\r\n", "A"),
              "SELECT * FROM t\r\n order by \"A\" ASC /* ORDER ASC */");
    EXPECT_EQ(ToggledOrderText("SELECT * FROM t ORDER BY x\r\n", "A"),
              "SELECT * FROM t  order by \"A\" ASC /* ORDER ASC */");
    // An ordering that was exactly the clicked field is dropped.
    EXPECT_EQ(ToggledOrderText("SELECT * FROM t order by \"A\"\r\n", "A"), "SELECT * FROM t ");
}

}  // namespace
}  // namespace framework
