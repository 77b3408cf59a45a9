/*
 * A fixed 95×81 site tile whose borderless button holds an icon and a word-wrapped title; a click
 * opens the stored URL through Pages and sends a "sites_click" analytics event. setIcon shows a
 * bundled default icon at once and asks the shared Search object for the thumbnail. The answer
 * comes back through Search's sUpdateImage signal, which reaches every tile, so each tile keeps
 * the id of its own request and ignores the rest.
 */
#include "mainwindow/MusicHomeSite.h"

#include "engine/Search.h"
#include "services/GAnalytics.h"
#include "widgets/Pages.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

MusicHomeSite::MusicHomeSite(QWidget *parent)
    : QWidget(parent)
    , m_button(new QPushButton(this))
    , m_icon(new QLabel(m_button))
    , m_title(new QLabel(m_button))
{
    setObjectName(QStringLiteral("MusicHomeSite"));
    setFixedSize(95, 81);
    // The selector names "homeSite", the button's object name, not this widget's, so the border
    // and rounded corners are drawn on the button.
    setStyleSheet(QStringLiteral("QWidget#homeSite\n{\nborder: 1px solid rgba(197,197,197,1);\nborder-radius:4px;\n}"));
    setWindowTitle(tr("HomeSite"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(3, 0, 3, 0);
    m_button->setObjectName(QStringLiteral("homeSite"));
    m_button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(QStringLiteral("QPushButton\n{\nborder:0;\n}"));
    layout->addWidget(m_button);

    auto *buttonLayout = new QVBoxLayout(m_button);
    buttonLayout->setSpacing(0);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_icon->setObjectName(QStringLiteral("homeSiteIcon"));
    m_icon->setFixedSize(40, 40);
    m_icon->setStyleSheet(QStringLiteral("border-radius: 20px;"));
    m_icon->setScaledContents(true);
    m_icon->setAlignment(Qt::AlignCenter);
    buttonLayout->addWidget(m_icon, 0, Qt::AlignHCenter);
    buttonLayout->addSpacing(2);
    m_title->setObjectName(QStringLiteral("homeSiteTitle"));
    m_title->setFixedHeight(32);
    m_title->setStyleSheet(
        QStringLiteral("font-size: 12px;\nfont-weight:460;\n\ncolor: #7F7F7F;\nbackground-color:none;"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setText(tr("Title"));
    buttonLayout->addWidget(m_title);

    connect(m_button, &QPushButton::clicked, this, &MusicHomeSite::onBtnClicked);
    // Every tile connects to the same signal; onUpdateImage picks out its own answer.
    connect(Search::Instance(), &Search::sUpdateImage, this, &MusicHomeSite::onUpdateImage);
}

void MusicHomeSite::setName(const QString &name)
{
    m_title->setText(name);
}

QString MusicHomeSite::name() const
{
    return m_title->text();
}

void MusicHomeSite::setUrl(const QString &url)
{
    m_url = url;
}

void MusicHomeSite::setIcon(const QString &iconUrl)
{
    // The default icon stays if the thumbnail never arrives or comes back empty.
    m_icon->setPixmap(QPixmap(QStringLiteral(":/image/home_page_default_site_icon.png")));
    // A later setIcon call replaces this id, so an answer to the older request is then ignored.
    m_iconRequestId = Search::Instance()->downloadThumbnail(iconUrl);
    auto *shadow = new QGraphicsDropShadowEffect(m_icon);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    m_icon->setGraphicsEffect(shadow);
}

void MusicHomeSite::onBtnClicked()
{
    Pages::Instance()->browseUrl(m_url, false);
    GAnalytics::instance()->sendEvent(QStringLiteral("sites_click"));
}

void MusicHomeSite::onUpdateImage(int callbackId, const QImage &img)
{
    // Negative ids, other tiles' ids and null images leave the current icon unchanged.
    if (m_iconRequestId < 0 || callbackId != m_iconRequestId || img.isNull()) {
        return;
    }
    m_icon->setPixmap(QPixmap::fromImage(img));
}
