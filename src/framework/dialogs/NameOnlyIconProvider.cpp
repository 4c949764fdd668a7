// Folder or file icon, and the type that the name's extension gives.
#include "framework/dialogs/NameOnlyIconProvider.h"

#include <QMimeDatabase>

namespace framework {

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    return QFileIconProvider::icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isDir()) {
        return QFileIconProvider::type(info);
    }
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
}

}  // namespace framework
