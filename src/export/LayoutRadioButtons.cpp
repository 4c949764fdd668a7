// The layout choice's buttons, named as the screens' definitions name them.
#include "export/LayoutRadioButtons.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <utility>

namespace exporter {

LayoutRadioButtons MakeLayoutRadioButtons(QWidget* parent, int left, int top, int width, int step) {
    LayoutRadioButtons buttons{new QRadioButton(QStringLiteral("Torvanel ERP"), parent),
                               new QRadioButton(QString::fromUtf8("203 Posições"), parent),
                               new QRadioButton(QString::fromUtf8("127 Posições"), parent),
                               new QButtonGroup(parent)};
    int x = left;
    for (const auto& [button, name] :
         {std::pair{buttons.torvanel, "RB_LeiauteTorvanel"},
          std::pair{buttons.p203, "RB_Leiaute203"}, std::pair{buttons.p127, "RB_Leiaute127"}}) {
        button->setObjectName(QString::fromUtf8(name));
        button->setGeometry(x, top, width, 20);
        buttons.group->addButton(button);
        x += step;
    }
    return buttons;
}

}  // namespace exporter
