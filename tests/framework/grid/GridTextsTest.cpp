// What a grid shows of its own: an empty grid says so, in the words of the grid translation file
// the data module loaded, else in its built-in words, and only while it has no row.
#include <gtest/gtest.h>

#include <QImage>
#include <QStandardItemModel>
#include <filesystem>
#include <fstream>

#include "database/engines/sqlite/SqliteEngine.h"
#include "database/library/U_Datamodule_Library.h"
#include "framework/grid/GridView.h"

namespace framework {
namespace {

TEST(GridTexts, TheEmptyGridsTextComesFromTheTranslationFile) {
    GridView grid;
    EXPECT_EQ(grid.EmptyText(), QString::fromUtf8("<Sem dados para exibir>"));  // no module

    char pattern[] = "/tmp/velqa-grid-ini-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    std::ofstream(dir / "traducaodevexpress.ini")
        << "[English]\nNoDataToDisplay=<No data to display>\n"
           "[Português]\nNoDataToDisplay=<Nenhum registro encontrado>\n";
    {
        TDataModule_Library module(std::make_shared<db::SqliteEngine>(), {});
        module.DataModuleCreate(dir.string(), [](const std::exception& e) { FAIL() << e.what(); });
        DataModule_Library = &module;
        EXPECT_EQ(grid.EmptyText(), QString::fromUtf8("<Nenhum registro encontrado>"));
        DataModule_Library = nullptr;
    }
    std::filesystem::remove_all(dir);
}

// Pixels of the grid's rows area that are not its background.
int Ink(GridView& grid) {
    const QImage image = grid.viewport()->grab().toImage();
    const QRgb background = grid.palette().color(QPalette::Base).rgb();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += image.pixel(x, y) != background;
        }
    }
    return ink;
}

TEST(GridTexts, TheEmptyTextIsPaintedOnlyWithoutRows) {
    QStandardItemModel model(0, 2);
    GridView grid;
    grid.setModel(&model);
    grid.setShowGrid(false);
    grid.resize(320, 160);
    EXPECT_GT(Ink(grid), 0);
    model.appendRow({new QStandardItem, new QStandardItem});
    EXPECT_EQ(Ink(grid), 0);
}

}  // namespace
}  // namespace framework
