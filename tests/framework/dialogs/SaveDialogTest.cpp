// The real save dialog never opens the files of the folder it shows: a process that opens and
// closes a file loses its POSIX locks on it, and a SQLite database there would be left unlocked
// under its open connection.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "framework/dialogs/QtDialogService.h"

namespace framework {
namespace {

// Whether this process holds a lock on `path`, as the kernel lists it.
bool HoldsLock(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    const std::string inode = ":" + std::to_string(st.st_ino) + " ";
    const std::string pid = " " + std::to_string(getpid()) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        if (line.find(inode) != std::string::npos && line.find(pid) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(SaveDialog, TheFolderShownKeepsItsDatabaseLocked) {
    char pattern[] = "/tmp/velqa-save-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    const std::string database = (dir / "erp.db").string();
    std::ofstream(dir / "ROS-1-000001.TXT") << "x\r\n";
    sqlite3* session = nullptr;
    sqlite3_open(database.c_str(), &session);
    ASSERT_EQ(
        sqlite3_exec(session, "PRAGMA journal_mode = WAL; CREATE TABLE t (x); SELECT * FROM t",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    ASSERT_TRUE(HoldsLock(database));

    // Once the dialog lists the folder (the export file; the name filter hides the database) and
    // has had time to describe its files, it is cancelled.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr;
        if (model && model->rowCount(model->index(QString::fromStdString(dir.string()))) > 0) {
            poll.stop();
            QTest::qWait(1000);
            dialog->reject();
        }
    });
    poll.start(20);
    const auto chosen = QtDialogService().SaveFile(
        {"", dir.string(), "ROS-1-000002.TXT", "Arquivos Texto (*.txt)|*.txt", "TXT"});
    EXPECT_FALSE(chosen.has_value());
    EXPECT_TRUE(HoldsLock(database));
    sqlite3_close(session);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace framework
