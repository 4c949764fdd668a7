// Loads the export module the way the ERP does: dlopen, the three entry points, LibExit and
// dlclose at the end.
#pragma once

#include <string>

class ModuleLoader {
  public:
    using DBSyncFn = void (*)(void*, void*, void*);
    using ExportFn = void (*)(void*, bool);
    using LibExitFn = void (*)();

    // Throws std::runtime_error with dlerror()'s text when the library or an entry is missing.
    explicit ModuleLoader(const std::string& path);
    // Calls LibExit (when not called yet) and unloads.
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    void DBSync(void* sessionHandle) { dbSync_(nullptr, sessionHandle, nullptr); }
    void Export(bool modal) { export_(nullptr, modal); }
    void LibExit();

  private:
    void* library_ = nullptr;
    DBSyncFn dbSync_ = nullptr;
    ExportFn export_ = nullptr;
    LibExitFn libExit_ = nullptr;
    bool exited_ = false;
};
