// The dialog service of tests: answers what the test scripted, in order, records every dialog,
// and fails the test on any dialog it was not told to expect.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/dialogs/DialogService.h"

namespace testing_support {

struct ShownMessage {
    framework::MessageType type;
    std::string text;
    framework::Buttons buttons;
    std::string caption;  // empty: the type's standard caption
};

class ScriptedDialogs : public framework::DialogService {
  public:
    // Installs itself as the service in force until destroyed.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void ExpectMessage(framework::MessageType type, const std::string& text,
                       framework::Buttons buttons = framework::Buttons::Ok,
                       framework::Answer answer = framework::Answer::Ok,
                       const std::string& caption = {});
    // Answers the next save dialog with `path` (nothing: cancelled).
    void ExpectSaveFile(std::optional<std::string> path);
    // Answers the next printer dialog; accepted with `pdfFile`, the printer prints to that file.
    void ExpectPrinter(bool accept, std::optional<std::string> pdfFile = std::nullopt);
    void SetLocalNow(double dateTime) { now_ = dateTime; }

    // Everything expected was shown.
    bool AllShown() const { return script_.empty(); }

    std::vector<ShownMessage> messages;
    std::vector<framework::SaveFileRequest> saveRequests;
    // The output file each printer dialog was opened with ("" for a real printer).
    std::vector<std::string> printerFiles;
    // The page count each printer dialog offered.
    std::vector<int> printerPageCounts;
    int beeps = 0;
    std::string clipboard;

    framework::Answer Message(framework::MessageType type, const std::string& text,
                              framework::Buttons buttons, const std::string& caption = {}) override;
    std::optional<std::string> SaveFile(const framework::SaveFileRequest& request) override;
    bool ChoosePrinter(QPrinter& printer, int pageCount) override;
    void Beep() override { ++beeps; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    double LocalNow() override { return now_; }

  private:
    enum class Kind { Message, SaveFile, Printer };
    struct Step {
        Kind kind;
        ShownMessage message;
        framework::Answer answer = framework::Answer::Ok;
        std::optional<std::string> path;
        bool accept = false;
    };
    std::optional<Step> Next(Kind kind, const std::string& what);

    std::deque<Step> script_;
    double now_ = 45000.5;
};

}  // namespace testing_support
