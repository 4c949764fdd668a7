// The event guard: silent stops vanish, errors reach the installed handler or the plain box,
// and a failing handler never lets an exception escape.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ScriptedDialogs.h"
#include "framework/core/Guard.h"

namespace framework {
namespace {

TEST(Guard, SilentStopShowsNothingAndStopsTheChain) {
    testing_support::ScriptedDialogs dialogs;
    bool after = false;
    EXPECT_FALSE(Guarded([&] {
        throw EAbort();
        after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(Guard, ErrorsGoToThePlainBoxUntilAHandlerIsInstalled) {
    testing_support::ScriptedDialogs dialogs;
    dialogs.ExpectMessage(MessageType::Error, "sem handler");
    Guarded([] { throw std::runtime_error("sem handler"); });

    std::vector<std::string> seen;
    SetExceptionHandler([&](const std::exception& e) { seen.push_back(e.what()); });
    EXPECT_TRUE(Guarded([] {}));
    Guarded([] { throw std::runtime_error("com handler"); });
    Guarded([] { throw 42; });
    EXPECT_EQ(seen, (std::vector<std::string>{"com handler", "Unknown error"}));

    // The handler's own failure is shown plainly instead of escaping.
    SetExceptionHandler([](const std::exception&) { throw std::runtime_error("handler falhou"); });
    dialogs.ExpectMessage(MessageType::Error, "handler falhou");
    Guarded([] { throw std::runtime_error("original"); });
    SetExceptionHandler(nullptr);
}

}  // namespace
}  // namespace framework
