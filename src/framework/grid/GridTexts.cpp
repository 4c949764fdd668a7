// The grid texts through the data module's localizer, when the module has one.
#include "framework/grid/GridTexts.h"

#include "database/library/U_Datamodule_Library.h"

namespace framework {

QString Localized(const GridText& text) {
    return QString::fromStdString(
        DataModule_Library != nullptr
            ? DataModule_Library->cxLocalizer.Text(text.name, text.builtIn)
            : std::string(text.builtIn));
}

}  // namespace framework
