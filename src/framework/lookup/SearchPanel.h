// The search panel of the word-search lookups: the column to search, the operator, the search
// word and the case mode, and the filter line they make together.
#pragma once

#include <QWidget>
#include <array>
#include <span>
#include <string>

#include "framework/sql/WordSearch.h"

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace framework {

// The operators, in the order of the current generation and of the second one. Constant data:
// the dialogs are built by the module's start-up, inside the library's load, before any
// dynamically initialised object of another file could be relied on.
using OperatorList = std::span<const char* const>;
inline constexpr std::array<const char*, 9> kOperators = {
    "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
inline constexpr std::array<const char*, 9> kOperators2 = {
    "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};

class SearchPanel : public QWidget {
    Q_OBJECT

  public:
    SearchPanel(OperatorList operators, QWidget* parent);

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
