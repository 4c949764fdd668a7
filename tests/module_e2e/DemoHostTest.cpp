// The demo host's window over the loaded module: its menu provokes the online accounting's
// failure, whose inconsistency screen, error dialog and printing are checked as a user meets them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "HostWindow.h"
#include "LoadedModuleFixture.h"
#include "framework/dialogs/QtDialogService.h"
#include "framework/support/ScreenFixture.h"

namespace {

using testing_support::LoadedModule;

// The demo host's window, shown and active.
class DemoHost : public LoadedModule {
  protected:
    void ShowHostWindow() {
        window_ = std::make_unique<HostWindow>(*module_, *session_, QString::fromStdString(file_));
        window_->show();
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    // Demonstração → Provocar falha da contabilização on-line, by the keyboard.
    void ProvokeAccountingFailure() {
        QTest::keyClick(window_.get(), Qt::Key_D, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_P);
    }
    void TearDown() override {
        window_.reset();
        LoadedModule::TearDown();
    }

    std::unique_ptr<HostWindow> window_;
};

// The host provokes the online accounting's failure on its own session; the error dialog the
// module offers on the application object takes the host's error as its own: it records the
// inconsistency, shows it in the inconsistency screen and clears it again.
TEST_F(DemoHost, TheAccountingFailureOpensTheInconsistencyScreen) {
    Synchronise("1");
    ShowHostWindow();
    int shownRows = -1;
    testing_support::ModalDriver driver([&](QWidget& screen) {
        EXPECT_EQ(screen.objectName(), "F_ProcessarContabilizacaoInconsistencia");
        if (auto* grid = screen.findChild<QTableView*>("cxGrid1")) {
            shownRows = grid->model()->rowCount();
        }
        screen.close();
    });
    ProvokeAccountingFailure();
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(shownRows, 1);
    EXPECT_EQ(Count("VELQA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);  // cleared again
    EXPECT_TRUE(dialogs_.messages.empty());
    module_->LibExit();
    EXPECT_FALSE(qApp->property("velqaExceptionHandler").isValid());  // withdrawn with the dialog
}

// Another session holds the database's write lock: recording the inconsistencies waits as long
// as the host's session waits, then the error dialog, not a plain message box, tells of both
// errors in Portuguese.
TEST_F(DemoHost, ALockedDatabaseReachesTheErrorDialog) {
    if (erp::OdbcRequested()) {
        GTEST_SKIP() << "shortens the wait through the SQLite handle, which the ODBC driver keeps";
    }
    sqlite3_busy_timeout(static_cast<sqlite3*>(session_->Handle()), 300);
    Synchronise("1");
    sqlite3* other = nullptr;
    sqlite3_open(file_.c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ShowHostWindow();
    std::string shown;
    testing_support::ModalDriver driver([&](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), "F_Erro");
        shown = dialog.findChild<QPlainTextEdit*>("Memo1")->toPlainText().toStdString();
        dialog.findChild<QAbstractButton*>("SpeedButton1")->click();
    });
    ProvokeAccountingFailure();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(shown.rfind("CTB_ONLINE - Inconsistências na contabilização on-line", 0), 0u)
        << shown;
    EXPECT_NE(shown.find("\n\nO registro está sendo alterado por outro usuário. Aguarde e tente "
                         "novamente."),
              std::string::npos)
        << shown;
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the waiting cursor is gone
}

// The scripted dialogs with the real print dialog.
class RealPrintDialog : public testing_support::ScriptedDialogs {
  public:
    bool ChoosePrinter(QPrinter& printer, int pageCount) override {
        return framework::QtDialogService().ChoosePrinter(printer, pageCount);
    }
};

// Another process's session on `file`, in Python's sqlite3: it runs `statements`, says "ready"
// and stays connected until its input closes.
void StartOtherSession(QProcess& other, const std::string& file, const char* statements) {
    other.start("/usr/bin/python3", {"-c",
                                     "import sqlite3, sys\n"
                                     "c = sqlite3.connect(sys.argv[1])\n"
                                     "c.executescript(sys.argv[2])\n"
                                     "print('ready', flush=True)\n"
                                     "sys.stdin.read()\n"
                                     "c.close()\n",
                                     QString::fromStdString(file), QString::fromUtf8(statements)});
    EXPECT_TRUE(other.waitForReadyRead(30000));
    EXPECT_EQ(other.readAllStandardOutput().trimmed(), "ready");
}

void EndOtherSession(QProcess& other) {
    other.closeWriteChannel();
    EXPECT_TRUE(other.waitForFinished(30000));
    EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
}

// "&Imprime" of the inconsistency screen, with the PDF file typed in the database's folder: once
// the dialog has listed that folder, another process connects, writes and closes (taking itself
// for the last connection, it folds the log into the file and deletes it, under the host's feet
// if the host had lost its locks); the host writes, and exits while a reader of that process is
// connected (so the host leaves its log to that reader); both rows are in the file.
TEST_F(DemoHost, PrintingIntoTheDatabasesFolderLosesNoRow) {
    RealPrintDialog printing;
    qApp->setProperty(
        "velqaDialogService",
        QVariant::fromValue(static_cast<void*>(static_cast<framework::DialogService*>(&printing))));
    Synchronise("1");
    ShowHostWindow();
    const QString pdf = QString::fromStdString((dir_ / "inconsistencias.pdf").string());
    testing_support::ModalDriver screen([&](QWidget& inconsistencies) {
        testing_support::ModalDriver print([&](QWidget& dialog) {
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(field, nullptr);
            field->setFocus();
            field->clear();
            QTest::keyClicks(field, QString::fromStdString(dir_.string() + "/"));
            auto* model = qobject_cast<QFileSystemModel*>(field->completer()->model());
            ASSERT_NE(model, nullptr);
            const QModelIndex folder = model->index(QString::fromStdString(dir_.string()));
            ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(folder) > 0; }, 10000));
            QTest::qWait(1000);
            QProcess writer;
            StartOtherSession(
                writer, file_,
                "CREATE TABLE other_side (x); INSERT INTO other_side VALUES ('other');");
            EndOtherSession(writer);
            field->completer()->popup()->hide();
            field->setText(pdf);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        inconsistencies.findChild<QAbstractButton*>("B_Imprime")->click();
        EXPECT_TRUE(print.Ran());
        inconsistencies.close();
    });
    ProvokeAccountingFailure();
    EXPECT_TRUE(screen.Ran());
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(testing_support::HoldsLock(file_));
    session_->WriteHandOver({{"PRINT CHECK", "host"}});
    QProcess reader;
    StartOtherSession(reader, file_, "SELECT COUNT(*) FROM other_side;");
    qApp->setProperty(
        "velqaDialogService",
        QVariant::fromValue(static_cast<void*>(static_cast<framework::DialogService*>(&dialogs_))));
    window_.reset();
    module_->LibExit();
    module_.reset();
    session_.reset();  // the host exits
    EndOtherSession(reader);

    sqlite3* check = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &check, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const auto count = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        int rows = -1;
        if (sqlite3_prepare_v2(check, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            rows = sqlite3_column_int(statement, 0);
        }
        sqlite3_finalize(statement);
        return rows;
    };
    EXPECT_EQ(count("SELECT COUNT(*) FROM other_side WHERE x = 'other'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VELQA__VELQA_SESSION WHERE NAME = '*BDE*PRINT CHECK'"),
              1);
    sqlite3_close(check);
}

}  // namespace
