// The module as the ERP loads it: synchronising, the clock check, the export screen, lookups,
// start-up failures, LibExit and Qt's own texts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVariant>
#include <filesystem>

#include "DriverManagerTrace.h"
#include "LoadedModuleFixture.h"
#include "database/engines/odbc/StatementCache.h"
#include "erp/OdbcEngineSetup.h"
#include "framework/support/ScreenFixture.h"
#include "oracle/runtime/calendar/LocalClock.h"
#include "wording/DatabaseMessages.h"

namespace {

namespace fs = std::filesystem;
using framework::MessageType;
using testing_support::LoadedModule;

TEST_F(LoadedModule, SynchronisingAdoptsTheHostSessionAndConsumesTheHandOver) {
    Synchronise();
    EXPECT_EQ(HandOverRows(), 0);
    const auto sent = Sent();
    EXPECT_FALSE(sent.empty());
    for (const auto& sql : sent) {  // an adopted session is the host's: no set-up of our own
        EXPECT_EQ(sql.find("set_role"), std::string::npos) << sql;
        EXPECT_EQ(sql.find("set_nls_parameters"), std::string::npos) << sql;
        EXPECT_EQ(sql.find("set_empresa"), std::string::npos) << sql;
    }
    // The hand-over said English; a second synchronisation finds no rows, so no LANGUAGE line:
    // Portuguese, as Qt's own texts show.
    const auto saveAs = [] { return QCoreApplication::translate("QFileDialog", "Save As"); };
    EXPECT_EQ(saveAs(), "Save As");
    module_->DBSync(session_->Handle());
    EXPECT_EQ(saveAs(), "Salvar como");
    module_->LibExit();
    // The host's session outlives the module.
    session_->Exec("BEGIN VELQA.PKG_VELQA.SET_EMPRESA(2); END;");
}

// The server's clock stands still for the clock check: SYSDATE on the host's session comes from
// the host's function library, which reads this.
oracle::DateTimeParts FixedServerTime() {
    return {2024, 3, 2, 10, 30, 15};
}

TEST_F(LoadedModule, ClockCheckAllowsExactlyThreeHours) {
    if (erp::OdbcRequested()) {
        GTEST_SKIP() << "SYSDATE comes from the driver's copy of the functions, whose clock a "
                        "test cannot pin";
    }
    oracle::SetLocalClock(FixedServerTime);
    Synchronise();
    const double threeHours = 0.125;
    const double second = 1.0 / 86400;
    const struct {
        double localOffset;
        bool opens;
    } cases[] = {{-threeHours, true},
                 {threeHours, true},
                 {-threeHours - second, false},
                 {threeHours + second, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.localOffset * 24);
        dialogs_.SetLocalNow(ServerNow() + c.localOffset);
        if (!c.opens) {
            dialogs_.ExpectMessage(MessageType::Warning,
                                   "Data/hora do servidor é muito diferente do computador local.");
        }
        testing_support::ModalDriver driver([&](QWidget& screen) {
            EXPECT_EQ(ExportScreens(), 1);
            screen.close();
        });
        module_->Export(true);
        EXPECT_EQ(driver.Ran(), c.opens);
        EXPECT_EQ(ExportScreens(), 0);  // shown or not, released when the call returns
    }
    oracle::SetLocalClock(nullptr);
}

TEST_F(LoadedModule, ModelessScreenOpensWhateverTheClocks) {
    Synchronise();
    dialogs_.SetLocalNow(ServerNow() + 2);  // two days apart
    module_->Export(false);
    QWidget* screen = ExportScreen();
    ASSERT_NE(screen, nullptr);
    QPointer<QWidget> watched = screen;
    screen->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());  // closing releases a modeless screen
}

// The module keeps statements prepared on the host's session while its screens work; once the
// export screen has closed and the entry point returned, none is left, and the host may end its
// session (the driver refuses while a statement of the connection is allocated) and then let the
// module go.
TEST_F(LoadedModule, TheHostDisconnectsOnceTheExportScreenHasClosed) {
    if (!erp::OdbcRequested()) {
        GTEST_SKIP() << "the embedded session is the host's sqlite3*, closed after LibExit";
    }
    for (const bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "modal" : "modeless");
        Synchronise();
        dialogs_.SetLocalNow(ServerNow());
        const auto search = [](QWidget& screen) {
            screen.findChild<QAbstractButton*>("ckbPeriodo")->click();
            auto* romaneio = screen.findChild<QLineEdit*>("edtRomaneio");
            romaneio->setFocus();
            QTest::keyClicks(romaneio, "3");
            QTest::keyClick(romaneio, Qt::Key_Tab);
            screen.findChild<QAbstractButton*>("SpeedButton1")->click();
            screen.close();
        };
        testing_support::ModalDriver driver(search);
        module_->Export(modal);
        if (!modal) {
            ASSERT_NE(ExportScreen(), nullptr);
            search(*ExportScreen());
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(driver.Ran(), modal);
        EXPECT_EQ(ExportScreens(), 0);
        EXPECT_TRUE(session_->DisconnectOdbc());
        Reopen(200);
    }
    module_->LibExit();
}

// The whole road through the loaded library: the host opens the export screen, the user types
// manifest 3, searches, and writes each layout; the files are the expected ones, the same bytes
// velqa-export writes.
TEST_F(LoadedModule, ExportScreenWritesTheExpectedFiles) {
    Reopen(2000);
    Synchronise();
    dialogs_.SetLocalNow(ServerNow());
    const std::pair<const char*, const char*> layouts[] = {
        {"RB_LeiauteTorvanel", "erp"}, {"RB_Leiaute203", "203"}, {"RB_Leiaute127", "127"}};
    for (const auto& [button, layout] : layouts) {
        const fs::path out = dir_ / (std::string("ROS-1-000003.") + layout + ".txt");
        dialogs_.ExpectMessage(MessageType::Confirmation, "Deseja gerar o Arquivo de Etiquetas?",
                               framework::Buttons::YesNo, framework::Answer::Yes);
        dialogs_.ExpectSaveFile(out.string());
        dialogs_.ExpectMessage(MessageType::Information, "Arquivo Gerado com Sucesso!");
        testing_support::ModalDriver driver([&](QWidget& screen) {
            screen.findChild<QAbstractButton*>("ckbPeriodo")->click();  // no period
            auto* romaneio = screen.findChild<QLineEdit*>("edtRomaneio");
            romaneio->setFocus();
            QTest::keyClicks(romaneio, "3");
            QTest::keyClick(romaneio, Qt::Key_Tab);
            screen.findChild<QAbstractButton*>("SpeedButton1")->click();
            screen.findChild<QAbstractButton*>(button)->click();
            screen.findChild<QAbstractButton*>("SpeedButton2")->click();
            screen.close();
        });
        module_->Export(true);
        ASSERT_TRUE(driver.Ran());
        EXPECT_EQ(Bytes(out), Bytes(fs::path(VELQA_EXPECTED_DIR) / out.filename())) << layout;
    }
    ASSERT_FALSE(dialogs_.saveRequests.empty());
    EXPECT_EQ(dialogs_.saveRequests[0].fileName, "ROS-1-000003.TXT");
}

// The lookups as a clerk uses them in the loaded library: F3 in the number field, the column
// and operator chosen with the arrow keys where the preset ones do not fit, a word typed, Enter;
// the single row found is accepted and its document goes back into the field. The dialogs are
// the ones the library's load-time start-up built.
TEST_F(LoadedModule, LookupsFillTheNumberFieldFromTheRowFound) {
    Synchronise();
    dialogs_.SetLocalNow(ServerNow());
    const struct {
        const char* type;   // the document type's radio button
        const char* field;  // the number field pressed F3 in
        int columnSteps;    // Up presses in the column list from the preset column
        const char* presetOperator;
        int operatorSteps;  // Down presses in the operator list
        const char* word;
        QString number;  // the field's digits once it lost the focus
    } cases[] = {
        {"Romaneio", "edtRomaneio", 0, "=", 0, "3", "3"},
        // The invoice lookup presets "Cliente" and "Contendo": "Nota Saída" and "=" instead.
        {"Notas", "edtNota", 1, "Contendo", 1, "1006", "1006"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QStringList operators;
        testing_support::ModalDriver driver([&](QWidget& screen) {
            for (auto* radio : screen.findChildren<QRadioButton*>()) {
                if (radio->text() == c.type) {
                    QTest::mouseClick(radio, Qt::LeftButton);
                }
            }
            screen.findChild<QAbstractButton*>("ckbPeriodo")->click();  // no period
            auto* field = screen.findChild<QLineEdit*>(c.field);
            field->setFocus();
            testing_support::ModalDriver lookup([&](QWidget& dialog) {
                auto* columns = dialog.findChild<QComboBox*>("ComboBox1");
                auto* ops = dialog.findChild<QComboBox*>("ComboBox2");
                for (int k = 0; k < ops->count(); ++k) {
                    operators << ops->itemText(k);
                }
                EXPECT_EQ(ops->currentText(), c.presetOperator);
                for (int k = 0; k < c.columnSteps; ++k) {
                    QTest::keyClick(columns, Qt::Key_Up);
                }
                for (int k = 0; k < c.operatorSteps; ++k) {
                    QTest::keyClick(ops, Qt::Key_Down);
                }
                auto* word = dialog.findChild<QLineEdit*>("Word_Search");
                word->setFocus();
                QTest::keyClicks(word, c.word);
                QTest::keyClick(word, Qt::Key_Return);
            });
            QTest::keyClick(field, Qt::Key_F3);
            EXPECT_TRUE(lookup.Ran());
            QTest::keyClick(field, Qt::Key_Tab);
            EXPECT_EQ(field->text().remove(QRegularExpression("[^0-9]")), c.number);
            EXPECT_FALSE(screen.findChild<QLabel*>("lblRomaneioNota")->text().isEmpty());
            screen.close();
        });
        module_->Export(true);
        ASSERT_TRUE(driver.Ran());
        EXPECT_EQ(operators, QStringList({"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">",
                                          ">=", "<>"}));
    }
}

// Every lookup search is a statement text of its own (the word goes into it as a literal): a
// thousand of them on the host's session add no more live statement handles than the cache's
// bound, and once the screen has closed the host may end its session.
TEST_F(LoadedModule, LookupSearchesKeepTheHostsStatementsBounded) {
    if (!erp::OdbcRequested()) {
        GTEST_SKIP() << "statement handles are counted in the driver manager's trace";
    }
    Synchronise();
    dialogs_.SetLocalNow(ServerNow());
    const std::string trace = (dir_ / "calls.trace").string();
    testing_support::TraceCalls(static_cast<SQLHDBC>(session_->Handle()), trace);
    std::size_t beforeSearches = 0;
    testing_support::ModalDriver driver([&](QWidget& screen) {
        screen.findChild<QAbstractButton*>("ckbPeriodo")->click();
        auto* field = screen.findChild<QLineEdit*>("edtRomaneio");
        field->setFocus();
        testing_support::ModalDriver lookup([&](QWidget& dialog) {
            beforeSearches = testing_support::TracedCalls(trace).size();
            auto* word = dialog.findChild<QLineEdit*>("Word_Search");
            auto* search = dialog.findChild<QAbstractButton*>("B_Localiza");
            for (int i = 0; i < 1000; ++i) {
                word->setText(QString::number(90000 + i));  // no such manifest: the dialog stays
                search->click();
            }
            dialog.close();
        });
        QTest::keyClick(field, Qt::Key_F3);
        EXPECT_TRUE(lookup.Ran());
        screen.close();
    });
    module_->Export(true);
    ASSERT_TRUE(driver.Ran());
    const auto calls = testing_support::TracedCalls(trace);
    // Handles the searches allocated: the cache's idle ones and the lookup's open query.
    const auto searching = testing_support::CountLiveStatements(calls, beforeSearches);
    // Each search is prepared afresh (the trace shortens the texts, so they are not compared).
    const decltype(calls) searches(calls.begin() + beforeSearches, calls.end());
    EXPECT_GE(testing_support::Count(searches, "SQLPrepare", ""), 1000);
    EXPECT_LE(searching.most, db::StatementCache::kLimit + 1);
    EXPECT_TRUE(session_->DisconnectOdbc());
    session_.reset();  // ended: it holds no locks any more
}

// A start-up that failed (here an engine this build lacks) is shown when the library loads and
// raised again, with its reason, to every later call of the host; nothing of it crashes.
TEST_F(LoadedModule, AFailedStartUpReachesEveryEntryPoint) {
    module_.reset();
    const std::string reason =
        "Unknown database engine 'oci' (VELQA_ENGINE or ENGINE in velqa.conf); this build has: "
        "sqlite, odbc";
    dialogs_.ExpectMessage(MessageType::Error, reason);
    const char* engine = std::getenv("VELQA_ENGINE");
    const std::string before = engine != nullptr ? engine : "";
    setenv("VELQA_ENGINE", "oci", 1);
    module_ = std::make_unique<ModuleLoader>(VELQA_MODULE_PATH);
    if (before.empty()) {
        unsetenv("VELQA_ENGINE");
    } else {
        setenv("VELQA_ENGINE", before.c_str(), 1);
    }
    EXPECT_TRUE(dialogs_.AllShown());
    const std::function<void()> calls[] = {[&] { Synchronise(); }, [&] { module_->Export(true); },
                                           [&] { module_->Export(false); }};
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "the entry point ran on a failed start-up";
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), reason);
        }
    }
    module_->LibExit();
}

// After LibExit the host's next step must be to unload the module; a call instead is refused.
TEST_F(LoadedModule, EntryPointsAfterLibExitAreRefused) {
    Synchronise();
    module_->LibExit();
    EXPECT_THROW(module_->DBSync(session_->Handle()), std::exception);
    EXPECT_THROW(module_->Export(true), std::exception);
}

// The error crosses the library's edge as the database layer's own, so the host words it.
TEST_F(LoadedModule, AnInvalidHandleReachesTheHost) {
    try {
        module_->DBSync(nullptr);
        ADD_FAILURE() << "a null handle was adopted";
    } catch (const std::exception& e) {
        EXPECT_EQ(wording::UserMessage(e), "Identificador de sessão do banco de dados inválido");
    }
}

// DBSync puts Qt's own texts in the host's language on the running application (the host's),
// and LibExit takes them off again.
TEST_F(LoadedModule, QtsOwnTextsFollowTheHandedOverLanguageUntilLibExit) {
    const auto saveAs = [] { return QCoreApplication::translate("QFileDialog", "Save As"); };
    const std::pair<const char*, const char*> languages[] = {
        {"1", "Salvar como"}, {"2", "Guardar como"}, {"3", "Save As"}, {"1", "Salvar como"}};
    for (const auto& [language, title] : languages) {
        Synchronise(language);
        EXPECT_EQ(saveAs(), QString::fromUtf8(title)) << language;
    }
    EXPECT_EQ(QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText), "Enter");
    module_->LibExit();
    EXPECT_EQ(saveAs(), "Save As");
    EXPECT_EQ(QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText), "Return");
}

}  // namespace
