// The page painter on an image: a text is cut at its box, so a value wider than its column
// never paints over the next column.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "reports/engine/PagePainter.h"

namespace {

// The right-most column holding a non-white pixel, or -1.
int RightmostInk(const QImage& image) {
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) != Qt::white) {
                return x;
            }
        }
    }
    return -1;
}

TEST(PagePainter, TextIsCutAtItsBox) {
    constexpr double kPixelsPerMm = 10;
    reports::LaidOutPage page;
    reports::PlacedItem text;
    text.kind = reports::ElementKind::DataText;
    text.box = {2, 2, 10, 4};  // 10 mm wide: "15/12/2026 09:07:28" needs about 26 mm at 8 pt
    text.text = "15/12/2026 09:07:28";
    page.items.push_back(text);
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    reports::PaintPage(painter, page, QPointF(0, 0), kPixelsPerMm);
    painter.end();
    const int ink = RightmostInk(image);
    EXPECT_GT(ink, 60);  // the text was painted
    EXPECT_LE(ink, (2 + 10 + 0.5) * kPixelsPerMm);
}

}  // namespace
