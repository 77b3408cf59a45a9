#pragma once

// A checkable icon button with four pictures: normal, checked, and the hover form of each.

#include <QPixmap>
#include <QPushButton>

class StdIconHoverButton : public QPushButton
{
    Q_OBJECT

public:
    explicit StdIconHoverButton(QWidget *parent = nullptr);

    // Stored only; the shown icon changes at the next enter, leave or toggle.
    void setNormalIcon(const QPixmap &pixmap) { m_normal = pixmap; }
    void setCheckedIcon(const QPixmap &pixmap) { m_checked = pixmap; }
    void setIconHover(const QPixmap &pixmap) { m_hover = pixmap; }
    void setCheckedIconHover(const QPixmap &pixmap) { m_checkedHover = pixmap; }

public slots:
    void onToggled(bool checked);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showHoverPicture();

    QPixmap m_normal;
    QPixmap m_checked;
    QPixmap m_hover;
    QPixmap m_checkedHover;
};
