#include "Targets.h"

#include <sys/stat.h>

#include <cerrno>

#include "ExportStatus.h"
#include "files/SystemErrorText.h"

void CheckTarget(const std::string& target, bool force) {
    struct stat st {};
    if (stat(target.c_str(), &st) == 0) {
        if (!force) {
            throw ExportError(kExportCannotWrite,
                              "O arquivo " + target + " já existe; use --force para substituí-lo.");
        }
        return;
    }
    if (errno != ENOENT) {
        throw ExportError(kExportCannotWrite, "Não foi possível criar o arquivo " + target + ": " +
                                                  files::SystemErrorText(errno));
    }
}

void CheckFolder(const std::string& folder) {
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0) {
        throw ExportError(kExportCannotWrite, "Não foi possível usar a pasta " + folder + ": " +
                                                  files::SystemErrorText(errno));
    }
    if (!S_ISDIR(st.st_mode)) {
        throw ExportError(kExportCannotWrite, "O caminho " + folder + " não é uma pasta.");
    }
}
