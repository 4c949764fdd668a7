// Texts are set one line per item (the layout already broke them), never wrapped here.
#include "reports/engine/PagePainter.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "reports/engine/TextMetrics.h"

namespace reports {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kSlackMm = 0.5;

Qt::Alignment AlignmentOf(HAlign align) {
    switch (align) {
        case HAlign::Center:
            return Qt::AlignHCenter;
        case HAlign::Right:
            return Qt::AlignRight;
        case HAlign::Left:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace

void PaintPage(QPainter& painter, const LaidOutPage& page, QPointF origin, double pixelsPerMm) {
    const auto rectOf = [&](const BoxMm& box) {
        return QRectF(origin.x() + box.left * pixelsPerMm, origin.y() + box.top * pixelsPerMm,
                      box.width * pixelsPerMm, box.height * pixelsPerMm);
    };
    // A point size that gives the wanted size in pixels on this device at this scale.
    const double pointScale = pixelsPerMm * 25.4 / painter.device()->logicalDpiY();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PlacedItem& item : page.items) {
        const QRectF rect = rectOf(item.box);
        const QPen pen(Qt::black, std::max(item.lineWidth * kMmPerPoint * pixelsPerMm, 1.0));
        switch (item.kind) {
            case ElementKind::Line:
                painter.setPen(pen);
                if (item.box.height > item.box.width) {
                    painter.drawLine(rect.topLeft(), rect.bottomLeft());
                } else {
                    painter.drawLine(rect.topLeft(), rect.topRight());
                }
                break;
            case ElementKind::Rectangle:
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect);
                break;
            case ElementKind::Image:
                painter.drawImage(rect, QImage(QString::fromStdString(item.text)));
                break;
            default: {
                // A text never runs into its neighbour: it is cut at its box, give or take the
                // rounding of font sizes on the device.
                const double slack = kSlackMm * pixelsPerMm;
                painter.save();
                painter.setClipRect(rect.adjusted(-slack, -slack, slack, slack), Qt::IntersectClip);
                painter.setPen(Qt::black);
                painter.setFont(MakeFont(item.font, pointScale));
                painter.drawText(rect,
                                 static_cast<int>(AlignmentOf(item.align) | Qt::AlignTop |
                                                  Qt::TextDontClip | Qt::TextSingleLine),
                                 QString::fromStdString(item.text));
                painter.restore();
                break;
            }
        }
    }
    painter.restore();
}

}  // namespace reports
