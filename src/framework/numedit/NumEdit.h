// TNumEdit: a one-line box for a number. Focused, it holds the plain edit form and lets through
// only keys that keep a number; unfocused, it draws the number with thousands separators. It can
// refuse to give up the focus while its value lies outside [MinValue, MaxValue].
#pragma once

#include <QLineEdit>

namespace framework {

class NumEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit NumEdit(QWidget* parent = nullptr);

    // Horizontal alignment: Qt::AlignLeft, Qt::AlignRight (the default) or Qt::AlignHCenter.
    Qt::Alignment Alignment() const { return alignment() & Qt::AlignHorizontal_Mask; }
    void SetAlignment(Qt::Alignment alignment);
    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);
    bool ShowSeparator() const { return showSeparator_; }
    void SetShowSeparator(bool show);

    // The range the value must lie in when the focus leaves; both 0 switches the check off.
    double MinValue = 0;
    double MaxValue = 0;

    // Always computed from the text; the box's own object name reads as 0.
    double Value() const;
    void SetValue(double value);
    double TextToValue(const QString& text) const;

    // What the box draws while unfocused.
    QString DisplayText() const;
    // True from a real focus gain to the next real focus loss (not a switch to another window
    // or an open context menu).
    bool Editing() const { return editing_; }

  signals:
    // The focus tried to leave with the value out of range. Without a receiver the box beeps.
    void OnOutOfRange(framework::NumEdit* sender);
    // The focus really came in / really left (a value in range).
    void Enter();
    void Exit();
    // Every key press, before the box handles it; the box still handles it afterwards.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool InRange(double value) const;
    bool FitsTheBox(const QString& text) const;
    void SelectAllIfFocused();
    void RewriteText(const QString& text);

    int decimals_ = 2;
    bool showSeparator_ = true;
    bool editing_ = false;
    bool selectAllOnPress_ = false;
};

}  // namespace framework
