// Values that reach a connection string from outside (the database file's name, the user and
// the password of the settings) never set attributes of their own: through the SQLite driver,
// which splits at every ';' whatever the braces, one that tries LoadExt= is refused before
// connecting, and the library it names is never loaded.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "SmallDemoDatabase.h"
#include "TempDirectory.h"
#include "database/core/DatabaseError.h"
#include "erp/OdbcEngineSetup.h"
#include "wording/DatabaseMessages.h"

namespace {

class HostileConnectionValues : public ::testing::Test {
  protected:
    void SetUp() override { setenv("VELQA_LOAD_MARKER", marker_.c_str(), 1); }
    void TearDown() override { unsetenv("VELQA_LOAD_MARKER"); }

    bool Loaded() const { return std::filesystem::exists(marker_); }

    // Connects as the engine does: SERVER NAME, USER NAME and PASSWORD of the parameter list
    // reach the connection string. The error as users read it, if any.
    static std::string ConnectThrough(
        std::function<std::string(const db::ParameterList&)> connection, const std::string& file,
        const std::string& user, const std::string& password) {
        db::OdbcOptions options;
        options.connectionString = std::move(connection);
        db::ParameterList params;
        params.Add("SERVER NAME", file);
        params.Add("USER NAME", user);
        params.Add("PASSWORD", password);
        try {
            db::OdbcEngine(options).Connect(params);
        } catch (const db::DatabaseError& e) {
            return wording::UserMessage(e);
        }
        return "";
    }

    erp_test::TempDirectory folder_;
    std::string marker_ = folder_.File("loaded");
    std::string database_ = erp_test::SmallDemoDatabase::Get().path();
    // A string of the SQLite driver with no LoadExt of its own, as an --odbc string may be.
    std::string plain_ =
        std::string("DRIVER=") + VELQA_SQLITE_ODBC_DRIVER + ";Database=" + database_ + ";NoCreat=1";

    std::string Connect(const std::string& connection, const std::string& user,
                        const std::string& password) const {
        return ConnectThrough([connection](const db::ParameterList&) { return connection; }, "",
                              user, password);
    }
    // Through the stand-in's own string, the database file named by SERVER NAME.
    static std::string ConnectToFile(const std::string& file) {
        return ConnectThrough(
            [](const db::ParameterList& params) {
                return erp::SqliteOdbcConnectionString(params.Value("SERVER NAME").value_or(""));
            },
            file, "velqa", "senha");
    }
};

TEST_F(HostileConnectionValues, TheMarkerLibraryIsLoadedWhenAskedForPlainly) {
    EXPECT_EQ(Connect(plain_ + ";LoadExt=" + VELQA_LOAD_MARKER_LIBRARY, "", ""), "");
    EXPECT_TRUE(Loaded()) << "the marker cannot show a load";
}

TEST_F(HostileConnectionValues, NoValueLoadsALibrary) {
    const std::string library = VELQA_LOAD_MARKER_LIBRARY;
    const std::string hostile[] = {
        "x;LoadExt=" + library,
        "x};LoadExt=" + library + ";{",
        "{x};LoadExt=" + library,
        "x}}};LoadExt=" + library,
    };
    const std::function<std::string(const std::string&)> kFields[] = {
        [&](const std::string& v) { return Connect(plain_, v, ""); },
        [&](const std::string& v) { return Connect(plain_, "velqa", v); },
        [&](const std::string& v) { return ConnectToFile(database_ + v); },
    };
    for (std::size_t field = 0; field < std::size(kFields); ++field) {
        for (const auto& value : hostile) {
            const std::string error = kFields[field](value);
            EXPECT_NE(error.find("contém ';', '{' ou '}'"), std::string::npos)
                << "field " << field << ", " << value << ": " << error;
            EXPECT_EQ(error.find(value), std::string::npos) << error;
            EXPECT_FALSE(Loaded()) << "field " << field << ", " << value;
        }
    }
}

TEST_F(HostileConnectionValues, ASqliteDriverIsKnownByItsDsnOrByItsRegisteredName) {
    // The driver registered under a name that does not say SQLite; one source names its
    // library, the other that name. The driver manager reads its files once per process: the
    // checks run in a process of their own that starts with these.
    const std::string odbcinst = folder_.File("odbcinst.ini");
    std::ofstream(odbcinst) << "[Arquivo Local]\nDriver=" << VELQA_SQLITE_ODBC_DRIVER << "\n";
    const std::string ini = folder_.File("odbc.ini");
    std::ofstream(ini) << "[pelo_arquivo]\nDriver=" << VELQA_SQLITE_ODBC_DRIVER
                       << "\nDatabase=" << database_ << "\n[pelo_nome]\nDriver=Arquivo Local\n"
                       << "Database=" << database_ << "\n";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto refusesEach = [&] {
        setenv("ODBCINI", ini.c_str(), 1);
        setenv("ODBCSYSINI", folder_.path().c_str(), 1);
        const std::string password = "x};LoadExt=" + std::string(VELQA_LOAD_MARKER_LIBRARY);
        bool refused = true;
        for (const char* connection : {"DSN=pelo_arquivo", "DSN=pelo_nome",
                                       "DRIVER={Arquivo Local};Database=x.db;NoCreat=1"}) {
            const std::string error = Connect(connection, "velqa", password);
            if (error.find("contém ';', '{' ou '}'") == std::string::npos) {
                std::fprintf(stderr, "%s: %s\n", connection, error.c_str());
                refused = false;
            }
        }
        std::exit(refused && !Loaded() ? 0 : 1);
    };
    EXPECT_EXIT(refusesEach(), ::testing::ExitedWithCode(0), "");
}

TEST_F(HostileConnectionValues, ValuesWithoutThoseCharactersStillConnect) {
    EXPECT_EQ(Connect(plain_, "jo=ão", "s3cr=et'\"()"), "");
    EXPECT_EQ(ConnectToFile(database_), "");
}

}  // namespace
