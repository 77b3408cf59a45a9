/*
 * Builds the footer row under a result list: a centred spinner and a wide Retry button, of which
 * the search page keeps one visible at a time through startLoading and stopLoading. The
 * constructor leaves it in the loading state, with the spinner running and the button hidden. The
 * button has its own layout holding an icon and a title. Its enter and leave signals swap both
 * between a grey look and the accent look, and a click becomes sRetry. setNothing only records a
 * flag and hides the footer.
 */
#include "search/SearchListNextWd.h"

#include "config/AppInfo.h"
#include "config/EditionSettings.h"
#include "widgets/Button.h"
#include "widgets/StdLoading.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace
{
const QString kAccent = QStringLiteral("rgba(28, 141, 252, 1)");
const QString kMuted = QStringLiteral("#9C9C9C");
} // namespace

SearchListNextWd::SearchListNextWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchListNextWd"));
    resize(661, 51);
    setMouseTracking(true);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("SearchListNextWd{background:#FFFFFF;}"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_2"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setMaximumHeight(248);
    outer->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    // Stretches on both ends keep the spinner and the retry button centred in the row, whichever
    // of them is shown.
    row->addStretch(1);

    m_loadingLabel = new StdLoading(frame);
    m_loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    m_loadingLabel->setFixedSize(32, 32);
    m_loadingLabel->setMaxDiameter(5.0f);
    m_loadingLabel->setMinDiameter(2.0f);
    row->addWidget(m_loadingLabel);

    auto *container = new QWidget(frame);
    auto *containerLayout = new QHBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    m_retryBtn = new Button(container);
    m_retryBtn->setObjectName(QStringLiteral("retryBtn"));
    m_retryBtn->setFixedSize(366, 32);
    m_retryBtn->setCursor(Qt::PointingHandCursor);
    containerLayout->addWidget(m_retryBtn);
    row->addWidget(container);
    row->addStretch(1);

    // The button gets a layout of its own, and stretches on both sides centre the icon and title
    // inside its 366 pixel width.
    auto *buttonRow = new QHBoxLayout(m_retryBtn);
    buttonRow->setContentsMargins(13, 0, 13, 0);
    buttonRow->setSpacing(9);
    buttonRow->addStretch(1);
    m_retryBtnIcon = new QLabel(m_retryBtn);
    m_retryBtnIcon->setObjectName(QStringLiteral("retryBtnIcon"));
    m_retryBtnIcon->setFixedSize(16, 16);
    m_retryBtnIcon->setScaledContents(true);
    // The icon and title let mouse events through, so hovering or clicking them still counts as
    // the button's own enter, leave and click.
    m_retryBtnIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    buttonRow->addWidget(m_retryBtnIcon);
    m_retryBtnTitle = new QLabel(tr("Retry"), m_retryBtn);
    m_retryBtnTitle->setObjectName(QStringLiteral("retryBtnTitle"));
    m_retryBtnTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    buttonRow->addWidget(m_retryBtnTitle);
    buttonRow->addStretch(1);

    // The edition's button colours, chosen once.
    const QString appName = AppInfo::Instance()->appName();
    QString background = QStringLiteral("#F2F2F2");
    QString hover = QStringLiteral("#E2F2FF");
    // Three edition names get their own background and hover colours, and any other name keeps the
    // grey and light blue defaults; the third branch changes only the hover colour.
    if (appName == QLatin1String("Zorvial")) {
        background = QStringLiteral("rgb(255,230,230)");
        hover = QStringLiteral("rgba(255,230,230,0.8)");
    } else if (appName == QLatin1String("Jubrel")) {
        background = QStringLiteral("rgb(239,226,255)");
        hover = QStringLiteral("rgba(239,226,255,0.8)");
    } else if (appName == QLatin1String("Pimbly")) {
        hover = QStringLiteral("rgba(255, 77, 111, 0.3)");
    }
    // %1 and %2 take the background and hover colours, in that order.
    m_retryBtn->setStyleSheet(QStringLiteral("QPushButton#retryBtn{border:0;border-radius:4px;background:%1;}"
                                             "QPushButton#retryBtn:hover{background:%2;}")
                                  .arg(background, hover));
    // Sets the grey, not-hovered look before any hover signal arrives.
    setRetryLook(false);

    connect(m_retryBtn, &QPushButton::clicked, this, &SearchListNextWd::onRetryBtnClicked);
    connect(m_retryBtn, &Button::sEnter, this, &SearchListNextWd::onRetryBtnEnter);
    connect(m_retryBtn, &Button::sLeave, this, &SearchListNextWd::onRetryBtnLeave);

    // The footer starts in the loading state; stopLoading swaps to the button.
    m_retryBtn->hide();
    m_loadingLabel->start();
}

void SearchListNextWd::setRetryLook(bool hovered)
{
    // The hover icon's file name is completed with the edition's product key, while the idle icon
    // is one shared grey file.
    const QString icon = hovered ? QStringLiteral(":/image/retry_blue_%1.png").arg(EditionSettings::productKey())
                                 : QStringLiteral(":/image/retry_gray.png");
    m_retryBtnIcon->setPixmap(QPixmap(icon));
    m_retryBtnTitle->setStyleSheet(
        QStringLiteral("font-size:14px;font-family:\"Open Sans\";color:%1;background:transparent;")
            .arg(hovered ? kAccent : kMuted));
}

void SearchListNextWd::startLoading()
{
    m_loadingLabel->show();
    m_retryBtn->hide();
}

void SearchListNextWd::stopLoading()
{
    m_loadingLabel->hide();
    m_retryBtn->show();
}

void SearchListNextWd::setNothing(bool nothing)
{
    m_nothing = nothing;
    if (nothing) {
        hide();
    }
}

void SearchListNextWd::onRetryBtnClicked()
{
    emit sRetry();
}

void SearchListNextWd::onRetryBtnEnter()
{
    setRetryLook(true);
}

void SearchListNextWd::onRetryBtnLeave()
{
    setRetryLook(false);
}

void SearchListNextWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Only the title holds translated text, so a language change just re-reads it; the base
        // handler still runs afterwards.
        m_retryBtnTitle->setText(tr("Retry"));
    }
    QWidget::changeEvent(event);
}
