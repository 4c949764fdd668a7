// What the framework's GUI tests share: a SQLite database named "Data_Base" made from a script,
// the scripted dialog service, Brazilian separators, and helpers to show a window for real
// (active, with focus) and to drive a modal dialog from inside its own loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ScriptedDialogs.h"
#include "database/TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/FormatSettings.h"
#include "database/engines/sqlite/SqliteEngine.h"
#include "framework/core/ApplicationExceptions.h"

namespace testing_support {

class ScreenFixture : public ::testing::Test {
  protected:
    explicit ScreenFixture(const std::string& script = "")
        : file_(script), database_("Data_Base", std::make_shared<db::SqliteEngine>()) {
        db::ParameterList params;
        params.Add("SERVER NAME", file_.path());
        database_.SetParams(params);
        auto& formats = db::Formats();
        savedFormats_ = formats;
        formats.decimalSeparator = ',';
        formats.thousandSeparator = '.';
        framework::SetExceptionHandler(
            [this](const std::exception& e) { errors.push_back(e.what()); });
    }
    ~ScreenFixture() override {
        framework::SetExceptionHandler(nullptr);
        db::Formats() = savedFormats_;
    }

    // Shows `window`, makes it the active window and waits until it is.
    static void ShowActive(QWidget& window) {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    // The database file behind "Data_Base", for other sessions of the tests' own.
    const std::string& DatabaseFile() const { return file_.path(); }

    ScriptedDialogs dialogs;
    // Errors that reached the application's handler (shown by the error dialog in the product).
    std::vector<std::string> errors;

  private:
    TempSqliteFile file_;
    db::Database database_;
    db::FormatSettings savedFormats_;
};

// Drives the next modal dialog: once it is active and has placed its focus, `drive` runs with
// it from inside the dialog's own loop. Destroyed after the dialog returned, it reports whether
// `drive` ran.
class ModalDriver {
  public:
    explicit ModalDriver(std::function<void(QWidget&)> drive) : drive_(std::move(drive)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(5);
    }
    bool Ran() const { return ran_; }

  private:
    // Two polls in a row must find the dialog ready, so that its show handler, queued when it
    // was shown, has run.
    void Poll() {
        QWidget* dialog = QApplication::activeModalWidget();
        QWidget* focus = QApplication::focusWidget();
        const bool ready =
            dialog && QApplication::activeWindow() == dialog && focus && focus->window() == dialog;
        readyPolls_ = ready ? readyPolls_ + 1 : 0;
        if (readyPolls_ < 2) {
            return;
        }
        timer_.stop();
        ran_ = true;
        QPointer<QWidget> driven = dialog;
        drive_(*dialog);
        // A dialog the test left open is cancelled, so that a failing test cannot hang.
        if (driven && driven->isVisible()) {
            ADD_FAILURE() << "the modal dialog was left open";
            QMetaObject::invokeMethod(driven, "reject", Qt::QueuedConnection);
        }
    }

    std::function<void(QWidget&)> drive_;
    QTimer timer_;
    int readyPolls_ = 0;
    bool ran_ = false;
};

}  // namespace testing_support
