// The screens' font: "MS Sans Serif" 8 points, which Qt finds under metric-compatible free
// faces where the original is not installed.
#pragma once

#include <QColor>
#include <QFont>

namespace framework {

QFont FormFont();
// The tool-bar captions: the form font in bold, drawn in navy.
QFont ToolBarCaptionFont();
inline const QColor kCaptionNavy{0, 0, 128};

}  // namespace framework
