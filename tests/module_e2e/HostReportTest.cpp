// The host's own report screen, built on the product's report base as the ERP's report screens
// are: the boxes of manifest 3 of the demo database, grouped by product with totals, exported
// through the export dialog to a spreadsheet and a PDF that openpyxl and poppler read back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <filesystem>

#include "HostSession.h"
#include "PdfText.h"
#include "WorkbookReaders.h"
#include "database/core/FormatSettings.h"
#include "erp/demo/DemoDatabase.h"
#include "framework/numedit/NumEdit.h"
#include "framework/support/ScreenFixture.h"
#include "framework/toolbar/ToolBarButton.h"
#include "reports/RelatorioCaixasRomaneio.h"
#include "reports/forms/U_RelatorioExportar.h"

namespace {

using framework::Answer;
using framework::Buttons;
using framework::MessageType;

class HostReport : public ::testing::Test {
  protected:
    HostReport() {
        file = dir.filePath(QStringLiteral("demo.db")).toStdString();
        erp::demo::WriteDemoDatabase(file, {.boxes = 50, .seed = 27531, .rolePassword = "pw"});
        session = std::make_unique<HostSession>(file, "VELQA_DEMO", 1);
        saved = db::Formats();
        db::Formats().decimalSeparator = ',';
        db::Formats().thousandSeparator = '.';
        screen = std::make_unique<TF_RelCaixasRomaneio>();
        screen->RunCreate();
        screen->show();
    }
    ~HostReport() override {
        screen.reset();
        db::Formats() = saved;
    }

    QTemporaryDir dir;
    std::string file;
    std::unique_ptr<HostSession> session;
    db::FormatSettings saved;
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<TF_RelCaixasRomaneio> screen;
};

TEST_F(HostReport, ShowsItsThreeButtonsAndAsksForTheDocumentFirst) {
    EXPECT_TRUE(screen->B_Visualiza->isVisible());
    EXPECT_TRUE(screen->B_Imprime->isVisible());
    EXPECT_TRUE(screen->B_Exportar->isVisible());
    dialogs.ExpectMessage(MessageType::Warning, "Informe a empresa e o romaneio.");
    screen->B_Exportar->click();
    EXPECT_TRUE(dialogs.AllShown());
}

TEST_F(HostReport, ExportDialogWritesTheBoxesToASpreadsheetAndTheReportToPdf) {
    screen->edtEmpresa->SetValue(1);
    screen->edtRomaneio->SetValue(3);
    const std::string xlsx = dir.filePath(QStringLiteral("caixas.xlsx")).toStdString();
    const std::string pdf = dir.filePath(QStringLiteral("caixas")).toStdString();
    dialogs.ExpectMessage(MessageType::Confirmation,
                          "Exportação concluída! \r\nDeseja visualizar a planilha?", Buttons::YesNo,
                          Answer::No, ".:: Processo Concluído ::.");
    dialogs.ExpectMessage(MessageType::Information, "Relatório exportado com sucesso");
    testing_support::ModalDriver driver([&](QWidget& window) {
        auto& dialog = dynamic_cast<reports::TF_RelatorioExportar&>(window);
        dialog.caminho->setText(QString::fromStdString(xlsx));
        dialog.B_Localiza->click();
        dialog.cxComboFormaExportar->setCurrentIndex(1);
        dialog.caminho->setText(QString::fromStdString(pdf));
        dialog.B_Localiza->click();
        dialog.close();
    });
    screen->B_Exportar->click();
    ASSERT_TRUE(driver.Ran());

    // The spreadsheet: every box of manifest 3 in the report's order, typed cells.
    const auto sheet = spreadsheet_test::ReadWithOpenpyxl(xlsx);
    ASSERT_EQ(sheet.rows.size(), 10u);
    EXPECT_EQ(sheet.rows[0],
              (std::vector<std::string>{"s:Produto", "s:Descrição", "s:Caixa", "s:Produção",
                                        "s:Validade", "s:Peças", "s:Peso Líquido"}));
    EXPECT_EQ(sheet.rows[2],
              (std::vector<std::string>{"s:100010", "s:Dianteiro Bovino Resfriado cx 20kg",
                                        "s:3000000001", "d:2024-03-02T00:00:00|14",
                                        "d:2024-05-31T00:00:00|14", "n:9", "n:27.567"}));
    EXPECT_EQ(sheet.rows[9][1], "s:Miúdos Bovinos Resfriado cx 20kg");

    // The PDF: the two products with their totals and the manifest's, summed here from the
    // spreadsheet's cells.
    const auto pages = testing_support::PdfPages(QString::fromStdString(pdf + ".pdf"));
    ASSERT_EQ(pages.size(), 1u);
    testing_support::ExpectInOrder(pages[0], {"Caixas do Romaneio",
                                              "Romaneio:",
                                              "3",
                                              "100010",
                                              "Dianteiro Bovino",
                                              "3000000001",
                                              "02/03/2024",
                                              "27,567",
                                              "Caixas:",
                                              "8",
                                              "96",
                                              "1.373,944",
                                              "100910",
                                              "Miúdos Bovinos",
                                              "3000000009",
                                              "29,759",
                                              "Caixas:",
                                              "1",
                                              "13",
                                              "29,759",
                                              "Total do romaneio:",
                                              "9 caixas",
                                              "109",
                                              "1.403,703",
                                              "Pag.:"});
    double pieces = 0;
    double weight = 0;
    for (std::size_t r = 1; r < sheet.rows.size(); ++r) {
        pieces += std::stod(sheet.rows[r][5].substr(2));
        weight += std::stod(sheet.rows[r][6].substr(2));
    }
    EXPECT_EQ(pieces, 109);
    EXPECT_NEAR(weight, 1403.703, 1e-9);
}

}  // namespace
