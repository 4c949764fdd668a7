// The engine a deployment runs on shows the waiting-for-database cursor while a statement waits
// for another session's lock, and takes it away when the wait ends or, for a statement the
// engine does not see end (the host's own on a shared session), back in the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "database/engines/sqlite/SqliteEngine.h"
#include "module/DeploymentEngine.h"

namespace {

TEST(DeploymentEngine, ShowsTheWaitCursorWhileAStatementWaitsForALock) {
    const auto engine = std::dynamic_pointer_cast<db::SqliteEngine>(MakeDeploymentEngine({}));
    ASSERT_NE(engine, nullptr);
    const auto& lockWait = engine->Options().lockWait;
    ASSERT_TRUE(lockWait);
    lockWait(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    lockWait(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    lockWait(true);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::overrideCursor() == nullptr; }, 5000));
}

}  // namespace
