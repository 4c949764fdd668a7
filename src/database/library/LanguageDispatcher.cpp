// Language numbers and change notification.
#include "database/library/LanguageDispatcher.h"

namespace db {

void LanguageDispatcher::SetActiveLanguage(int language) {
    active_ = language;
    for (const auto& listener : listeners_) {
        listener(language);
    }
}

std::string LanguageDispatcher::LanguageName(int language) {
    static const char* kNames[] = {"Portuguese", "Spanish", "English"};
    return language >= 1 && language <= 3 ? kNames[language - 1] : "";
}

}  // namespace db
