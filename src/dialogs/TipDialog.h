#pragma once

// The layout the small popup questions share (closing the main window, a nearly full disk): a frameless popup that
// moves by its body, a plain panel with a close cross at its top-left corner, the question, a "Don't show this
// again" box and a row of buttons at the bottom. A subclass fills the panel's layout between its constructor and
// finishLayout(). GUI thread only.

#include "dialogs/BaseDialog.h"

class QCheckBox;
class QFrame;
class QPushButton;
class QVBoxLayout;

class TipDialog : public BaseDialog
{
    Q_OBJECT

protected:
    // A popup whose panel is `size` with the given background colour, and whose panel layout keeps `bottomMargin`
    // free below the last row.
    TipDialog(QWidget *parent, const QSize &size, const QString &background, int bottomMargin);

    // The panel's column, top to bottom.
    QVBoxLayout *panelLayout() const { return m_panelLayout; }
    // The "Don't show this again" box, in the check box look of these dialogs at `fontSize` pixels.
    QCheckBox *makeNeverShowBox(const QString &text, int fontSize, QWidget *parent);
    // The borderless frame that holds the button row, at most `maximumHeight` high.
    QFrame *makeButtonFrame(int maximumHeight);
    // The style of a check box of these dialogs at `fontSize` pixels.
    static QString checkBoxSheet(int fontSize);
    // The blue button of the main answer; `shape` holds its corner, font and opacity declarations.
    static QString blueButtonSheet(const QString &shape);
    // Sizes the dialog to its panel, rounds its corners and puts the close cross on top; the last step of a
    // subclass's constructor.
    void finishLayout();

    QPushButton *m_closeBtn;

private:
    QVBoxLayout *m_panelLayout;
};
