// The empty grid's text, painted under the headings, centred; the end of a lazily read list.
#include "framework/grid/GridView.h"

#include <QPainter>

#include "framework/grid/DatasetModel.h"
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

QModelIndex GridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    if (cursorAction == MoveEnd && (modifiers & Qt::ControlModifier)) {
        if (auto* lazy = qobject_cast<DatasetModel*>(model())) {
            lazy->FetchAll();
        }
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

}  // namespace framework
