#pragma once

// The site browser's tab container: page widgets in tab order under a painted tab strip, exactly one of them
// shown. It never deletes a page: a removed page goes to the listeners of tabWdClosed, which decide when it dies.

#include <QIcon>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWidget>

class TabHeadBtnContainerWd;

class TabWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabWidget)

public:
    explicit TabWidget(QWidget *parent = nullptr);

    QWidget *currentWidget() const;
    QWidget *getTabWidget(int index) const;
    QWidget *getLastTabWidget() const;
    int getTabWidgetIndex(QWidget *wd) const;
    // Pages ever added; never goes down.
    int getTabAddIndex() const { return m_tabsAdded; }
    int count() const { return m_pages.size(); }
    int currentIndex() const { return m_currentIndex; }
    TabHeadBtnContainerWd *head() const { return m_head; }

public slots:
    void addNewTab(QWidget *wd);
    void addNewTab(const QString &title, QWidget *wd);
    void removeTab(int index);
    // Removes every page; the emptied container does not ask for a new tab.
    void removeAllTab();
    // An index outside the list hides every page.
    void setCurrentTab(int index);
    void setCurrentTabWd(QWidget *wd);
    void setTabTitle(int index, const QString &title);
    void setTabTitle(QWidget *wd, const QString &title);
    void setTabIcon(int index, const QIcon &icon);
    void setTabIcon(QWidget *wd, const QIcon &icon);

signals:
    void newTab();
    void tabWidgetIsEmpty();
    void currentWidgetChanged(int index);
    void tabWdClosed(QWidget *wd);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect pageRect() const;

    QList<QWidget *> m_pages;
    TabHeadBtnContainerWd *m_head;
    int m_currentIndex = -1;
    QMutex m_switchLock;
    bool m_closingAll = false;
    int m_tabsAdded = 0;
};
