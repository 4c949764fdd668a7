// Qt's own texts (file dialogs, standard buttons, context menus, key names in menus) in the
// module's language, from Qt's shipped translations, and the standard captions of the module's
// message boxes. They go on the running application, whoever made it, and come off again
// before the module goes.
#pragma once

#include <QTranslator>
#include <memory>

class QtTranslations {
  public:
    // Installs the texts of `language` (1 Portuguese, 2 Spanish, 3 English; any other number
    // Portuguese, as the translatable screens fall back), replacing those installed before.
    void Apply(int language);
    void Remove();

  private:
    std::unique_ptr<QTranslator> qt_;
    std::unique_ptr<QTranslator> keyNames_;
};

// The module's one set, installed by DBSync and removed by LibExit.
QtTranslations& ModuleQtTranslations();
