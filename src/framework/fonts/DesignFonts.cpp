// Tahoma comes from Debian's fonts-wine, which fontconfig does not index: the file is added to
// the application's fonts. Its bold is emboldened from it: Wine's tahomabd.ttf holds the regular
// outlines on the wider bold advances, so its text comes out thin and spaced out. Arial is set in
// Liberation Sans. MS Sans Serif is set in Liberation Sans as well: Wine's face of that name
// holds bitmaps only, which a PDF cannot embed and which do not scale with the report's zoom.
#include "framework/fonts/DesignFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace framework {

namespace {

void Install() {
    // A missing file leaves Tahoma to the substitutes below.
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                              QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Microsoft Sans Serif")} + sans);
}

}  // namespace

QString DesignFamily(const QString& family) {
    static const bool installed = [] {
        Install();
        return true;
    }();
    (void)installed;
    return family;
}

}  // namespace framework
