// DatasetView: a table view over a DatasetModel whose rows come in lazily. Moves to the end of
// the list (Ctrl+End) read the rest of the query first, so that they reach its last row rather
// than the last one fetched so far.
#pragma once

#include <QTableView>

namespace framework {

class DatasetView : public QTableView {
    Q_OBJECT

  public:
    using QTableView::QTableView;

  protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
};

}  // namespace framework
