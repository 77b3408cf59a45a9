#pragma once

// One entry of the main window's left menu: a checkable, auto-exclusive button drawn by four child labels (an icon
// with a normal and a checked picture, a title, a count badge and a tail picture shown while checked).

#include <QPixmap>
#include <QPushButton>

class QLabel;

class MenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MenuButton(QWidget *parent = nullptr);

    // The labels are placed from the button's size at the moment of these calls, not on later resizes.
    void setTitle(const QString &title);
    void setIcon(const QPixmap &normal, const QPixmap &checked);
    void setNumberPosition(const QRect &rect);
    // 0 hides the badge; above 99 it reads "99+".
    void showNumber(unsigned int count);
    void setTailIcon(const QPixmap &pixmap);

    QLabel *headLabel() const { return m_head; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *numberLabel() const { return m_number; }
    QLabel *tailLabel() const { return m_tail; }

public slots:
    void onToggled(bool checked);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void reapplySheet();

    QPixmap m_normal;
    QPixmap m_checked;
    QLabel *m_head;
    QLabel *m_title;
    QLabel *m_number;
    QLabel *m_tail;
};
