// Qt's catalog "qtbase" of the language, and the key names it leaves as the English keyboard
// has them.
#include "module/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cstring>

#include "framework/dialogs/DialogService.h"

namespace {

struct Language {
    int number;
    const char* locale;
    const char* returnKey;  // the name of the Return key on the language's keyboards
};

constexpr Language kLanguages[] = {{1, "pt_BR", "Enter"}, {2, "es", "Intro"}, {3, "en", nullptr}};

const Language& LanguageOf(int number) {
    for (const auto& l : kLanguages) {
        if (l.number == number) {
            return l;
        }
    }
    return kLanguages[0];
}

// The names Qt's catalogs leave in English: Brazilian keyboards call Return "Enter".
class KeyNames : public QTranslator {
  public:
    explicit KeyNames(const char* returnKey) : returnKey_(returnKey) {}
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (returnKey_ != nullptr && std::strcmp(context, "QShortcut") == 0 &&
            std::strcmp(source, "Return") == 0) {
            return QString::fromUtf8(returnKey_);
        }
        return {};
    }
    bool isEmpty() const override { return returnKey_ == nullptr; }

  private:
    const char* returnKey_;
};

}  // namespace

void QtTranslations::Apply(int language) {
    Remove();
    framework::SetDialogLanguage(language);
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    const Language& l = LanguageOf(language);
    qt_ = std::make_unique<QTranslator>();
    // A missing catalog leaves Qt's English texts; the module works on.
    if (qt_->load(QStringLiteral("qtbase_") + QString::fromLatin1(l.locale),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt_.get());
    }
    // Installed last, so asked first.
    keyNames_ = std::make_unique<KeyNames>(l.returnKey);
    QCoreApplication::installTranslator(keyNames_.get());
}

void QtTranslations::Remove() {
    framework::SetDialogLanguage(1);
    // A translator takes itself off the application when it goes.
    keyNames_.reset();
    qt_.reset();
}

QtTranslations& ModuleQtTranslations() {
    static QtTranslations translations;
    return translations;
}
