// GridView: the table view every grid of the screens is, with what the grid shows of its own: a
// grid without rows says so (kGridNoData) under its headings. Over a lazily read model, a move
// to the end of the list (Ctrl+End) reads the rest of the query first, so that it reaches the
// query's last row rather than the last one read so far.
#pragma once

#include <QTableView>

namespace framework {

class GridView : public QTableView {
    Q_OBJECT

  public:
    explicit GridView(QWidget* parent = nullptr);

    // The text an empty grid shows, as the grid translation file has it.
    QString EmptyText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
};

}  // namespace framework
