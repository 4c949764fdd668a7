// The tool-bar glyphs, drawn in code: small pictures in the colours of the classic tool bars,
// and their greyed form for disabled buttons.
#pragma once

#include <QPixmap>

namespace framework {

enum class Glyph {
    None,
    Exit,
    Search,
    Details,
    Print,
    Chart,
    Ok,
    Cancel,
    Table,
    SelectAll,
    DeselectAll,
    InvertSelection,
    Preview,
    Export,
    Mail,
    Save,
};

QPixmap DrawGlyph(Glyph glyph, int size, bool enabled, qreal devicePixelRatio = 1.0);

}  // namespace framework
