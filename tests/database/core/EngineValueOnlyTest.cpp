// An engine that gives its values only as Variants (no cells of its own, as an engine may start):
// Query reads it through the seam's default, converting to the fields' types, in both modes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/core/Database.h"
#include "database/core/Engine.h"
#include "database/core/Query.h"

namespace db {
namespace {

// Rows of (INTEGER, VARCHAR2, DATE, untyped) values, some of another type than the column's.
const std::vector<std::vector<Variant>>& Rows() {
    static const std::vector<std::vector<Variant>> rows = {
        {Variant(std::int64_t{7}), Variant("CX7"), Variant(45000.25), Variant(1.5)},
        {Variant(std::int64_t{1} << 40), Variant(), Variant(std::int64_t{45001}), Variant("texto")},
        {Variant("-3"), Variant(12.5), Variant(), Variant()},
        {Variant(std::int32_t{9}), Variant(true), Variant::FromDateTime(45002.5),
         Variant(std::int64_t{4})},
    };
    return rows;
}

class ValueOnlyStatement : public Statement {
  public:
    void Bind(int, const Variant&) override {}
    void Execute() override { row_ = -1; }
    bool Next() override { return ++row_ < static_cast<int>(Rows().size()); }
    int ColumnCount() const override { return static_cast<int>(columns_.size()); }
    const ColumnInfo& Column(int index) const override { return columns_.at(index); }
    Variant Value(int index) const override {
        return Rows().at(static_cast<std::size_t>(row_)).at(static_cast<std::size_t>(index));
    }

  private:
    std::vector<ColumnInfo> columns_ = {
        {"ID", "INTEGER"}, {"NUMERO", "VARCHAR2(20)"}, {"DATA", "DATE"}, {"EXPR", ""}};
    int row_ = -1;
};

class ValueOnlyConnection : public Connection {
  public:
    std::unique_ptr<Statement> Prepare(const std::string&) override {
        return std::make_unique<ValueOnlyStatement>();
    }
    void* NativeHandle() const override { return nullptr; }
};

class ValueOnlyEngine : public Engine {
  public:
    std::unique_ptr<Connection> Connect(const ParameterList&) override {
        return std::make_unique<ValueOnlyConnection>();
    }
    std::unique_ptr<Connection> Adopt(void*) override {
        return std::make_unique<ValueOnlyConnection>();
    }
};

TEST(EngineValueOnlyTest, ValuesReachTheFieldsConvertedInBothModes) {
    Database database("Data_Base", std::make_shared<ValueOnlyEngine>());
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "forward-only" : "row cache");
        Query q;
        q.UniDirectional = forward;
        q.SQL().SetText("SELECT * FROM fixa");
        q.Open();
        EXPECT_EQ(q.FieldByName("ID").DataType(), FieldType::Integer);
        EXPECT_EQ(q.FieldByName("EXPR").DataType(), FieldType::Float);  // from the first row
        EXPECT_EQ(q.Fields(0).AsVariant(), Variant(std::int32_t{7}));
        EXPECT_EQ(q.Fields(1).AsString(), "CX7");
        EXPECT_EQ(q.Fields(2).AsVariant(), Variant::FromDateTime(45000.25));
        q.Next();
        EXPECT_EQ(q.Fields(0).AsVariant(), Variant(std::int64_t{1} << 40));
        EXPECT_TRUE(q.Fields(1).IsNull());
        EXPECT_EQ(q.Fields(2).AsVariant(), Variant::FromDateTime(45001));
        EXPECT_EQ(q.Fields(3).AsString(), "texto");
        q.Next();
        EXPECT_EQ(q.Fields(0).AsVariant(), Variant(std::int32_t{-3}));  // a text in a number column
        EXPECT_EQ(q.Fields(1).AsVariant().Type(), VariantType::Text);   // and the other way
        EXPECT_TRUE(q.Fields(2).IsNull());
        q.Next();  // values already of the field's type, and others converted beside them
        EXPECT_EQ(q.Fields(0).AsVariant(), Variant(std::int32_t{9}));
        EXPECT_EQ(q.Fields(1).AsVariant(), Variant("True"));
        EXPECT_EQ(q.Fields(2).AsVariant(), Variant::FromDateTime(45002.5));
        EXPECT_EQ(q.Fields(3).AsVariant(), Variant(4.0));
        q.Next();
        EXPECT_TRUE(q.Eof());
        EXPECT_EQ(q.FetchedCount(), 4);
    }
}

}  // namespace
}  // namespace db
