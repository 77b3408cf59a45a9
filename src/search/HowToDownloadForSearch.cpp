#include "search/HowToDownloadForSearch.h"

#include "config/AppColor.h"
#include "data/Config.h"
#include "widgets/StdLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

HowToDownloadForSearch::HowToDownloadForSearch(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("HowToDownloadForSearch"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    resize(1024, 640);
    setMinimumSize(1024, 640);
    setStyleSheet(QStringLiteral("QFrame#HowToDownloadForSearch{background:transparent;}"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setStyleSheet(
        QStringLiteral("QWidget#background{background:transparent;}"
                       "QPushButton#gotoSettings{border:0;border-radius:8px;font-size:12px;color:%1;"
                       "background:rgba(28, 141, 252, 1);}"
                       "QPushButton#gotoSettings:hover{background:rgba(28, 141, 252, 0.7);}")
            .arg(AppColor::Instance()->appButtonText()));
    layout->addWidget(m_background);

    m_bubble = new QWidget(m_background);
    m_bubble->setObjectName(QStringLiteral("widget"));
    // Starting place inside the background widget; moved() replaces it.
    m_bubble->setGeometry(324, 122, 344, 187);
    m_bubble->setFixedSize(344, 187);
    m_bubble->setAttribute(Qt::WA_StyledBackground, true);
    // border-image stretches the bubble picture over the whole 344 by 187 area, and
    // WA_StyledBackground lets that rule paint on a plain QWidget.
    m_bubble->setStyleSheet(
        QStringLiteral("QWidget#widget{border-image:url(:/image/fast_download_tip.png);background:transparent;}"));
    m_tipLabel = new QLabel(m_bubble);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setGeometry(36, 26, 271, 121);
    m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tipLabel->setWordWrap(true);
    m_tipLabel->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:14px;background:transparent;"));
    m_close = new StdLabel(m_bubble);
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setGeometry(37, 148, 181, 16);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setStyleSheet(QStringLiteral(
        "font-size:12px;text-decoration:underline;color:#FEFEFE;line-height:16px;background:transparent;"));
    m_gotoSettings = new QPushButton(m_bubble);
    m_gotoSettings->setObjectName(QStringLiteral("gotoSettings"));
    m_gotoSettings->setGeometry(220, 136, 100, 32);
    m_gotoSettings->setMinimumSize(100, 32);
    m_gotoSettings->setMaximumHeight(32);
    m_gotoSettings->setCursor(Qt::PointingHandCursor);
    retranslate();

    connect(m_close, &StdLabel::sClicked, this, &HowToDownloadForSearch::closeDialog);
    connect(m_gotoSettings, &QPushButton::clicked, this, &HowToDownloadForSearch::gotoSettings);
    // Rebuilds the tip when the download format setting changes, so an open tip names the current
    // settings.
    connect(Config::Instance(), &Config::sSettingDownloadFormatChanged, this, &HowToDownloadForSearch::tipLabelText);
    // With a parent, the overlay starts at the parent's full size and watches its resizes. Without
    // one, it keeps 1024 by 640.
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(0, 0, parent->width(), parent->height());
    }
}

void HowToDownloadForSearch::retranslate()
{
    m_close->setText(tr("OK, I see."));
    m_gotoSettings->setText(tr("Settings"));
    // Cleared so that tipLabelText can set the text anew through tr in the current language.
    m_tipLabel->clear();
    tipLabelText();
}

// Returns the label text as set, which is rich-text markup rather than plain text.
QString HowToDownloadForSearch::tipText() const
{
    return m_tipLabel->text();
}

void HowToDownloadForSearch::tipLabelText()
{
    Config *config = Config::Instance();
    const QString format = config->getSettingDownloadFormat().toUpper();
    const int quality = config->getSettingDownloadQuality();
    QString qualityText;
    // The unit depends on the format. A non-MP4 quality of 320 reads "320k", and MP4 720 reads
    // "720p". MP4 with 8640 or more reads the translated "Best".
    if (format != QLatin1String("MP4")) {
        qualityText = QString::number(quality) + QLatin1Char('k');
    } else if (quality < 8640) {
        qualityText = QString::number(quality) + QLatin1Char('p');
    } else {
        qualityText = tr("Best");
    }
    // The settings hold the format as chosen from a fixed list; escaped all the same, as the label is rich text.
    const QString shownFormat = format.toHtmlEscaped();
    m_tipLabel->setText(
        tr("<html><head/><body><p><span style=\"font-size:12pt;\">Click \"%3<span style=\"font-size:12pt;\">\" to "
           "download with just one-click. Your current format and quality are %1 and %2.</span></p></body></html>")
            .arg(shownFormat, qualityText.toHtmlEscaped(), shownFormat));
}

void HowToDownloadForSearch::moved(QPoint point)
{
    m_bubble->move(point);
}

void HowToDownloadForSearch::closeDialog()
{
    hide();
    Config::Instance()->setFirstShowSearchHowtoDownloadTooltip(false);
}

void HowToDownloadForSearch::gotoSettings()
{
    // Closes before emitting, so the tip is hidden and its setting cleared by the time the page
    // opens the settings.
    closeDialog();
    emit sOpenSettings();
}

void HowToDownloadForSearch::keyPressEvent(QKeyEvent *event)
{
    // Swallowed: neither the tip nor the page acts on a key while the tip is up.
    event->accept();
}

void HowToDownloadForSearch::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Undoes any resize that leaves the overlay off the parent's rect. Once the two match, the
    // check stops this setGeometry from resizing again.
    if (parentWidget() && geometry() != parentWidget()->rect()) {
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    }
}

bool HowToDownloadForSearch::eventFilter(QObject *watched, QEvent *event)
{
    // The base filter returns false, so the parent still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    }
    return QFrame::eventFilter(watched, event);
}

void HowToDownloadForSearch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QFrame::changeEvent(event);
}
