// The empty grid's text, painted under the headings, centred.
#include "framework/grid/GridView.h"

#include <QPainter>

#include "framework/grid/GridTexts.h"

namespace framework {

GridView::GridView(QWidget* parent) : QTableView(parent) {}

QString GridView::EmptyText() const {
    return Localized(kGridNoData);
}

void GridView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (model() != nullptr && model()->rowCount(rootIndex()) > 0) {
        return;
    }
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Active, QPalette::PlaceholderText));
    constexpr int kMargin = 12;
    painter.drawText(viewport()->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, EmptyText());
}

}  // namespace framework
