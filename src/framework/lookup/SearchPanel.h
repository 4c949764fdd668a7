// The search panel of the word-search lookups: the column to search, the operator, the search
// word and the case mode, and the filter line they make together.
#pragma once

#include <QStringList>
#include <QWidget>
#include <string>

#include "framework/sql/WordSearch.h"

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace framework {

// The operators, in the order of the current generation and of the second one.
extern const QStringList kOperators;
extern const QStringList kOperators2;

class SearchPanel : public QWidget {
    Q_OBJECT

  public:
    SearchPanel(const QStringList& operators, QWidget* parent);

    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

    CaseMode Mode() const;
    // The filter line for the chosen column, operator, word and case mode.
    std::string FilterLine() const;

    // The row holding the word box, for a generation's own search button.
    QHBoxLayout* WordRow() const { return wordRow_; }
    // The column left of the case modes, for rows of a generation's own below the word.
    QVBoxLayout* FieldsColumn() const { return fieldsColumn_; }

  private:
    QHBoxLayout* wordRow_;
    QVBoxLayout* fieldsColumn_;
};

}  // namespace framework
