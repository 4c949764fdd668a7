// The screens' design font, through the one mapping of design fonts to installed faces.
#include "framework/toolbar/FormFont.h"

#include "framework/fonts/DesignFonts.h"

namespace framework {

QFont FormFont() {
    QFont font(DesignFamily(QStringLiteral("MS Sans Serif")));
    // 8 points at the 96 dpi the screens were drawn for.
    font.setPixelSize(11);
    return font;
}

QFont ToolBarCaptionFont() {
    QFont font = FormFont();
    font.setBold(true);
    return font;
}

}  // namespace framework
