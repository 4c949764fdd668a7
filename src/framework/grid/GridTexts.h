// The texts the grids show of their own, as opposed to a screen's: each has its name in the grid
// translation file ("traducaodevexpress.ini", loaded by the data module's cxLocalizer) and a
// built-in text for when no file is loaded or the file does not name it.
#pragma once

#include <QString>

namespace framework {

struct GridText {
    const char* name;
    const char* builtIn;  // UTF-8
};

// Shown in a grid that has no row.
inline constexpr GridText kGridNoData{"NoDataToDisplay", "<Sem dados para exibir>"};

// The text as the loaded translation file gives it, else the built-in one.
QString Localized(const GridText& text);

}  // namespace framework
