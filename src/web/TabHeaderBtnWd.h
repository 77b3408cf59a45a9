#pragma once

// One header of the site browser's tab strip: the page's icon, its title and a close button. It reports the
// mouse entering and leaving it, a click (release after a left press) and the close button.

#include "config/LanguageNotify.h"

#include <QIcon>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class TabHeaderBtnWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabHeaderBtnWd)

public:
    explicit TabHeaderBtnWd(QWidget *parent = nullptr);

    // An empty title shows the translated "All Sites"; the title "Title" shows "All Sites" as it stands.
    void setTitle(const QString &title);
    void setIcon(const QIcon &icon);
    QString title() const { return m_title; }

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QPushButton *closeButton() const { return m_closeButton; }

    void onLanguageChangedNotify() override;

signals:
    void hover();
    void leave();
    void close();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_titleLabel;
    QLabel *m_iconLabel;
    QPushButton *m_closeButton;
    QString m_title;
    bool m_leftPressed = false;
};
