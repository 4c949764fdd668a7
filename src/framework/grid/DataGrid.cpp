// The data grid's coupling to its query's current row, its title clicks and column stepping.
#include "framework/grid/DataGrid.h"

#include <QHeaderView>

#include "framework/core/Guard.h"

namespace framework {

DataGrid::DataGrid(db::Query& query, QWidget* parent, DatasetModel* model)
    : GridView(parent), model_(model ? model : new DatasetModel(query, this)) {
    model_->setParent(this);
    setModel(model_);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    QFont titleFont = horizontalHeader()->font();
    titleFont.setBold(true);
    horizontalHeader()->setFont(titleFont);
    GuardedConnect(horizontalHeader(), &QHeaderView::sectionClicked, this,
                   [this](int column) { emit TitleClick(column); });
    GuardedConnect(
        selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current, const QModelIndex&) { CurrentRowChanged(current); });
}

void DataGrid::Refresh() {
    // A first screenful of rows, so that the columns take the width of what they show.
    constexpr int kFirstScreen = 64;
    db::Query& query = DataSet();
    if (query.Active() && query.FetchedCount() < kFirstScreen) {
        query.FetchMore(kFirstScreen - query.FetchedCount());
    }
    model_->Reset();
    resizeColumnsToContents();
    ShowCurrentRow();
}

void DataGrid::OpenDataSet() {
    try {
        DataSet().Open();
    } catch (...) {
        Refresh();
        throw;
    }
    Refresh();
}

void DataGrid::ShowCurrentRow() {
    model_->SyncRows();
    const db::Query& query = DataSet();
    const int row = query.RecNo() - 1;
    if (row < 0 || model_->columnCount() == 0) {
        return;
    }
    following_ = true;
    const int column = std::max(currentIndex().column(), 0);
    setCurrentIndex(model_->index(row, std::min(column, model_->columnCount() - 1)));
    following_ = false;
}

void DataGrid::CurrentRowChanged(const QModelIndex& current) {
    db::Query& query = DataSet();
    if (!following_ && current.isValid() && query.Active() && query.RecNo() != current.row() + 1) {
        query.SetRecNo(current.row() + 1);
    }
}

int DataGrid::SelectedIndex() const {
    return currentIndex().column();
}

void DataGrid::SelectNextColumn() {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return;
    }
    // Hidden columns are skipped, as the grid does not show them.
    const int count = model_->columnCount();
    int column = current.column();
    for (int step = 0; step < count; ++step) {
        column = (column + 1) % count;
        if (!isColumnHidden(column)) {
            break;
        }
    }
    setCurrentIndex(model_->index(current.row(), column));
}

}  // namespace framework
