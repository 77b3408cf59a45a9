#pragma once

// The site browser's tab strip, 38 px high: it paints the strip, lays out the tab headers and the add button, and
// keeps which header is current and which one the mouse is over. Removing a header asks the container to remove
// its page (removeTabWd) before the strip settles its current index.

#include "config/LanguageNotify.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

class QPushButton;
class TabHeaderBtnWd;

class TabHeadBtnContainerWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabHeadBtnContainerWd)

public:
    explicit TabHeadBtnContainerWd(QWidget *parent = nullptr);

    // Appends a header, makes it current and returns its index.
    int addNewTab(const QString &title);
    // Returns `index`, or -1 when there is no such header.
    int removeTab(int index);
    void setCurrentIndex(int index, bool sendSinal);
    void setCurrentIndex(int index) { setCurrentIndex(index, true); }
    void currentHover(int index);
    void setTabTitle(int index, const QString &title);
    void setTabIcon(int index, const QIcon &icon);
    TabHeaderBtnWd *getHeaderBtn(int index) const;
    void resizeAllBtns();

    int currentIndex() const { return m_currentIndex; }
    int hoverIndex() const { return m_hoverIndex; }
    int count() const { return m_headers.size(); }
    QPushButton *addButton() const { return m_addButton; }

    void onLanguageChangedNotify() override;

signals:
    void currentIndexChanged(int index);
    void removeTabWd(int index);
    void newTab();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onTabBtnClose();
    void onTabBtnLeave();
    void onTabBtnHover();
    void onTabBtnClicked();

private:
    int indexOfSender() const;
    void retranslate();

    QPushButton *m_addButton;
    int m_currentIndex = -1;
    int m_hoverIndex = -1;
    QList<TabHeaderBtnWd *> m_headers;
};
