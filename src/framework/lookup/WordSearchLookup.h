// The single-pick lookup with a word search, as the current and the second generation share it:
// the caller's SELECT wrapped with the filter and ordering markers, the column list filled from
// the result, the search filter written from the search panel, and title-click ordering.
#pragma once

#include "framework/lookup/LookupDialog.h"
#include "framework/lookup/SearchPanel.h"
#include "framework/lookup/pgStyle.h"

namespace framework {

class WordSearchLookup : public LookupDialog {
    Q_OBJECT

  public:
    SearchPanel* Panel1;
    DataGrid* DBGrid1;

  protected:
    WordSearchLookup(QWidget* parent, const QString& name, const QString& searchCaption,
                     OperatorList operators);

    // Wraps `SQL`, opens it, prepares the search panel for `Style`, shows the dialog modally and
    // returns field `ResultField` (1-based) of the accepted row, or Null.
    db::Variant OpenList(const std::string& SQL, int ResultField, int DefaultField,
                         int DefaultOperator, pgStyle Style, const std::string& OrderField);

    // Shows or hides the generation's search button and Panel1, and enables Pesquisar1.
    virtual void ShowSearch(bool show) = 0;
    // Whether a ROWID column stays out of the grid and the column list.
    virtual bool HidesRowId() const = 0;

    // Filters the list by the search panel: the new filter replaces the old one; the ordering
    // stays. The grid shows the result, or nothing when the database refused the filter.
    void RunSearch();
    void DBGrid1TitleClick(int column);
    void QueryAfterOpen();
};

}  // namespace framework
