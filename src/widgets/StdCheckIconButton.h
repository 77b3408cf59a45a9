#pragma once

// A checkable button that shows a check-box picture at its left and its text after it; the picture and the text
// size follow the button's height.

#include <QPixmap>
#include <QPushButton>

class QLabel;

class StdCheckIconButton : public QPushButton
{
    Q_OBJECT

public:
    explicit StdCheckIconButton(QWidget *parent = nullptr);

    QLabel *checkLabel() const { return m_checkLabel; }

public slots:
    // Puts the class default in front of a sheet that lacks it and the size block for the current height at its
    // end; an older size block is replaced, so re-applying the sheet never makes it grow.
    void setStyleSheet(const QString &sheet);
    void onToggled(bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_height = 30;
    QPixmap m_unchecked;
    QPixmap m_checked;
    QLabel *m_checkLabel;
};
