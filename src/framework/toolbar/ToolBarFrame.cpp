// Widgets and layout of the tool-bar frame.
#include "framework/toolbar/ToolBarFrame.h"

#include <algorithm>

#include <QBoxLayout>
#include <QKeySequence>
#include <QPainter>

namespace framework {
namespace {

QWidget* WhitePanel(const QString& name, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    return panel;
}

// The bevel drawn as a bottom line: an etched shadow and highlight pair.
class BevelLine : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int y = height() - 2;
        p.setPen(QColor(160, 160, 160));
        p.drawLine(0, y, width(), y);
        p.setPen(Qt::white);
        p.drawLine(0, y + 1, width(), y + 1);
    }
};

// A divider between button groups: space with a faint etched upright line in its middle.
class Divider : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int x = width() / 2 - 1;
        p.setPen(QColor(200, 200, 200));
        p.drawLine(x, 3, x, height() - 4);
        p.setPen(Qt::white);
        p.drawLine(x + 1, 3, x + 1, height() - 4);
    }
};

}  // namespace

ToolBarFrame::ToolBarFrame(QWidget* window, QVBoxLayout* windowLayout, const QString& toolBarName,
                           const QString& separatorName) {
    Panel_ToolBar = WhitePanel(QStringLiteral("Panel_ToolBar"), window);
    Panel_ToolBar->setFixedHeight(kHeight);
    auto* strip = new QVBoxLayout(Panel_ToolBar);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);

    Panel_TopToolBar = WhitePanel(QStringLiteral("Panel_TopToolBar"), Panel_ToolBar);
    Panel_TopToolBar->setFixedHeight(5);
    ToolBar = WhitePanel(toolBarName, Panel_ToolBar);
    ToolBar->setFixedHeight(ToolBarButton::kHeight + 3);
    buttons_ = new QHBoxLayout(ToolBar);
    buttons_->setContentsMargins(0, 0, 0, 0);
    buttons_->setSpacing(0);
    buttons_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Bevel_Panel = new BevelLine(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFixedHeight(3);

    strip->addWidget(Panel_TopToolBar);
    strip->addWidget(ToolBar);
    strip->addStretch();
    strip->addWidget(Bevel_Panel);
    windowLayout->insertWidget(0, Panel_ToolBar);

    if (!separatorName.isEmpty()) {
        AddSpacer(separatorName);
    }
}

QWidget* ToolBarFrame::Add(QWidget* widget) {
    buttons_->addWidget(widget);
    return widget;
}

ToolBarButton* ToolBarFrame::AddButton(const QString& name, const QString& caption,
                                       const QString& hint, Glyph glyph, int width) {
    // Two captions with one accelerator letter would make Qt fire neither: the first button
    // on the bar keeps the Alt key, a later one only shows its underline.
    const QKeySequence accelerator = QKeySequence::mnemonic(caption);
    const bool taken =
        !accelerator.isEmpty() &&
        std::ranges::any_of(
            ToolBar->findChildren<ToolBarButton*>(Qt::FindDirectChildrenOnly),
            [&](const ToolBarButton* earlier) { return earlier->shortcut() == accelerator; });
    auto* button = new ToolBarButton(name, caption, hint, glyph, ToolBar,
                                     QSize(width, ToolBarButton::kHeight));
    if (taken) {
        button->setShortcut(QKeySequence());
    }
    Add(button);
    return button;
}

QWidget* ToolBarFrame::AddDivider(const QString& name) {
    auto* divider = new Divider(ToolBar);
    divider->setObjectName(name);
    divider->setFixedSize(kDividerWidth, ToolBarButton::kHeight);
    return Add(divider);
}

QWidget* ToolBarFrame::AddSpacer(const QString& name) {
    QWidget* spacer = WhitePanel(name, ToolBar);
    spacer->setFixedSize(1, ToolBarButton::kHeight);
    return Add(spacer);
}

}  // namespace framework
