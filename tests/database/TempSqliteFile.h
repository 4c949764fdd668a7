// A SQLite database file in a temporary folder, filled by a script, removed with the object.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_support {

// Makes a fresh folder, runs the script into test.db inside it and closes its own handle, so that
// tests open the file through path() with connections of their own. The object owns the folder and
// cannot be copied, since two owners would both remove it.
class TempSqliteFile {
  public:
    explicit TempSqliteFile(const std::string& script = "") {
        // An array rather than a pointer to the literal, because mkdtemp writes the real name over
        // the X's.
        char pattern[] = "/tmp/velqa-test-XXXXXX";
        if (!mkdtemp(pattern)) {
            throw std::runtime_error("mkdtemp failed");
        }
        dir_ = pattern;
        path_ = (dir_ / "test.db").string();
        sqlite3* db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        char* error = nullptr;
        if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // Copied before sqlite3_free releases the text.
            std::string message = error ? error : "unknown";
            sqlite3_free(error);
            sqlite3_close(db);
            throw std::runtime_error("fixture script failed: " + message);
        }
        sqlite3_close(db);
    }
    ~TempSqliteFile() { std::filesystem::remove_all(dir_); }
    TempSqliteFile(const TempSqliteFile&) = delete;
    TempSqliteFile& operator=(const TempSqliteFile&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::filesystem::path dir_;
    std::string path_;
};

}  // namespace testing_support
