// The module as the ERP loads it: the shared library in a test host that opens its own session,
// leaves the hand-over rows, calls the three entry points, and answers dialogs by script. The
// fixture every test of the loaded module starts from.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QVariant>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DriverTrace.h"
#include "HostSession.h"
#include "ModuleLoader.h"
#include "ProcessLocks.h"
#include "ScriptedDialogs.h"
#include "erp/OdbcEngineSetup.h"
#include "erp/demo/DemoDatabase.h"

namespace testing_support {

class LoadedModule : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velqa-e2e-XXXXXX";
        dir_ = mkdtemp(pattern);
        file_ = (dir_ / "demo.db").string();
        Reopen(200);
        // The module finds the host's dialog service on the application object.
        qApp->setProperty("velqaDialogService",
                          QVariant::fromValue(static_cast<void*>(
                              static_cast<framework::DialogService*>(&dialogs_))));
        module_ = std::make_unique<ModuleLoader>(VELQA_MODULE_PATH);
    }
    void TearDown() override {
        // Whatever the test's windows read, the host's connection still holds its locks on the
        // database: a widget that opened and closed the file would have dropped them.
        if (session_) {
            EXPECT_TRUE(testing_support::HoldsLock(file_)) << "the host's SQLite locks are gone";
        }
        module_.reset();
        qApp->setProperty("velqaDialogService", QVariant());
        session_.reset();
        std::filesystem::remove_all(dir_);
    }

    // A demo database of `boxes` bulk boxes (the expected files are of 2,000) and the host's
    // session on it, traced; with VELQA_ENGINE=odbc the host connects through ODBC and the
    // SQLite ODBC driver traces.
    void Reopen(int boxes) {
        session_.reset();
        std::filesystem::remove(file_);
        erp::demo::WriteDemoDatabase(file_, {.boxes = boxes, .seed = 27531, .rolePassword = "pw"});
        if (erp::OdbcRequested()) {
            session_ = HostSession::ThroughOdbc(
                erp::SqliteOdbcConnectionString(file_) + ";TraceFile=" + DriverTrace(),
                "VELQA_DEMO", 1);
            logInStatements_ = testing_support::DriverTraceStatements(DriverTrace()).size();
            return;
        }
        session_ = std::make_unique<HostSession>(file_, "VELQA_DEMO", 1);
        sqlite3_trace_v2(static_cast<sqlite3*>(session_->Handle()), SQLITE_TRACE_STMT,
                         &LoadedModule::Trace, this);
    }
    std::string DriverTrace() const { return (dir_ / "driver.trace").string(); }
    // The statements run on the host's session after its log-in, the module's included.
    std::vector<std::string> Sent() const {
        if (!erp::OdbcRequested()) {
            return sent_;
        }
        auto sent = testing_support::DriverTraceStatements(DriverTrace());
        sent.erase(sent.begin(), sent.begin() + std::min(logInStatements_, sent.size()));
        return sent;
    }
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void Synchronise(const std::string& language = "3") {
        session_->WriteHandOver({{"LANGUAGE", language}, {"DEFAULT COMPANY", "1"}});
        module_->DBSync(session_->Handle());
    }
    // The server's clock as the module reads it.
    double ServerNow() { return session_->Number("SELECT SYSDATE FROM DUAL"); }
    int HandOverRows() { return Count("VELQA.VELQA_SESSION"); }
    int Count(const std::string& table) {
        return static_cast<int>(session_->Number("SELECT COUNT(*) FROM " + table));
    }
    // Export screens in existence, shown or hidden.
    static int ExportScreens() {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            count += w->objectName() == "F_ExpotarEtiquetasVezIraz" ? 1 : 0;
        }
        return count;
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
    std::filesystem::path dir_;
    std::string file_;

  private:
    std::vector<std::string> sent_;
    std::size_t logInStatements_ = 0;

    static int Trace(unsigned, void* self, void* statement, void*) {
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement))) {
            static_cast<LoadedModule*>(self)->sent_.emplace_back(sql);
        }
        return 0;
    }
};

}  // namespace testing_support
