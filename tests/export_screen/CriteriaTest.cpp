// The export screen's criteria driven through keys and clicks: the company and type on showing,
// the period switch and check, the type switch, the lookups behind F3 and the small buttons,
// and the manifest or invoice typed and left.
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "ExportScreenFixture.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/numedit/NumEdit.h"

namespace export_screen_test {
namespace {

using framework::MessageType;
using testing_support::ModalDriver;

constexpr const char* kStartMissing =
    "ATENÇÃO! É necessário informar a Data Inicial. Por favor verifique.";
constexpr const char* kManifestInvalid = "Romaneio inválido ou não cadastrado.";
constexpr const char* kInvoiceInvalid = "Nota Fiscal Inválida ou não cadastrada.";

class ExportScreenCriteria : public ExportScreenFixture {
  protected:
    // Types both dates of the period (dd/mm/yyyy; empty clears).
    void SetPeriod(const QString& start, const QString& end) {
        TypeOver(screen->edtDataInicial, QString(start).remove('/'));
        TypeOver(screen->edtDataFinal, QString(end).remove('/'));
    }
    void SwitchType(bool notas) { Click(notas ? screen->rdgTipoNotas : screen->rdgTipoRomaneio); }

    // The first column of every row the lookup lists, in its order.
    static std::vector<int> LookupKeys() {
        db::Query& q = framework::F_PesquisaGlobal5->Query;
        std::vector<int> keys;
        for (q.First(); !q.Eof(); q.Next()) {
            keys.push_back(q.Fields(0).AsInteger());
        }
        return keys;
    }
    // Accepts the lookup's row whose first column is `key`, from its grid.
    static void PickKey(int key) {
        auto& lookup = *framework::F_PesquisaGlobal5;
        for (lookup.Query.First(); !lookup.Query.Eof(); lookup.Query.Next()) {
            if (lookup.Query.Fields(0).AsInteger() == key) {
                lookup.DBGrid1->ShowCurrentRow();
                lookup.DBGrid1->setFocus();
                Press(Qt::Key_Return);
                return;
            }
        }
        ADD_FAILURE() << "the lookup does not list " << key;
        lookup.reject();
    }
};

TEST_F(ExportScreenCriteria, ShowingSelectsTheSessionCompanyAndTheManifestType) {
    EXPECT_EQ(screen->windowTitle(), "Exportar Etiquetas  Expedidas");
    // The demo user may see companies 1 and 3; "< Todas >" sorts first.
    ASSERT_EQ(screen->cmbEmpresa->count(), 3);
    EXPECT_EQ(screen->cmbEmpresa->itemText(0), "( 00) < Todas >");
    EXPECT_EQ(screen->cmbEmpresa->itemText(1), "( 01) Frigorífico Serra Dourada S.A.");
    EXPECT_EQ(screen->cmbEmpresa->itemText(2), "( 03) Açougue Central Ltda");
    EXPECT_EQ(screen->CodigoEmpresa(), 1);
    EXPECT_TRUE(screen->ckbPeriodo->isChecked());
    EXPECT_EQ(screen->edtDataInicial->text(), "//");
    EXPECT_TRUE(screen->RB_LeiauteTorvanel->isChecked());
    EXPECT_EQ(screen->Label2->text(), "Romaneio");
    EXPECT_TRUE(screen->edtRomaneio->isVisible());
    EXPECT_FALSE(screen->edtNota->isVisible());
    EXPECT_EQ(Label(), "<Todos>");
    EXPECT_EQ(FocusName(), "cmbEmpresa");

    // Showing again reads the list afresh and follows the session's company.
    screen->hide();
    dataModule->SetEmpresa(3);
    SwitchType(true);
    ShowScreen();
    EXPECT_EQ(screen->CodigoEmpresa(), 3);
    EXPECT_EQ(screen->Label2->text(), "Nota");
    EXPECT_EQ(Label(), "<Todas>");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ExportScreenCriteria, PeriodSwitchClearsAndLocksTheDates) {
    SetPeriod("06/03/2024", "11/03/2024");
    Click(screen->ckbPeriodo);
    for (QLineEdit* date : {screen->edtDataInicial, screen->edtDataFinal}) {
        EXPECT_EQ(date->text(), "//") << date->objectName().toStdString();
        EXPECT_TRUE(date->isReadOnly());
    }
    Click(screen->ckbPeriodo);
    for (QLineEdit* date : {screen->edtDataInicial, screen->edtDataFinal}) {
        EXPECT_EQ(date->text(), "//");
        EXPECT_FALSE(date->isReadOnly());
    }
}

TEST_F(ExportScreenCriteria, PeriodIsCheckedBeforeEveryLookup) {
    // Start date missing: each lookup refuses before opening.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(screen->btnRomaneio),
                                    static_cast<QAbstractButton*>(screen->btnNota)}) {
        SwitchType(button == screen->btnNota);
        SetPeriod("", "11/03/2024");
        dialogs.ExpectMessage(MessageType::Warning, kStartMissing);
        ModalDriver unexpected(
            [](QWidget& dialog) { QMetaObject::invokeMethod(&dialog, "reject"); });
        Click(button);
        EXPECT_FALSE(unexpected.Ran()) << button->objectName().toStdString();
    }
    EXPECT_TRUE(dialogs.AllShown());
    EXPECT_TRUE(errors.empty());
}

TEST_F(ExportScreenCriteria, TypeSwitchResetsTheInvoiceKeyOnly) {
    Click(screen->ckbPeriodo);
    SearchManifest("3");
    ASSERT_EQ(GridRows(), 10);
    SwitchType(true);
    TypeAndLeave(screen->edtNota, "1006");
    EXPECT_EQ(screen->SequencialNotaSaida.ToInt32(), 6);
    EXPECT_EQ(Label(), "Açougue Maringá");

    SwitchType(false);
    EXPECT_TRUE(screen->SequencialNotaSaida.IsNull());
    EXPECT_EQ(screen->Label2->text(), "Romaneio");
    EXPECT_EQ(Label(), "<Todos>");
    EXPECT_TRUE(screen->edtRomaneio->isVisible());
    EXPECT_FALSE(screen->btnNota->isVisible());
    EXPECT_EQ(screen->edtRomaneio->Value(), 3);
    EXPECT_EQ(screen->edtNota->Value(), 1006);
    EXPECT_EQ(GridRows(), 10);
    EXPECT_TRUE(errors.empty());
}

// F3 in the number box and the small button beside it open the same lookup, narrowed to the
// company and the period; the pick fills the box and describes the document.
TEST_F(ExportScreenCriteria, LookupsOpenFromF3AndFromTheirButton) {
    struct Case {
        bool notas;
        bool f3;
        std::vector<int> listed;  // manifests with invoices; invoices not cancelled
        int pick;
        double number;
        const char* label;
    };
    const Case cases[] = {
        {false, true, {5, 4, 3}, 3, 3, "Faturamento: 06/03/2024 Placa: EMR2B30"},
        {false, false, {5, 4, 3}, 4, 4, "Faturamento: 07/03/2024 Placa: NSK4F13"},
        {true, true, {8, 7, 6}, 6, 1006, "Açougue Maringá"},
        {true, false, {8, 7, 6}, 6, 1006, "Açougue Maringá"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "notas " << c.notas << " f3 " << c.f3);
        SwitchType(c.notas);
        SetPeriod("06/03/2024", "11/03/2024");
        framework::NumEdit* edit = c.notas ? screen->edtNota : screen->edtRomaneio;
        ModalDriver driver([&](QWidget&) {
            EXPECT_EQ(LookupKeys(), c.listed);
            PickKey(c.pick);
        });
        if (c.f3) {
            TypeOver(edit, "");
            Press(Qt::Key_F3);
        } else {
            Click(c.notas ? screen->btnNota : screen->btnRomaneio);
        }
        EXPECT_TRUE(driver.Ran());
        ShowScreen();  // the offscreen platform does not hand the activation back by itself
        EXPECT_EQ(edit->Value(), c.number);
        EXPECT_EQ(Label(), c.label);
        EXPECT_EQ(FocusName(), edit->objectName().toStdString());
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(ExportScreenCriteria, ManifestTypedAndLeft) {
    struct Case {
        int company;
        const char* number;
        const char* label;  // nullptr: refused
    };
    const Case cases[] = {
        {1, "3", "Faturamento: 06/03/2024 Placa: EMR2B30"},
        {1, "6", nullptr},       // has boxes but no invoice
        {1, "7", nullptr},       // belongs to company 2
        {0, "3", nullptr},       // "< Todas >" matches no manifest
        {1, "999999", nullptr},  // unknown
        {1, "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.company << "/" << c.number);
        SelectCompany(c.company);
        screen->lblRomaneioNota->setText("<Todos>");
        if (!c.label) {
            dialogs.ExpectMessage(MessageType::Warning, kManifestInvalid);
        }
        TypeAndLeave(screen->edtRomaneio, c.number);
        EXPECT_TRUE(dialogs.AllShown());
        EXPECT_EQ(Label(), c.label ? c.label : "");
        EXPECT_EQ(FocusName(), c.label ? "RB_LeiauteTorvanel" : "edtRomaneio");
    }
    EXPECT_TRUE(errors.empty());
}

// An invoice number resolves within the company and the period; a cancelled invoice or one of
// another company never does.
TEST_F(ExportScreenCriteria, InvoiceTypedAndLeft) {
    struct Case {
        const char* number;
        const char* start;
        const char* end;
        const char* customer;  // nullptr: refused
        int key;
    };
    const Case cases[] = {
        {"1006", nullptr, nullptr, "Açougue Maringá", 6},
        {"1006", "06/03/2024", "06/03/2024", "Açougue Maringá", 6},
        {"1006", "07/03/2024", "31/03/2024", nullptr, 0},
        {"1009", nullptr, nullptr, nullptr, 0},  // cancelled
        {"1010", nullptr, nullptr, nullptr, 0},  // company 2
    };
    SwitchType(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " " << (c.start ? c.start : "-"));
        // Cleared first, so that leaving the box for the period asks nothing.
        TypeOver(screen->edtNota, "");
        if (screen->ckbPeriodo->isChecked() != (c.start != nullptr)) {
            Click(screen->ckbPeriodo);
        }
        if (c.start) {
            SetPeriod(c.start, c.end);
        }
        if (!c.customer) {
            dialogs.ExpectMessage(MessageType::Warning, kInvoiceInvalid);
        }
        TypeAndLeave(screen->edtNota, c.number);
        EXPECT_TRUE(dialogs.AllShown());
        EXPECT_EQ(Label(), c.customer ? c.customer : "");
        EXPECT_EQ(FocusName(), c.customer ? "RB_LeiauteTorvanel" : "edtNota");
        EXPECT_EQ(screen->SequencialNotaSaida.IsNull() ? 0 : screen->SequencialNotaSaida.ToInt32(),
                  c.key);
    }
    EXPECT_TRUE(errors.empty());
}

// Number 777 belongs to two invoices: leaving the box opens the invoice list, and the pick keeps
// its own key although the number does not change.
TEST_F(ExportScreenCriteria, SharedInvoiceNumberOpensTheLookupOnce) {
    SwitchType(true);
    Click(screen->ckbPeriodo);
    std::unique_ptr<ModalDriver> again;
    ModalDriver driver([&](QWidget&) {
        const auto keys = LookupKeys();
        EXPECT_NE(std::find(keys.begin(), keys.end(), 7), keys.end());
        EXPECT_EQ(std::find(keys.begin(), keys.end(), 9), keys.end());   // cancelled
        EXPECT_EQ(std::find(keys.begin(), keys.end(), 10), keys.end());  // company 2
        again = std::make_unique<ModalDriver>(
            [](QWidget& dialog) { QMetaObject::invokeMethod(&dialog, "reject"); });
        PickKey(8);
    });
    TypeAndLeave(screen->edtNota, "777");
    EXPECT_TRUE(driver.Ran());
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->Ran());
    EXPECT_EQ(screen->SequencialNotaSaida.ToInt32(), 8);
    EXPECT_EQ(screen->edtNota->Value(), 777);
    EXPECT_EQ(Label(), "Açougue Itaúna");

    // Leaving the box and searching keep the picked invoice.
    ShowScreen();
    Press(Qt::Key_Tab);
    Click(screen->SpeedButton1);
    EXPECT_EQ(screen->SequencialNotaSaida.ToInt32(), 8);
    EXPECT_EQ(screen->MainTable.ParamByName("SEQUENCIAL_NOTA_SAIDA").Value().ToInt32(), 8);
    EXPECT_GT(GridRows(), 0);
    EXPECT_FALSE(again->Ran());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace export_screen_test
