// The page painter on an image: a text is cut at its box, so a value wider than its column
// never paints over the next column; a picture is scaled into its box.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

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

TEST(PagePainter, PictureFillsItsBox) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("logo.png"));
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(file));
    reports::LaidOutPage page;
    reports::PlacedItem picture;
    picture.kind = reports::ElementKind::Image;
    picture.box = {1, 2, 3, 4};  // mm: pixels 10..40 across, 20..60 down
    picture.text = file.toStdString();
    page.items.push_back(picture);
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    reports::PaintPage(painter, page, QPointF(0, 0), 10);
    painter.end();
    EXPECT_EQ(image.pixelColor(11, 21), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(38, 58), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(42, 30), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 62), QColor(Qt::white));
}

}  // namespace
