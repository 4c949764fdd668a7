// The host's own database session on the embedded default: its connection, its NLS settings
// and current company, and the hand-over rows it leaves for the module.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
namespace db {
class Database;
}

class HostSession {
  public:
    // Opens `file` (read and write) as `user`, prepares the connection (functions, routines),
    // and sets the session's NLS settings and current company, as the ERP does at its log-in.
    HostSession(const std::string& file, const std::string& user, int company);
    ~HostSession();

    sqlite3* Handle() const { return handle_; }
    // Writes one "*BDE*" row per parameter, in the given order.
    void WriteHandOver(const std::vector<std::pair<std::string, std::string>>& parameters);
    // Runs one statement of the host's own on its session.
    void Exec(const std::string& sql);

  private:
    sqlite3* handle_ = nullptr;
    std::unique_ptr<db::Database> database_;
};
