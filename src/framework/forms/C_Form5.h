// TF_Single_Form5: the base of every single-purpose screen. Adds the "&Sair" button with its Esc
// menu item, Enter as Tab, and the screen's life-cycle hooks, which run under the event guard.
// A derived screen overriding FormCreate, FormShow or FormDestroy calls the base first.
#pragma once

#include <QMenu>
#include <memory>

#include "framework/core/Guard.h"
#include "framework/forms/C_Global_Form5.h"

namespace framework {

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

  public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    ToolBarButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    // Runs FormCreate once. CreateForm does it right after construction; a screen made otherwise
    // runs it before it is first shown.
    void RunCreate();
    // Runs FormDestroy and deletes the screen (what a FormPtr does when it lets go).
    void Release();

    // An item of PopupMenu3 standing for a tool-bar button: same caption, `shortcut`, and a click
    // on the button when chosen; it is enabled and shown with the button.
    QAction* AddMenuItem(ToolBarButton* button, const QString& name, const QKeySequence& shortcut);

  protected:
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();
    // The close query: clearing CanClose keeps the screen open.
    virtual void FormCloseQuery(bool& CanClose);
    // Sees every key before the focused control; true swallows it. Handles Enter (see .cpp).
    virtual bool FormKeyPress(QKeyEvent& Key);

    void B_SairClick();
    void Sair1Click();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    bool created_ = false;
};

// Owning pointer to a screen: letting go runs the screen's FormDestroy, then deletes it.
struct FormReleaser {
    void operator()(TF_Single_Form5* form) const { form->Release(); }
};
template <typename Form>
using FormPtr = std::unique_ptr<Form, FormReleaser>;

// Creates a screen and runs its FormCreate, as the platform did once a form was loaded.
template <typename Form, typename... Args>
FormPtr<Form> CreateForm(Args&&... args) {
    FormPtr<Form> form(new Form(std::forward<Args>(args)...));
    form->RunCreate();
    return form;
}

}  // namespace framework
