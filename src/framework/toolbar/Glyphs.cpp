// One small drawing per glyph on a 16-unit grid, scaled to the requested size.
#include "framework/toolbar/Glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace framework {
namespace {

struct Colours {
    QColor outline, fill, accent, good, bad, wood, metal;
};

Colours ColoursFor(bool enabled) {
    if (!enabled) {
        const QColor grey(160, 160, 160);
        const QColor light(225, 225, 225);
        return {grey, light, grey, grey, grey, light, light};
    }
    return {QColor(40, 40, 60),  QColor(255, 255, 255), QColor(30, 90, 200),  QColor(20, 140, 40),
            QColor(200, 30, 30), QColor(190, 140, 80),  QColor(200, 200, 200)};
}

void DrawExit(QPainter& p, const Colours& c) {
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.wood);
    p.drawRect(QRectF(2, 1.5, 8, 13));  // the door
    p.setBrush(c.outline);
    p.drawEllipse(QPointF(8, 8.5), 0.8, 0.8);
    p.setPen(QPen(c.bad, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(8.5, 8), QPointF(14.5, 8));  // the arrow out
    p.drawPolyline(QPolygonF({QPointF(12, 5.5), QPointF(14.5, 8), QPointF(12, 10.5)}));
}

void DrawSearch(QPainter& p, const Colours& c) {
    p.setPen(QPen(c.outline, 1.6));
    p.setBrush(c.accent.lighter(190));
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    p.setPen(QPen(c.outline, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
}

void DrawDocumentLines(QPainter& p, const Colours& c, const QRectF& page) {
    p.setPen(QPen(c.outline, 1));
    p.setBrush(c.fill);
    p.drawRect(page);
    p.setPen(QPen(c.accent, 1));
    for (qreal y = page.top() + 3; y < page.bottom() - 1; y += 2.5) {
        p.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
    }
}

void DrawDetails(QPainter& p, const Colours& c) {
    DrawDocumentLines(p, c, QRectF(3, 1.5, 10, 13));
}

void DrawPrint(QPainter& p, const Colours& c) {
    DrawDocumentLines(p, c, QRectF(4, 1, 8, 7));
    p.setPen(QPen(c.outline, 1));
    p.setBrush(c.metal);
    p.drawRoundedRect(QRectF(1.5, 7, 13, 6), 1, 1);
    p.setBrush(c.fill);
    p.drawRect(QRectF(4, 11, 8, 4));
    p.setPen(QPen(c.good, 1.5));
    p.drawPoint(QPointF(12.5, 9));
}

void DrawChart(QPainter& p, const Colours& c) {
    p.setPen(QPen(c.outline, 1));
    p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
    const QColor bars[] = {c.accent, c.good, c.bad};
    const qreal heights[] = {6, 11, 8};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bars[i]);
        p.drawRect(QRectF(2.5 + i * 4, 14.5 - heights[i], 3, heights[i]));
    }
}

void DrawOk(QPainter& p, const Colours& c) {
    p.setPen(QPen(c.good, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
}

void DrawCancel(QPainter& p, const Colours& c) {
    p.setPen(QPen(c.bad, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void DrawTable(QPainter& p, const Colours& c) {
    p.setPen(QPen(c.outline, 1));
    p.setBrush(c.fill);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.fillRect(QRectF(2, 3, 12, 2.5), c.accent);
    for (qreal y : {6.5, 10.0}) {
        p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
    }
    for (qreal x : {6.0, 10.5}) {
        p.drawLine(QPointF(x, 2.5), QPointF(x, 13.5));
    }
}

// Two tick boxes, ticked or not; the invert glyph ticks only the first.
void DrawTickBoxes(QPainter& p, const Colours& c, bool firstTicked, bool secondTicked) {
    const QRectF boxes[] = {QRectF(1.5, 1.5, 7, 7), QRectF(7.5, 7.5, 7, 7)};
    const bool ticked[] = {firstTicked, secondTicked};
    for (int i = 0; i < 2; ++i) {
        p.setPen(QPen(c.outline, 1));
        p.setBrush(c.fill);
        p.drawRect(boxes[i]);
        if (ticked[i]) {
            const QRectF& b = boxes[i];
            p.setPen(QPen(c.good, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(
                QPolygonF({b.topLeft() + QPointF(1.5, 3.5), b.topLeft() + QPointF(3, 5.5),
                           b.topLeft() + QPointF(5.8, 1.5)}));
        }
    }
}

// A page under a magnifying glass.
void DrawPreview(QPainter& p, const Colours& c) {
    DrawDocumentLines(p, c, QRectF(1.5, 1.5, 9, 12));
    p.setPen(QPen(c.outline, 1.3));
    p.setBrush(c.accent.lighter(190));
    p.drawEllipse(QPointF(10, 9.5), 3, 3);
    p.setPen(QPen(c.outline, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.2, 11.7), QPointF(14.8, 14.3));
}

// A page with an arrow leaving it.
void DrawExport(QPainter& p, const Colours& c) {
    DrawDocumentLines(p, c, QRectF(1.5, 1.5, 9, 13));
    p.setPen(QPen(c.good, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(7, 9), QPointF(14.5, 9));
    p.drawPolyline(QPolygonF({QPointF(12, 6.5), QPointF(14.5, 9), QPointF(12, 11.5)}));
}

void DrawMail(QPainter& p, const Colours& c) {
    p.setPen(QPen(c.outline, 1));
    p.setBrush(c.fill);
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
    p.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
}

// A diskette.
void DrawSave(QPainter& p, const Colours& c) {
    p.setPen(QPen(c.outline, 1));
    p.setBrush(c.accent);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(c.fill);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    p.setBrush(c.metal);
    p.drawRect(QRectF(4, 9.5, 8, 5));
}

}  // namespace

QPixmap DrawGlyph(Glyph glyph, int size, bool enabled, qreal devicePixelRatio) {
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    const Colours c = ColoursFor(enabled);
    switch (glyph) {
        case Glyph::None:
            break;
        case Glyph::Exit:
            DrawExit(p, c);
            break;
        case Glyph::Search:
            DrawSearch(p, c);
            break;
        case Glyph::Details:
            DrawDetails(p, c);
            break;
        case Glyph::Print:
            DrawPrint(p, c);
            break;
        case Glyph::Chart:
            DrawChart(p, c);
            break;
        case Glyph::Ok:
            DrawOk(p, c);
            break;
        case Glyph::Cancel:
            DrawCancel(p, c);
            break;
        case Glyph::Table:
            DrawTable(p, c);
            break;
        case Glyph::SelectAll:
            DrawTickBoxes(p, c, true, true);
            break;
        case Glyph::DeselectAll:
            DrawTickBoxes(p, c, false, false);
            break;
        case Glyph::InvertSelection:
            DrawTickBoxes(p, c, true, false);
            break;
        case Glyph::Preview:
            DrawPreview(p, c);
            break;
        case Glyph::Export:
            DrawExport(p, c);
            break;
        case Glyph::Mail:
            DrawMail(p, c);
            break;
        case Glyph::Save:
            DrawSave(p, c);
            break;
    }
    return pixmap;
}

}  // namespace framework
