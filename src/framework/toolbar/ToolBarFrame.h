// The tool-bar frame every framework window carries at its top: the white strip Panel_ToolBar
// with a 5-pixel spacer, the tool bar holding the buttons left to right, and the bevel line that
// parts it from the work area.
#pragma once

#include <QString>

#include "framework/toolbar/ToolBarButton.h"

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace framework {

class ToolBarFrame {
  public:
    static constexpr int kHeight = 37;
    static constexpr int kDividerWidth = 8;

    // Builds the frame at the top of `windowLayout`; the tool bar is named `toolBarName`, and its
    // first child is a 1-pixel white spacer named `separatorName` unless that is empty.
    ToolBarFrame(QWidget* window, QVBoxLayout* windowLayout, const QString& toolBarName,
                 const QString& separatorName);

    QWidget* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    QWidget* ToolBar;
    QWidget* Bevel_Panel;

    // Adds at the right end of the tool bar.
    ToolBarButton* AddButton(const QString& name, const QString& caption, const QString& hint,
                             Glyph glyph, int width = ToolBarButton::kWidth);
    QWidget* AddDivider(const QString& name);
    QWidget* AddSpacer(const QString& name);

  private:
    QWidget* Add(QWidget* widget);

    QHBoxLayout* buttons_;
};

}  // namespace framework
