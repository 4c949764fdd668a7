// Controls and layout of the search panel.
#include "framework/lookup/SearchPanel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace framework {

SearchPanel::SearchPanel(OperatorList operators, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(170);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (const char* op : operators) {
        ComboBox2->addItem(QString::fromUtf8(op));
    }
    Word_Search = new QLineEdit(this);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), this);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), this);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), this);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    fieldsColumn_ = new QVBoxLayout;
    fieldsColumn_->setSpacing(4);
    auto* choices = new QHBoxLayout;
    choices->addWidget(ComboBox1, 2);
    choices->addWidget(ComboBox2, 1);
    wordRow_ = new QHBoxLayout;
    wordRow_->addWidget(Word_Search);
    fieldsColumn_->addLayout(choices);
    fieldsColumn_->addLayout(wordRow_);
    auto* modes = new QVBoxLayout;
    modes->setSpacing(0);
    modes->addWidget(RadioMaiuscula);
    modes->addWidget(RadioMinuscula);
    modes->addWidget(RadioIdentico);
    modes->addStretch();
    layout->addLayout(fieldsColumn_, 1);
    layout->addSpacing(12);
    layout->addLayout(modes);
}

CaseMode SearchPanel::Mode() const {
    if (RadioMaiuscula->isChecked()) {
        return CaseMode::Upper;
    }
    return RadioMinuscula->isChecked() ? CaseMode::Lower : CaseMode::Identical;
}

std::string SearchPanel::FilterLine() const {
    return framework::FilterLine(ComboBox1->currentText().toStdString(), Mode(),
                                 ComboBox2->currentText().toStdString(),
                                 Word_Search->text().toStdString());
}

}  // namespace framework
