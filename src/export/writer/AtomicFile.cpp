// mkstemp in the target's folder, fwrite with error checks, fsync, rename.
#include "export/writer/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "export/writer/SystemErrorText.h"

namespace exporter {

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {
    const std::filesystem::path path(target_);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0) {
        Fail("Não foi possível criar o arquivo", errno);
    }
    temporary_ = buffer.data();
    // mkstemp makes the file private; the export gets the permissions a new file normally has.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        const int error = errno;
        close(fd);
        unlink(temporary_.c_str());
        Fail("Não foi possível criar o arquivo", error);
    }
}

AtomicFile::~AtomicFile() {
    if (file_) {
        std::fclose(file_);
    }
    if (!committed_ && !temporary_.empty()) {
        unlink(temporary_.c_str());
    }
}

void AtomicFile::Fail(const std::string& what, int error) {
    throw FileError(what + " " + target_ + ": " + SystemErrorText(error));
}

void AtomicFile::Write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        Fail("Erro ao gravar o arquivo", errno);
    }
}

void AtomicFile::Commit() {
    if (std::fflush(file_) != 0 || fsync(fileno(file_)) != 0) {
        Fail("Erro ao gravar o arquivo", errno);
    }
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) {
        Fail("Erro ao gravar o arquivo", errno);
    }
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail("Não foi possível substituir o arquivo", errno);
    }
    committed_ = true;
}

}  // namespace exporter
