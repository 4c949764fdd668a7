// Query over the SQLite engine: parameters, navigation, fields, Null reads, display formats,
// cached edits, fields following the current row, and engine errors.
#include <gtest/gtest.h>

#include <functional>

#include "TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/DatabaseError.h"
#include "database/core/FormatSettings.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"
#include "wording/DatabaseMessages.h"

namespace db {
namespace {

// Exercises Query on a small table: 250 rows computed from their number, plus row 1000 with NULL
// in every column but the key, which comes last when ordered by id. The fixture registers db_
// under a name, and queries created without one use it, so each test only sets a text and opens.
// Expected values come from the formulas in the script: row i weighs i * 1.5 and is dated 45000 +
// i. Edits are checked through the same query and, for the database itself, through a second one.
const char* kSchema = R"(
CREATE TABLE caixa (id INTEGER PRIMARY KEY, numero VARCHAR2(20), peso NUMBER(12,3),
                    data_producao DATE, quantidade NUMBER);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250)
INSERT INTO caixa SELECT i, printf('CX%04d', i), i * 1.5, 45000 + i, i % 7 FROM n;
INSERT INTO caixa VALUES (1000, NULL, NULL, NULL, NULL);
)";

class QueryTest : public ::testing::Test {
  protected:
    QueryTest() : db_("Data_Base", std::make_shared<SqliteEngine>()) {
        ParameterList params;
        params.Add("SERVER NAME", file_.path());
        db_.SetParams(params);
    }

    void OpenSql(Query& q, const std::string& sql) {
        q.SQL().SetText(sql);
        q.Open();
    }

    // Declared before db_, so the folder outlives the database object that uses the file.
    testing_support::TempSqliteFile file_{kSchema};
    Database db_;
};

TEST_F(QueryTest, DatabaseNamesCompareWithoutCase) {
    EXPECT_EQ(&FindDatabase("data_base"), &db_);
    EXPECT_EQ(&FindDatabase("DATA_BASE"), &db_);
    // Names are unique without regard to case while their database exists, so a second one under
    // the same letters is refused.
    EXPECT_THROW(Database("DATA_base", std::make_shared<SqliteEngine>()), ComponentError);
    try {
        FindDatabase("Other");
        ADD_FAILURE();
    } catch (const ComponentError& e) {
        EXPECT_STREQ(e.what(), "Database 'Other' not found");
    }
    Query q("data_base");
    OpenSql(q, "SELECT COUNT(*) AS N FROM caixa");
    EXPECT_EQ(q.FieldByName("n").AsInteger(), 251);
}

// The scan for parameters joins :ID and :id into one and passes over names in a comment or in
// quotes. With 5 as the value, the condition finds ids 5 and 5 + 100.
TEST_F(QueryTest, RepeatedParametersTakeOneValue) {
    Query q;
    q.SQL().Add("SELECT id FROM caixa");
    q.SQL().Add("WHERE (id = coalesce(:ID, -1) OR id = :id + 100) -- :IGNORED");
    q.SQL().Add("  AND numero <> ':NOT_A_PARAM'");
    q.SQL().Add("ORDER BY id");
    EXPECT_EQ(q.ParamCount(), 1);
    q.ParamByName("Id").SetAsFloat(5);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.Fields(0).AsInteger(), 5);
    q.Last();
    EXPECT_EQ(q.Fields(0).AsInteger(), 105);

    EXPECT_THROW(q.ParamByName("IGNORED"), ComponentError);
    // Index 3 puts the line before ORDER BY, where the statement stays valid.
    q.SQL().Insert(3, "AND id < :LIMITE");  // changing the text closes the query
    EXPECT_FALSE(q.Active());
    EXPECT_DOUBLE_EQ(q.ParamByName("ID").Value().ToDouble(), 5.0);  // kept by name
    // A parameter never given a value stops Open, unlike one explicitly set to Null.
    try {
        q.Open();
        ADD_FAILURE();
    } catch (const ComponentError& e) {
        EXPECT_STREQ(e.what(), "No value for parameter 'LIMITE'");
    }
    // A comparison with Null is not true for any row, so the query opens and finds nothing.
    q.ParamByName("limite").Clear();  // Null is a value
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

TEST_F(QueryTest, NavigationOverZeroOneAndManyRows) {
    const struct {
        const char* where;
        int rows;
    } cases[] = {{"id < 0", 0}, {"id = 7", 1}, {"id <= 250", 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Query q;
        OpenSql(q, std::string("SELECT id FROM caixa WHERE ") + c.where + " ORDER BY id");
        EXPECT_TRUE(q.Bof());
        // On an empty result both Bof and Eof hold and RecNo is 0; with rows, Open stands on
        // record 1.
        EXPECT_EQ(q.Eof(), c.rows == 0);
        EXPECT_EQ(q.IsEmpty(), c.rows == 0);
        EXPECT_EQ(q.RecNo(), c.rows == 0 ? 0 : 1);

        int seen = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            ++seen;
        }
        EXPECT_EQ(seen, c.rows);
        EXPECT_EQ(q.RecordCount(), c.rows);

        q.Last();
        EXPECT_TRUE(q.Eof());
        // Last stands on the last row and sets Eof as well, so Eof does not mean that there is no
        // current row.
        EXPECT_EQ(q.RecNo(), c.rows == 0 ? 0 : c.rows);
        q.First();
        EXPECT_TRUE(q.Bof());
        EXPECT_EQ(q.Eof(), c.rows == 0);
        EXPECT_EQ(q.RecordCount(), c.rows);
        if (c.rows > 0) {
            // MoveBy returns the rows really moved. With 250 rows it goes from 1 to 11 and then
            // back 3 to 8; with one row both calls return 0.
            EXPECT_EQ(q.MoveBy(10), std::min(10, c.rows - 1));
            EXPECT_EQ(q.MoveBy(-3), -std::min(3, q.RecNo() - 1));
            q.Prior();
            q.Prior();
            q.First();
            // Prior on the first row stays there without an error.
            q.Prior();
            EXPECT_TRUE(q.Bof());
            EXPECT_EQ(q.RecNo(), 1);
        }
    }
}

TEST_F(QueryTest, RowsAreFetchedOnlyWhenReached) {
    Query q;
    OpenSql(q, "SELECT id FROM caixa");
    // Open fetches one row, enough to know whether the result is empty. SetRecNo fetches up to its
    // target and no further, and Last reads the remaining rows.
    EXPECT_EQ(q.FetchedCount(), 1);
    q.SetRecNo(100);
    EXPECT_EQ(q.FetchedCount(), 100);
    EXPECT_FALSE(q.FetchedAll());
    q.Last();
    EXPECT_TRUE(q.FetchedAll());
    EXPECT_EQ(q.FetchedCount(), 251);
}

TEST_F(QueryTest, FieldsByNameWithTypes) {
    Query q;
    OpenSql(q,
            "SELECT id, numero, peso, data_producao, quantidade, peso * 2 AS dobro, "
            "'x' || numero AS texto FROM caixa WHERE id = 2");
    // The table's columns take their type from the declaration. The last two are expressions,
    // which have no declared type in SQLite.
    const struct {
        const char* name;
        FieldType type;
    } cases[] = {{"ID", FieldType::Integer},       {"Numero", FieldType::String},
                 {"peso", FieldType::Float},       {"DATA_PRODUCAO", FieldType::DateTime},
                 {"quantidade", FieldType::Float}, {"dobro", FieldType::Float},
                 {"texto", FieldType::String}};
    for (const auto& c : cases) {
        EXPECT_EQ(q.FieldByName(c.name).DataType(), c.type) << c.name;
    }
    EXPECT_EQ(q.FieldByName("numero").AsString(), "CX0002");
    EXPECT_DOUBLE_EQ(q.FieldByName("peso").AsFloat(), 3.0);
    EXPECT_DOUBLE_EQ(q.FieldByName("data_producao").AsDateTime(), 45002.0);
    // The file holds the plain number 45000 + 2; the DATE declaration makes the field give it as a
    // date.
    EXPECT_EQ(q.FieldByName("data_producao").AsVariant().Type(), VariantType::DateTime);
    try {
        q.FieldByName("PESO_LIQUIDO");
        ADD_FAILURE();
    } catch (const ComponentError& e) {
        EXPECT_STREQ(e.what(), "Field 'PESO_LIQUIDO' not found");
    }
}

TEST_F(QueryTest, NullReadsInEveryAccessor) {
    Query q;
    OpenSql(q, "SELECT numero, peso, data_producao, quantidade FROM caixa WHERE id = 1000");
    // Null reads as zero, false or empty text, so only IsNull and AsVariant tell it from a stored
    // zero or an empty text.
    for (int i = 0; i < q.FieldCount(); ++i) {
        const Field& f = q.Fields(i);
        SCOPED_TRACE(f.FieldName());
        EXPECT_TRUE(f.IsNull());
        EXPECT_TRUE(f.AsVariant().IsNull());
        EXPECT_EQ(f.AsString(), "");
        EXPECT_EQ(f.AsFloat(), 0.0);
        EXPECT_EQ(f.AsInteger(), 0);
        EXPECT_EQ(f.AsDateTime(), 0.0);
        EXPECT_FALSE(f.AsBoolean());
        EXPECT_EQ(f.DisplayText(), "");
    }
}

TEST_F(QueryTest, DisplayFormatWithBrazilianSeparators) {
    // Formats() is shared by the whole process. The copy is put back at the end, or later tests
    // would format with these separators.
    const FormatSettings saved = Formats();
    Formats().decimalSeparator = ',';
    Formats().thousandSeparator = '.';
    Query q;
    // The fields exist only once the query is open, so the format is set in the hook that Open
    // runs.
    q.AfterOpen = [](Query& opened) {
        opened.FieldByName("PESO").DisplayFormat = "###,###,###,##0.000";
    };
    OpenSql(q, "SELECT peso, data_producao FROM caixa WHERE id IN (1, 250) ORDER BY id");
    // In the pattern "." marks the decimals whatever the separators are: 1 * 1.5 shows as "1,500",
    // where the comma is the decimal separator and not the thousands one.
    EXPECT_EQ(q.FieldByName("peso").DisplayText(), "1,500");
    // Day 45001, counted from 30/12/1899, shown without any DisplayFormat.
    EXPECT_EQ(q.FieldByName("data_producao").DisplayText(), "16/03/2023");
    q.Next();
    EXPECT_EQ(q.FieldByName("peso").DisplayText(), "375,000");
    Formats() = saved;
}

TEST_F(QueryTest, CachedEditsNeverReachTheDatabase) {
    Query q;
    OpenSql(q, "SELECT id, numero FROM caixa WHERE id <= 3 ORDER BY id");
    q.Next();
    q.Edit();
    q.FieldByName("numero").SetValue(Variant("MARCADA"));
    EXPECT_EQ(q.FieldByName("numero").AsString(), "MARCADA");
    q.Post();
    // Leaves the edited row and comes back, so the value is read from the query's cache and not
    // from the edit in progress.
    q.First();
    q.Next();
    EXPECT_EQ(q.FieldByName("numero").AsString(), "MARCADA");
    // Post ended the edit, and a field takes a value only between Edit and Post or Cancel.
    EXPECT_THROW(q.FieldByName("numero").SetValue(Variant("x")), ComponentError);

    Query check;
    OpenSql(check, "SELECT numero FROM caixa WHERE id = 2");
    EXPECT_EQ(check.Fields(0).AsString(), "CX0002");
}

TEST_F(QueryTest, PostedEditsStayBesideTheFetchedRows) {
    Query q;
    OpenSql(q, "SELECT id, numero FROM caixa ORDER BY id");
    q.Next();
    q.Edit();
    q.FieldByName("numero").SetValue(Variant("MARCADA"));
    q.Next();  // posts
    q.Edit();
    q.FieldByName("numero").SetValue(Variant("DESCARTADA"));
    q.Cancel();
    // Fetching the remaining rows must not move or overwrite the posted value, nor bring back the
    // cancelled one.
    q.Last();  // every other row fetched after the edit
    const struct {
        int row;
        const char* numero;
    } cases[] = {{0, "CX0001"}, {1, "MARCADA"}, {2, "CX0003"}, {249, "CX0250"}};
    // Row indexes start at 0, so index 249 is id 250.
    for (const auto& c : cases) {
        EXPECT_EQ(q.ValueAt(c.row, 1), Variant(c.numero)) << c.row;
        EXPECT_EQ(q.ValueAt(c.row, 0), Variant(std::int32_t{c.row + 1})) << c.row;
    }
}

TEST_F(QueryTest, FieldsHeldAcrossMovesAndEditsReadTheRowTheQueryStandsOn) {
    Query q;
    OpenSql(q, "SELECT id, numero FROM caixa ORDER BY id");
    // Both references are taken once and used through every step: a field reads the row the query
    // stands on, not the one it was taken from.
    Field& id = q.FieldByName("id");
    Field& numero = q.FieldByName("numero");
    const struct {
        const char* step;
        std::function<void()> action;
        int id;
        const char* numero;  // nullptr: Null
    } steps[] = {
        {"open", [] {}, 1, "CX0001"},
        {"Next", [&] { q.Next(); }, 2, "CX0002"},
        {"Edit, SetValue", [&] { q.Edit(), numero.SetValue(Variant("MARCADA")); }, 2, "MARCADA"},
        {"Cancel", [&] { q.Cancel(); }, 2, "CX0002"},
        {"Edit, SetValue, Post", [&] { q.Edit(), numero.SetValue(Variant("M")), q.Post(); }, 2,
         "M"},
        {"Prior", [&] { q.Prior(); }, 1, "CX0001"},
        {"SetRecNo to the posted row", [&] { q.SetRecNo(2); }, 2, "M"},
        {"Last", [&] { q.Last(); }, 1000, nullptr},
        {"MoveBy back", [&] { q.MoveBy(-248); }, 3, "CX0003"},
        {"an edit posted by Next", [&] { q.Edit(), numero.SetValue(Variant("N")), q.Next(); }, 4,
         "CX0004"},
        {"Prior to it", [&] { q.Prior(); }, 3, "N"},
        {"RecordCount, where nothing moves", [&] { q.RecordCount(); }, 3, "N"},
        {"First", [&] { q.First(); }, 1, "CX0001"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.action();
        EXPECT_EQ(id.AsInteger(), s.id);
        EXPECT_EQ(numero.IsNull(), s.numero == nullptr);
        EXPECT_EQ(numero.AsString(), s.numero ? s.numero : "");
        // The cell read directly and the field must agree, also during an edit that is not yet
        // posted.
        EXPECT_EQ(q.CurrentCell(1).ToVariant(), numero.Value());
    }
}

TEST_F(QueryTest, EngineErrorsCarryTheEngineMessageWordedInPortuguese) {
    Query q;
    q.SQL().SetText("SELECT * FROM caixa_inexistente");
    try {
        q.Open();
        ADD_FAILURE();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(wording::UserMessage(e),
                  "tabela inexistente: caixa_inexistente (erro 1 do SQLite)");
        // The general SQLITE_ERROR, which SQLite gives for a statement it cannot prepare.
        EXPECT_EQ(e.code(), 1);
    }
    EXPECT_FALSE(q.Active());

    Query insert;
    // Id 1 is already in the table. The code is SQLite's extended one: 1555 = 19 + 6 * 256, where
    // 19 is SQLITE_CONSTRAINT.
    insert.SQL().SetText("INSERT INTO caixa (id) VALUES (1)");
    try {
        insert.ExecSQL();
        ADD_FAILURE();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(wording::UserMessage(e),
                  "violação de chave única: caixa.id (erro 1555 do SQLite)");
        EXPECT_EQ(e.code(), 1555);  // SQLITE_CONSTRAINT_PRIMARYKEY
    }
}

// A query never opened still answers IsEmpty and Eof, so a loop that runs until Eof does nothing,
// while moving or reading a field throws.
TEST_F(QueryTest, ClosedQueryRefusesNavigationButIsEmpty) {
    Query q;
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(q.Eof());
    EXPECT_THROW(q.First(), ComponentError);
    EXPECT_THROW(q.FieldByName("ID").AsString(), ComponentError);
}

}  // namespace
}  // namespace db
