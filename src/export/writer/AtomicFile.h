// An output file written under a temporary name in the target folder and renamed over the
// target only when complete: a failure part-way (disk full, a database error while rows are
// read) leaves no partial file, and an earlier file of that name stays untouched.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace exporter {

// The system refused to create, write or replace an export file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AtomicFile {
  public:
    // Creates the temporary file; throws FileError naming the target and the system's
    // reason (folder missing, no permission).
    explicit AtomicFile(std::string target);
    // Without Commit, the temporary file is removed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Buffered write; throws when the system refuses (e.g. no space left on the device).
    void Write(std::string_view bytes);
    // Flushes, syncs, closes and renames over the target; throws on any failure.
    void Commit();

    const std::string& Target() const { return target_; }

  private:
    [[noreturn]] void Fail(const std::string& what, int error);

    std::string target_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
};

}  // namespace exporter
