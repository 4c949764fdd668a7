// Where a framework window opens: centred on the screen, or at the position it was designed at;
// either way wholly inside the screen's available area (a window larger than the area keeps its
// title bar and left edge on the screen).
#pragma once

#include <QPoint>

class QWidget;

namespace framework {

// Call before the window is first shown.
void PlaceCentred(QWidget& window);
// `designed` is counted from the top left corner of the available area.
void PlaceAt(QWidget& window, QPoint designed);

}  // namespace framework
