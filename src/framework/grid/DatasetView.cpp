// The end of a lazily fetched list is its query's last row.
#include "framework/grid/DatasetView.h"

#include "framework/grid/DatasetModel.h"

namespace framework {

QModelIndex DatasetView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    if (cursorAction == MoveEnd && (modifiers & Qt::ControlModifier)) {
        if (auto* lazy = qobject_cast<DatasetModel*>(model())) {
            lazy->FetchAll();
        }
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

}  // namespace framework
