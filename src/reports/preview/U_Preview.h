// TF_Preview: the on-screen preview of a report. The caller creates it, hands it the report
// through Execute (modal) and releases it afterwards; the report stays the caller's. Adds to the
// viewer the navigation bar, the page box, the zoom list, printing, keys and a context menu.
#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QToolButton;

namespace framework {
class NumEdit;
class ToolBarButton;
}  // namespace framework

namespace reports {

class Report;
class ReportViewer;

class TF_Preview : public QDialog {
    Q_OBJECT
  public:
    explicit TF_Preview(QWidget* owner = nullptr);
    ~TF_Preview() override;

    // Binds the report to the viewer and shows the window modally until it closes.
    void Execute(Report& Report);

    QWidget* ToolBar1;
    framework::ToolBarButton* B_Sair;
    framework::ToolBarButton* B_Imprime;
    QGroupBox* Panel2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    framework::NumEdit* NumEdit1;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QGroupBox* Panel3;
    QComboBox* AdrockComboBox1;
    ReportViewer* ppViewer1;
    QLabel* L_Status;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* Sair1;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    void NumEdit1Enter();
    void NumEdit1Exit();
    void NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void AdrockComboBox1Change();
    void ppViewer1PageChange();
    void ppViewer1StatusChange();

    // True once the report was generated into the viewer during this showing.
    bool Executed = false;
};

// The preview while it is shown; cleared when it is destroyed.
extern TF_Preview* F_Preview;

// Previews `report` in a new TF_Preview, released when it closes.
void PreviewReport(Report& report);

}  // namespace reports
