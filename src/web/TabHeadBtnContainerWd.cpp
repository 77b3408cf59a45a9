/*
 * Lays out a row of header widgets and an add button, paints the strip's background, separators
 * and highlights, and keeps the current and hover indexes in step with the header list. Each
 * header reports hover, leave, click and close through signals, and the slots turn the sender back
 * into its list index. Adding a header makes it current and emits currentIndexChanged. Removing
 * one emits removeTabWd before the current index is settled, and the header widget is hidden and
 * deleted later. resizeAllBtns recomputes every geometry after each add, remove and resize.
 */
#include "web/TabHeadBtnContainerWd.h"

#include "web/TabHeaderBtnWd.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

namespace
{
// Width of every header while all of them fit; past that, headers share the room evenly.
const int kFullTabWidth = 125;
// Room the add button takes right of the headers.
const int kAddButtonRoom = 38;
const int kFirstTabX = 8;
const int kHeaderTop = 2;
const int kHighlightRadius = 6;
const int kHeaderDeleteDelayMs = 200;

// The current or hovered header: a rounded box whose foot widens by 6 px on each side at the strip's bottom, so
// the current tab flows into the page's toolbar beneath it.
void paintHighlight(QPainter &painter, const QRect &header, const QColor &color)
{
    // QRect right() and bottom() are inclusive (left + width - 1), hence the +1 when the width is
    // rebuilt below.
    const int x1 = header.left();
    const int x2 = header.right();
    const int y1 = header.top();
    const int y2 = header.bottom();
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawRoundedRect(QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1), kHighlightRadius, kHighlightRadius);
    QPolygon foot;
    // Trapezoid starting 5 px above the bottom and flaring 6 px out on each side down to the row
    // just below the header.
    foot << QPoint(x1, y2 - 5) << QPoint(x1 - 6, y2 + 1) << QPoint(x2 + 6, y2 + 1) << QPoint(x2, y2 - 5)
         << QPoint(x1, y2 - 5);
    painter.drawPolygon(foot);
}
} // namespace

TabHeadBtnContainerWd::TabHeadBtnContainerWd(QWidget *parent)
    : QWidget(parent)
    , m_addButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("TabHeadBtnContainerWd"));
    // Only a starting size: the owning TabWidget sets the real geometry.
    resize(400, 38);
    setContextMenuPolicy(Qt::NoContextMenu);
    setStyleSheet(QString());

    m_addButton->setObjectName(QStringLiteral("addButton"));
    // Only x is changed later by resizeAllBtns; y stays 9.
    m_addButton->setGeometry(340, 9, 20, 20);
    m_addButton->setCursor(Qt::PointingHandCursor);
    m_addButton->setFocusPolicy(Qt::NoFocus);
    m_addButton->setIcon(QIcon(QStringLiteral(":/image/sites_tabs_add@2x.png")));
    m_addButton->setIconSize(QSize(12, 12));
    // The strip does not add a tab itself; it only forwards the click as newTab.
    connect(m_addButton, &QPushButton::clicked, this, &TabHeadBtnContainerWd::newTab);
    retranslate();
}

void TabHeadBtnContainerWd::retranslate()
{
    // The translated text is HTML-escaped so that markup characters in a translation show as text
    // inside the rich-text tooltip.
    m_addButton->setToolTip(QStringLiteral("<html><head/><body><p><span style=\" font-family:'Open Sans','Arial'; "
                                           "font-size:8pt; color:#333333;\">%1</span></p></body></html>")
                                .arg(tr("Open a new tab").toHtmlEscaped()));
}

void TabHeadBtnContainerWd::onLanguageChangedNotify()
{
    retranslate();
}

int TabHeadBtnContainerWd::addNewTab(const QString &title)
{
    auto *header = new TabHeaderBtnWd(this);
    header->setTitle(title);
    header->show();
    // The slots find the header through sender(), so it must be in m_headers; it is appended
    // below, before any of its events can be delivered.
    connect(header, &TabHeaderBtnWd::close, this, &TabHeadBtnContainerWd::onTabBtnClose);
    connect(header, &TabHeaderBtnWd::leave, this, &TabHeadBtnContainerWd::onTabBtnLeave);
    connect(header, &TabHeaderBtnWd::hover, this, &TabHeadBtnContainerWd::onTabBtnHover);
    connect(header, &TabHeaderBtnWd::clicked, this, &TabHeadBtnContainerWd::onTabBtnClicked);
    m_headers.append(header);
    const int index = m_headers.size() - 1;
    // Set before the signal so that listeners reading currentIndex() already see the new header.
    m_currentIndex = index;
    update();
    // Emitted before layout: listeners get the index while the new header has no final geometry
    // yet.
    emit currentIndexChanged(index);
    resizeAllBtns();
    return index;
}

int TabHeadBtnContainerWd::removeTab(int index)
{
    // Also rejects a null entry.
    if (index < 0 || index >= m_headers.size() || !m_headers.at(index)) {
        return -1;
    }
    // Taken before removeTabWd is emitted, so listeners already see the reduced count().
    TabHeaderBtnWd *header = m_headers.takeAt(index);
    // A tab left of the current one went: the same tab stays current.
    if (index < m_currentIndex) {
        // Example: headers 0..3 with 2 current; removing 0 makes 1 current, which is the same
        // header as before.
        --m_currentIndex;
    }
    // The container removes its page now; its listeners may add a tab (and make it current) before this returns.
    emit removeTabWd(index);
    // Removing the current last header: 3 headers with 2 current, remove 2, and 1 becomes current;
    // removing the only header leaves -1.
    if (m_currentIndex >= m_headers.size()) {
        m_currentIndex = m_headers.size() - 1;
    }
    // With no headers left the index is -1 and no currentIndexChanged goes out.
    if (m_currentIndex >= 0 && m_currentIndex < m_headers.size()) {
        update();
        emit currentIndexChanged(m_currentIndex);
    }
    header->hide();
    // Deletion waits for the timer and then the event loop, so the header that sent the close is
    // still alive while that signal chain returns.
    QTimer::singleShot(kHeaderDeleteDelayMs, header, &QObject::deleteLater);
    resizeAllBtns();
    return index;
}

// With sendSinal false the strip follows the page switch without re-emitting;
// TabWidget::setCurrentTab relies on this to avoid a signal loop.
void TabHeadBtnContainerWd::setCurrentIndex(int index, bool sendSinal)
{
    // Out-of-range indexes leave the current header unchanged.
    if (index < 0 || index >= m_headers.size()) {
        return;
    }
    m_currentIndex = index;
    update();
    if (sendSinal) {
        emit currentIndexChanged(index);
    }
}

void TabHeadBtnContainerWd::currentHover(int index)
{
    // Only the upper bound is checked; a negative index reaches m_hoverIndex, and getHeaderBtn
    // then finds no header, so nothing is highlighted.
    if (index < m_headers.size()) {
        m_hoverIndex = index;
        update();
    }
}

void TabHeadBtnContainerWd::setTabTitle(int index, const QString &title)
{
    if (TabHeaderBtnWd *header = getHeaderBtn(index)) {
        header->setTitle(title);
    }
}

void TabHeadBtnContainerWd::setTabIcon(int index, const QIcon &icon)
{
    if (TabHeaderBtnWd *header = getHeaderBtn(index)) {
        header->setIcon(icon);
    }
}

TabHeaderBtnWd *TabHeadBtnContainerWd::getHeaderBtn(int index) const
{
    // Null for any index out of range, which lets paintEvent pass -1 straight in.
    return index >= 0 && index < m_headers.size() ? m_headers.at(index) : nullptr;
}

void TabHeadBtnContainerWd::resizeAllBtns()
{
    const int stripWidth = width();
    const int n = m_headers.size();
    // Example: width 661 leaves 623; 4 headers need 500, so full; 6 need 750, so each gets 623 / 6
    // = 103.
    const bool full = n == 0 || stripWidth - kAddButtonRoom >= n * kFullTabWidth;
    // qMax keeps the width at least 1 when the strip is narrower than the add button's room.
    const int w = full ? kFullTabWidth : qMax(1, (stripWidth - kAddButtonRoom) / n);
    for (int i = 0; i < n; ++i) {
        // Neighbours share one pixel column: each header begins on the previous one's right edge.
        m_headers.at(i)->setGeometry(kFirstTabX + i * (w - 1), kHeaderTop, w, height() - 2 * kHeaderTop);
    }
    // With no headers the add button sits at x = 20.
    int addX = 20;
    if (n > 0) {
        // Full: 20 + 124 * n, e.g. 268 for n = 2, just right of the last header ending at 256;
        // compressed: pinned to the strip's right end.
        addX = full ? 20 + (kFullTabWidth - 1) * n : stripWidth - kAddButtonRoom;
    }
    m_addButton->move(addX, m_addButton->y());
    // Separators and highlights are drawn from header geometry, so they must repaint.
    update();
}

void TabHeadBtnContainerWd::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(QStringLiteral("#eaeaec")));

    // Faint separator (alpha 25 of 255) on each header's right edge, inset 6 px at top and bottom.
    painter.setPen(QColor(0, 0, 0, 25));
    for (const TabHeaderBtnWd *header : qAsConst(m_headers)) {
        const QRect r = header->geometry();
        painter.drawLine(r.right(), r.top() + 6, r.right(), r.bottom() - 6);
    }
    // Hover is painted before current, so the current highlight wins when both are on the same
    // header; the header children draw over both.
    if (TabHeaderBtnWd *hovered = getHeaderBtn(m_hoverIndex)) {
        paintHighlight(painter, hovered->geometry(), QColor(QStringLiteral("#f4f5f6")));
    }
    if (TabHeaderBtnWd *current = getHeaderBtn(m_currentIndex)) {
        paintHighlight(painter, current->geometry(), QColor(QStringLiteral("#fff")));
    }
}

void TabHeadBtnContainerWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    resizeAllBtns();
}

int TabHeadBtnContainerWd::indexOfSender() const
{
    // -1 when the sender is not a header in the list, e.g. one already taken out by removeTab.
    return m_headers.indexOf(qobject_cast<TabHeaderBtnWd *>(sender()));
}

void TabHeadBtnContainerWd::onTabBtnClose()
{
    // A -1 from indexOfSender is turned away by removeTab's range check.
    removeTab(indexOfSender());
}

void TabHeadBtnContainerWd::onTabBtnLeave()
{
    m_hoverIndex = -1;
    update();
}

void TabHeadBtnContainerWd::onTabBtnHover()
{
    const int index = indexOfSender();
    // A -1 index passes this check, which clears the hover.
    if (index < m_headers.size()) {
        m_hoverIndex = index;
        update();
    }
}

void TabHeadBtnContainerWd::onTabBtnClicked()
{
    const int index = indexOfSender();
    // A click from a header no longer in the list is ignored.
    if (index >= 0 && index < m_headers.size()) {
        m_currentIndex = index;
        update();
        emit currentIndexChanged(index);
    }
}
