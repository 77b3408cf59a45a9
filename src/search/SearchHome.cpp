/*
 * Builds the start view of the search area: a fixed-size illustration and two word-wrapped,
 * plain-text tips placed at absolute positions without a layout. setTextForOem chooses the tip
 * texts by comparing the application name with known edition names and moves the second tip for
 * the two Chinese interface languages. changeEvent reruns it on each language change so the tips
 * are retranslated.
 */
#include "search/SearchHome.h"

#include "config/AppInfo.h"
#include "config/LinkTranslatorManage.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

namespace
{
// Plain text keeps tip strings from being read as markup; the transparent background lets the tip
// sit over the illustration, and the caller fixes its place by geometry.
QLabel *tipLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size:14px;color:#000000;background:none;"));
    return label;
}
} // namespace

SearchHome::SearchHome(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchHome"));
    resize(939, 593);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QFrame#SearchHome{background: #FFF;}"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("label"));
    m_picture->setGeometry(10, 10, 448, 265);
    m_picture->setFixedSize(448, 265);
    m_picture->setScaledContents(true);
    m_picture->setPixmap(QPixmap(QStringLiteral(":/image/search_tip.png")));
    m_tip1 = tipLabel(this, "label_tip1", QRect(50, 250, 308, 111));
    m_tip2 = tipLabel(this, "label_tip2", QRect(450, 210, 371, 121));
    setTextForOem();
}

void SearchHome::setTextForOem()
{
    const QString name = AppInfo::Instance()->appName();
    // Editions are told apart only by the application name; any name not listed falls through to
    // the general texts of the final branch.
    if (name == QLatin1String("Pimbly")) {
        m_tip1->setText(tr("Search by username, hashtag, or any term related to the topic you are interested in."));
        m_tip2->setText(tr("Copy a TikTok URL, and click \"+ Paste\" to download."));
    } else if (name == QLatin1String("Clipvane") || name == QLatin1String("Drevant")) {
        m_tip1->setText(tr("Search for any video you want to download."));
        m_tip2->setText(tr("Copy a video or music link, and click \"+ Paste URL\" to download."));
    } else if (name == QLatin1String("Quadrove")) {
        m_tip1->setText(tr("Search for any video you want to download."));
        m_tip2->setText(tr("Copy a video link, and click \"+ Paste URL\" to download."));
    } else if (name == QLatin1String("Jubrel") || name == QLatin1String("Tonvex") || name == QLatin1String("Sallowy")
        || name == QLatin1String("Lirasol")) {
        m_tip1->setText(tr("Search by song, artist, album, and lyrics."));
        m_tip2->setText(tr("Copy a video or music link, and click \"+ Paste URL\" to download."));
    } else {
        m_tip1->setText(tr("Search for any content you want to download."));
        m_tip2->setText(tr("Copy a music or video link, and click \"+ Paste URL\" to download."));
    }
    // Without a translator manager the language is empty, which counts as not Chinese.
    const QString language =
        LinkTranslatorManage::Instance() ? LinkTranslatorManage::Instance()->currentLanguage() : QString();
    const bool chinese = language == QLatin1String("zh-cn") || language == QLatin1String("zh-tw");
    // Only the second tip moves: it sits at y 215 for simplified or traditional Chinese and 210
    // otherwise, always at x 450.
    m_tip2->move(450, chinese ? 215 : 210);
}

void SearchHome::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setTextForOem();
    }
    // The base class still sees every event, including the language change handled above.
    QFrame::changeEvent(event);
}
