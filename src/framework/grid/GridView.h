// GridView: the table view every grid of the screens is, with what the grid shows of its own: a
// grid without rows says so (kGridNoData) under its headings.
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
};

}  // namespace framework
