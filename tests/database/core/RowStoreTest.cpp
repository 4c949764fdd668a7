// The compact row store: every cell type back as it went in, across many blocks, in any order
// of reading; a reset store reused; a row larger than a block.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "database/core/RowStore.h"

namespace db {
namespace {

// The row `r` of a generated table as Variants, the reference the store is read against: texts
// of growing length (so blocks fill and close on texts as well as on rows), every type, Nulls.
std::vector<Variant> GeneratedRow(int r) {
    std::string text(static_cast<std::size_t>(r % 700), static_cast<char>('a' + r % 26));
    std::string withNul = "x";
    withNul += '\0';
    withNul += std::to_string(r);
    return {Variant(static_cast<std::int32_t>(-r)),
            Variant(std::int64_t{1} << 40 | r),
            Variant(r * 0.001),
            Variant(std::move(text)),
            r % 3 == 0 ? Variant() : Variant(std::to_string(r)),
            Variant(r % 2 == 0),
            Variant::FromDateTime(45000.5 + r),
            Variant(std::move(withNul)),
            Variant("")};
}

void Append(RowStore& store, const std::vector<Variant>& row) {
    std::vector<CellView> cells;
    for (const auto& value : row) {
        cells.push_back(CellView::Of(value));
    }
    store.Append(cells.data());
}

// Cell by cell and the whole row at once.
void ExpectRow(const RowStore& store, int r, const std::vector<Variant>& expected) {
    std::vector<CellView> row(expected.size());
    store.Read(r, row.data());
    for (std::size_t c = 0; c < expected.size(); ++c) {
        const CellView cell = store.At(r, static_cast<int>(c));
        ASSERT_EQ(cell.ToVariant(), expected[c]) << "row " << r << " column " << c;
        ASSERT_EQ(row[c].ToVariant(), expected[c]) << "row " << r << " column " << c;
    }
}

TEST(RowStoreTest, EveryCellReadsBackAcrossBlocksInAnyOrder) {
    constexpr int kRows = 6000;  // about 2 MiB of text: several blocks
    RowStore store;
    store.Reset(static_cast<int>(GeneratedRow(0).size()));
    for (int r = 0; r < kRows; ++r) {
        Append(store, GeneratedRow(r));
    }
    ASSERT_EQ(store.Count(), kRows);
    for (int r = kRows - 1; r >= 0; r -= 7) {
        ExpectRow(store, r, GeneratedRow(r));
    }
    for (int r = 0; r < kRows; ++r) {
        ExpectRow(store, r, GeneratedRow(r));
    }
    EXPECT_EQ(store.At(5, 7).text.size(), 3u);  // the NUL is kept
}

TEST(RowStoreTest, ResetStoreTakesNewRowsOfAnotherWidth) {
    RowStore store;
    store.Reset(9);
    for (int r = 0; r < 3000; ++r) {
        Append(store, GeneratedRow(r));
    }
    store.Reset(2);
    EXPECT_TRUE(store.Empty());
    EXPECT_THROW(store.At(0, 0), std::out_of_range);
    const std::vector<Variant> row = {Variant("depois"), Variant(7.25)};
    Append(store, row);
    ExpectRow(store, 0, row);
    EXPECT_THROW(store.At(0, 2), std::out_of_range);
    EXPECT_THROW(store.At(1, 0), std::out_of_range);
}

TEST(RowStoreTest, RowLargerThanABlockStandsAlone) {
    RowStore store;
    store.Reset(1);
    const std::vector<Variant> rows[] = {
        {Variant("antes")}, {Variant(std::string(3u << 20, 'g'))}, {Variant("depois")}};
    for (const auto& row : rows) {
        Append(store, row);
    }
    for (int r = 0; r < 3; ++r) {
        ExpectRow(store, r, rows[r]);
    }
}

}  // namespace
}  // namespace db
