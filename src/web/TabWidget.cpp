/*
 * Keeps page widgets in m_pages in the same order as the strip's headers and lets the strip's
 * signals drive them: currentIndexChanged shows one page, removeTabWd takes a page out, and newTab
 * is forwarded. A page is appended before its header is added, so the strip's currentIndexChanged
 * already finds it. Every page fills the area below the strip.
 */
#include "web/TabWidget.h"

#include "web/TabHeadBtnContainerWd.h"

#include <QMutexLocker>
#include <QResizeEvent>

namespace
{
// Applied to descendants by object name: the headers' close buttons, the add button and the title
// labels. Qt reads eight-digit colours as alpha first, so 00 leaves those states transparent.
const char kStyleSheet[] = "QPushButton#tabCloseBtn { border-radius: 10px; background: #00cfcfd4; }"
                           "QPushButton#tabCloseBtn:pressed { border: 1px solid #00ffffff; border-width: 1px; }"
                           "QPushButton#tabCloseBtn:hover { background: #cfcfd4; padding-top: 1px; }"
                           "QPushButton#addButton { border-radius: 10px; }"
                           "QPushButton#addButton:pressed { border: 2px solid #00ffffff; border-width: 1px; }"
                           "QPushButton#addButton:hover { background: #cfcfd4; }"
                           "QLabel#tabtitleLab { color: #4f4f4f; font-size: 12px; }";
} // namespace

TabWidget::TabWidget(QWidget *parent)
    : QWidget(parent)
    , m_head(new TabHeadBtnContainerWd(this))
{
    setObjectName(QStringLiteral("TabWidget"));
    resize(662, 510);
    setWindowTitle(QString());
    setStyleSheet(QString::fromLatin1(kStyleSheet));
    m_head->setObjectName(QStringLiteral("headContainerWd"));
    // resizeEvent later stretches the strip to the full width.
    m_head->setGeometry(0, 0, 661, 38);

    // setCurrentTab answers with setCurrentIndex(index, false), so this connection does not loop.
    connect(m_head, &TabHeadBtnContainerWd::currentIndexChanged, this, &TabWidget::setCurrentTab);
    connect(m_head, &TabHeadBtnContainerWd::removeTabWd, this, &TabWidget::removeTab);
    connect(m_head, &TabHeadBtnContainerWd::newTab, this, &TabWidget::newTab);
}

QRect TabWidget::pageRect() const
{
    // From the row below the strip to the bottom-right corner.
    return QRect(QPoint(0, m_head->geometry().bottom() + 1), rect().bottomRight());
}

void TabWidget::addNewTab(QWidget *wd)
{
    addNewTab(QString(), wd);
}

void TabWidget::addNewTab(const QString &title, QWidget *wd)
{
    if (!wd) {
        return;
    }
    ++m_tabsAdded;
    // Reparented and listed before the header is added, because adding the header calls
    // setCurrentTab, which walks m_pages.
    wd->setParent(this);
    m_pages.append(wd);
    // The strip selects the new header at once, and with it this page.
    m_head->addNewTab(title);
    wd->setGeometry(pageRect());
    update();
}

void TabWidget::removeTab(int index)
{
    if (index < 0 || index >= m_pages.size()) {
        return;
    }
    // The index matches the strip's, since the strip emits removeTabWd with the index of the
    // header it just took out.
    QWidget *page = m_pages.takeAt(index);
    // A removed page waits hidden for its owner to destroy it.
    page->hide();
    if (!m_pages.isEmpty()) {
        emit tabWdClosed(page);
        return;
    }
    // During removeAllTab, emptying the container stays silent.
    if (!m_closingAll) {
        emit tabWidgetIsEmpty();
    }
    // Sent after tabWidgetIsEmpty, so that signal's listeners still find the page undeleted.
    emit tabWdClosed(page);
}

void TabWidget::removeAllTab()
{
    m_closingAll = true;
    // Through the strip, so that headers and pages stay in step.
    while (m_head->count() > 0) {
        m_head->removeTab(m_head->count() - 1);
    }
}

void TabWidget::setCurrentTab(int index)
{
    {
        // The signal is emitted after the lock is released, so a listener calling back into this
        // slot does not block on the non-recursive mutex.
        QMutexLocker locker(&m_switchLock);
        m_currentIndex = index;
        for (int i = 0; i < m_pages.size(); ++i) {
            m_pages.at(i)->setVisible(i == index);
        }
        // false keeps the strip from emitting currentIndexChanged back to this slot.
        m_head->setCurrentIndex(index, false);
    }
    emit currentWidgetChanged(index);
}

void TabWidget::setCurrentTabWd(QWidget *wd)
{
    // A page that is not listed gives -1, which hides every page while m_currentIndex and the
    // emitted index keep their old value.
    const int index = m_pages.indexOf(wd);
    for (int i = 0; i < m_pages.size(); ++i) {
        m_pages.at(i)->setVisible(i == index);
    }
    if (index >= 0) {
        m_currentIndex = index;
        m_head->setCurrentIndex(index, false);
    }
    emit currentWidgetChanged(m_currentIndex);
}

void TabWidget::setTabTitle(int index, const QString &title)
{
    m_head->setTabTitle(index, title);
}

void TabWidget::setTabTitle(QWidget *wd, const QString &title)
{
    m_head->setTabTitle(getTabWidgetIndex(wd), title);
}

void TabWidget::setTabIcon(int index, const QIcon &icon)
{
    m_head->setTabIcon(index, icon);
}

void TabWidget::setTabIcon(QWidget *wd, const QIcon &icon)
{
    m_head->setTabIcon(getTabWidgetIndex(wd), icon);
}

QWidget *TabWidget::currentWidget() const
{
    return getTabWidget(m_currentIndex);
}

QWidget *TabWidget::getTabWidget(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

QWidget *TabWidget::getLastTabWidget() const
{
    return m_pages.isEmpty() ? nullptr : m_pages.last();
}

int TabWidget::getTabWidgetIndex(QWidget *wd) const
{
    return m_pages.indexOf(wd);
}

void TabWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The strip keeps its height and takes the full width.
    m_head->setGeometry(0, 0, width(), m_head->height());
    const QRect area = pageRect();
    for (QWidget *page : qAsConst(m_pages)) {
        page->setGeometry(area);
    }
}
