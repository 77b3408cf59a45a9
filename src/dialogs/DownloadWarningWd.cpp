/*
 * Builds a blue strip that holds a word-wrapped label and a 28 px close button in a grid, and
 * gives the strip a fixed height derived from the text. setText runs from the constructor, on
 * every resize and on every language change. It calls resetHeight before setting the text. A
 * height change from setFixedHeight can cause another resize, and m_settingText stops that from
 * re-entering setText. The close button only hides the banner.
 */
#include "dialogs/DownloadWarningWd.h"

#include "config/LinkTranslatorManage.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace
{
// These mirror the grid: 28 px left and right margins, the 10 px spacer column and the 28 px
// button. Change them together with the layout.
constexpr int kSideMargins = 28 + 28;
constexpr int kGap = 10;
constexpr int kButton = 28;
} // namespace

DownloadWarningWd::DownloadWarningWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DownloadWarningWdClass"));
    resize(998, 52);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumHeight(52);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("widget"));
    strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    strip->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(strip);
    auto *grid = new QGridLayout(strip);
    grid->setSpacing(0);
    grid->setContentsMargins(28, 0, 28, 0);
    // Empty rows 0 and 2 put 9 px above and below the text row.
    grid->addItem(new QSpacerItem(20, 9), 0, 0);
    m_label = new QLabel(strip);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_label->setStyleSheet(QStringLiteral("font-weight:460;\ncolor:white;\n"));
    m_label->setWordWrap(true);
    grid->addWidget(m_label, 1, 0);
    grid->addItem(new QSpacerItem(10, 20), 1, 1);
    m_closeBtn = new QPushButton(strip);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(28, 28);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border:0px;"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/close-56x56.png")));
    m_closeBtn->setIconSize(QSize(28, 28));
    grid->addWidget(m_closeBtn, 1, 2);
    grid->addItem(new QSpacerItem(20, 9), 2, 0);

    strip->setStyleSheet(QStringLiteral("background:%1").arg(QStringLiteral("rgba(28, 141, 252, 1)")));
    connect(m_closeBtn, &QPushButton::clicked, this, &QWidget::hide);
    setText();
}

void DownloadWarningWd::setText()
{
    // Set only while setText runs, so a resize caused by resetHeight returns here at once.
    if (m_settingText) {
        return;
    }
    m_settingText = true;
    resetHeight();
    m_label->setText(
        tr("For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by "
           "YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum "
           "number of Max download tasks(e.g., 3 or fewer)."));
    m_settingText = false;
}

void DownloadWarningWd::resetHeight()
{
    // For these languages the height is a fixed 78 px instead of being measured.
    static const QStringList longLanguages = {
        QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("pt"), QStringLiteral("pl"), QStringLiteral("es")};
    int height = 78;
    if (!longLanguages.contains(LinkTranslatorManage::Instance()->currentLanguage())) {
        // The height the wrapped text needs at the label's width (the banner less its margins, gap and button),
        // not the label's current height: that one follows the banner's, and would make the banner grow at
        // every pass.
        m_label->ensurePolished();
        // For example, a banner 998 px wide gives a label width of 998 − 56 − 10 − 28 = 904. qMax
        // keeps the width at 1 or more when the banner is narrower than 94 px.
        const int labelWidth = qMax(1, width() - kSideMargins - kGap - kButton);
        // The height is never below 44 + 22 = 66. A text that wraps to 40 px still gives 66, and
        // one that needs 60 px gives 82.
        height = qMax(m_label->heightForWidth(labelWidth), 44) + 22;
    }
    // Setting an unchanged height would only resize again.
    if (minimumHeight() != height || maximumHeight() != height) {
        setFixedHeight(height);
    }
}

void DownloadWarningWd::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    setText();
}

void DownloadWarningWd::changeEvent(QEvent *event)
{
    // A language change resets the text and the height, and is not passed on to QWidget.
    if (event->type() == QEvent::LanguageChange) {
        setText();
        return;
    }
    QWidget::changeEvent(event);
}
