// The module as the ERP loads it: the shared library in a test host that opens its own session,
// leaves the hand-over rows, calls the three entry points, and answers dialogs by script.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QPointer>
#include <QVariant>
#include <filesystem>

#include "HostSession.h"
#include "ModuleLoader.h"
#include "ScriptedDialogs.h"
#include "database/core/Query.h"
#include "erp/demo/DemoDatabase.h"
#include "framework/support/ScreenFixture.h"
#include "oracle/functions/LocalClock.h"

namespace {

namespace fs = std::filesystem;
using framework::MessageType;

class LoadedModule : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velqa-e2e-XXXXXX";
        dir_ = mkdtemp(pattern);
        file_ = (dir_ / "demo.db").string();
        erp::demo::WriteDemoDatabase(file_, {.boxes = 200, .seed = 27531, .rolePassword = "pw"});
        session_ = std::make_unique<HostSession>(file_, "VELQA_DEMO", 1);
        sqlite3_trace_v2(session_->Handle(), SQLITE_TRACE_STMT, &LoadedModule::Trace, this);
        // The module finds the host's dialog service on the application object.
        qApp->setProperty("velqaDialogService",
                          QVariant::fromValue(static_cast<void*>(
                              static_cast<framework::DialogService*>(&dialogs_))));
        module_ = std::make_unique<ModuleLoader>(VELQA_MODULE_PATH);
    }
    void TearDown() override {
        module_.reset();
        qApp->setProperty("velqaDialogService", QVariant());
        session_.reset();
        fs::remove_all(dir_);
    }

    void Synchronise(const std::string& language = "3") {
        session_->WriteHandOver({{"LANGUAGE", language}, {"DEFAULT COMPANY", "1"}});
        module_->DBSync(session_->Handle());
    }
    // The server's clock as the module reads it.
    double ServerNow() {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(session_->Handle(), "SELECT ora_sysdate()", -1, &st, nullptr);
        sqlite3_step(st);
        const double now = sqlite3_column_double(st, 0);
        sqlite3_finalize(st);
        return now;
    }
    int HandOverRows() {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(session_->Handle(), "SELECT COUNT(*) FROM VELQA__VELQA_SESSION", -1, &st,
                           nullptr);
        sqlite3_step(st);
        const int rows = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return rows;
    }
    static QWidget* ExportScreen() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "F_ExpotarEtiquetasVezIraz" && w->isVisible()) {
                return w;
            }
        }
        return nullptr;
    }

    testing_support::ScriptedDialogs dialogs_;
    std::unique_ptr<HostSession> session_;
    std::unique_ptr<ModuleLoader> module_;
    std::vector<std::string> sent_;

  private:
    static int Trace(unsigned, void* self, void* statement, void*) {
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement))) {
            static_cast<LoadedModule*>(self)->sent_.emplace_back(sql);
        }
        return 0;
    }
    fs::path dir_;
    std::string file_;
};

TEST_F(LoadedModule, SynchronisingAdoptsTheHostSessionAndConsumesTheHandOver) {
    Synchronise();
    EXPECT_EQ(HandOverRows(), 0);
    for (const auto& sql : sent_) {  // an adopted session is the host's: no set-up of our own
        EXPECT_EQ(sql.find("ora_set_role"), std::string::npos) << sql;
        EXPECT_EQ(sql.find("set_nls_parameters"), std::string::npos) << sql;
        EXPECT_EQ(sql.find("set_empresa"), std::string::npos) << sql;
    }
    // A second synchronisation finds no rows and still works.
    module_->DBSync(session_->Handle());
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
        QPointer<QWidget> shown;
        testing_support::ModalDriver driver([&](QWidget& screen) {
            shown = &screen;
            screen.close();
        });
        module_->Export(true);
        EXPECT_EQ(driver.Ran(), c.opens);
        EXPECT_TRUE(shown.isNull());  // released when the call returns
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

TEST_F(LoadedModule, AnInvalidHandleReachesTheHost) {
    EXPECT_THROW(module_->DBSync(nullptr), std::exception);
}

}  // namespace
