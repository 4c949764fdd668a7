// Font substitution for the screens' design font, made once.
#include "framework/toolbar/FormFont.h"

namespace framework {

QFont FormFont() {
    static const bool substituted = [] {
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"),
            {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
             QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("MS Sans Serif"));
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
