/*
 * A white error page. A background label holds an icon, a heading, a hint and a Retry button, and
 * a StdLoading spinner sits over the page. The spinner starts once and keeps running, and its
 * visibility alone marks a pending retry: Retry shows it and emits sRetry, while showEvent and
 * init hide it. retranslate sets the texts and then calls placeTexts, which lays out the heading,
 * hint and button from the current fonts, so every language change re-runs that layout.
 */
#include "widgets/NetworkError.h"

#include "config/AppColor.h"
#include "widgets/StdLoading.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

NetworkError::NetworkError(QWidget *parent)
    : QWidget(parent)
    , m_timerLabel(new StdLoading(this))
    , m_background(new QLabel(this))
    , m_labelIcon(new QLabel(m_background))
    , m_labelError(new QLabel(m_background))
    , m_labelCheck(new QLabel(m_background))
    , m_retryBtn(new QPushButton(m_background))
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("NetworkError"));
    }
    resize(264, 355);
    // These rules match by object name. The hint label's own sheet, set below, overrides this 16px
    // size with 14px.
    setStyleSheet(QStringLiteral("#labelError { font-size: 20px; font-family: \"Open Sans Semibold\"; color: #000000; }"
                                 "#labelCheck { font-size: 16px; font-family: \"Open Sans\"; color: #000000; }"));
    m_timerLabel->setObjectName(QStringLiteral("timerLabel"));
    // Only a starting position; resizeEvent moves the spinner on every resize.
    m_timerLabel->setGeometry(110, 200, 40, 40);

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setMaximumSize(294, 292);
    layout->addWidget(m_background);

    m_labelIcon->setObjectName(QStringLiteral("labelIcon"));
    m_labelIcon->setPixmap(QPixmap(QStringLiteral(":/image/webview_network_error.png")));
    m_labelIcon->setScaledContents(true);
    m_labelError->setObjectName(QStringLiteral("labelError"));
    m_labelError->setGeometry(0, 150, 246, 24);
    m_labelError->setAlignment(Qt::AlignCenter);
    m_labelCheck->setObjectName(QStringLiteral("labelCheck"));
    m_labelCheck->setGeometry(0, 180, 246, 30);
    m_labelCheck->setAlignment(Qt::AlignCenter);
    m_labelCheck->setStyleSheet(QStringLiteral("font-size: 14px;"));
    m_retryBtn->setObjectName(QStringLiteral("retryBtn"));
    m_retryBtn->setGeometry(20, 220, 214, 40);
    m_retryBtn->setIcon(QIcon(QStringLiteral(":/image/network_error_retry.png")));
    m_retryBtn->setCursor(Qt::PointingHandCursor);
    m_retryBtn->setFocusPolicy(Qt::NoFocus);
    // Stacking order: the background card goes above the other children, and the spinner goes on
    // top of the card.
    m_background->raise();
    m_timerLabel->raise();
    retranslate();

    // The spinner runs for the page's whole life; it is only shown while a retry is pending.
    m_timerLabel->hide();
    m_timerLabel->start();
    m_labelIcon->move(85, 26);
    m_labelIcon->setFixedSize(86, 99);
    m_retryBtn->setStyleSheet(QStringLiteral("background: %1; border:none;border-radius: 8px;font-size: 16px;color: "
                                             "#FFFFFF; ")
                                  .arg(AppColor::Instance()->appButton()));
    connect(m_retryBtn, &QPushButton::clicked, this, &NetworkError::onRetryButtonClicked);
}

NetworkError::~NetworkError()
{
    // Stops the spinner before Qt deletes the child widgets.
    m_timerLabel->stop();
}

void NetworkError::retranslate()
{
    setWindowTitle(QCoreApplication::translate("NetworkError", "NetworkError"));
    m_labelError->setText(QCoreApplication::translate("NetworkError", "Network Error"));
    m_labelCheck->setText(QCoreApplication::translate("NetworkError", "Please check your network \nconnection."));
    // The leading space keeps the text apart from the button's icon.
    m_retryBtn->setText(QCoreApplication::translate("NetworkError", " Retry"));
    placeTexts();
}

void NetworkError::placeTexts()
{
    // The texts get the height their lines take in the language's font (CJK fonts run taller), and the Retry button
    // stands below them, never over the second line.
    for (QLabel *label : {m_labelError, m_labelCheck}) {
        // Polishing first applies the sheet fonts, so the metrics below measure what will be
        // drawn.
        label->ensurePolished();
    }
    const QFontMetrics errorMetrics(m_labelError->font());
    // Worked example: a font height of 28 puts the heading at 150 to 177. The hint then starts at
    // max(180, 184) = 184; two lines at a line spacing of 20 make it 40 tall. The button goes to
    // max(220, 234) = 234.
    const int errorHeight = qMax(24, errorMetrics.height());
    m_labelError->setGeometry(0, 150, 246, errorHeight);
    const QFontMetrics checkMetrics(m_labelCheck->font());
    // The line count is the number of '\n' plus one, so the default hint text counts as 2 lines;
    // wrapped lines are not counted.
    const int lines = m_labelCheck->text().count(QLatin1Char('\n')) + 1;
    const int checkTop = qMax(180, m_labelError->geometry().bottom() + 7);
    const int checkHeight = qMax(30, lines * checkMetrics.lineSpacing());
    m_labelCheck->setGeometry(0, checkTop, 246, checkHeight);
    m_retryBtn->move(20, qMax(220, checkTop + checkHeight + 10));
}

void NetworkError::init()
{
    m_timerLabel->hide();
}

void NetworkError::onRetryButtonClicked()
{
    // The spinner stays visible until the page is shown again or init is called.
    m_timerLabel->show();
    emit sRetry();
}

void NetworkError::showEvent(QShowEvent *event)
{
    // Every time the page is shown again, it starts with no retry pending.
    m_timerLabel->hide();
    QWidget::showEvent(event);
}

void NetworkError::resizeEvent(QResizeEvent *event)
{
    // On a 264×355 page the spinner lands at (92, 197).
    m_timerLabel->setGeometry(width() / 2 - 40, height() / 2 + 20, 40, 40);
    QWidget::resizeEvent(event);
}

void NetworkError::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // Fills the whole page white, under the children.
    painter.fillRect(rect(), QColor(QStringLiteral("#fff")));
}

void NetworkError::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Language changes only re-run retranslate and are not passed to the base handler.
        return;
    }
    QWidget::changeEvent(event);
}
