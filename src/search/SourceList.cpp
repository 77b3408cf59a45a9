/*
 * Builds the site list as a frame of flat buttons, one per site, each holding a check picture and
 * a caption, and keeps each in m_entries with the index it stands for. setIndex paints the entry
 * with the matching index as checked in the accent colour and every other entry as unchecked grey.
 * A click reaches a per-site slot that calls choose, which emits the site name and, for every site
 * but YouTube Music, sends an analytics event. The list hides itself when it loses focus or the
 * mouse leaves it, and on sSearchTitleLeave unless the mouse is over it.
 */
#include "search/SourceList.h"

#include "config/EditionSettings.h"
#include "services/GAnalytics.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

SourceList::SourceList(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SourceList"));
    resize(144, 194);
    setMinimumHeight(81);
    setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QFrame#SourceList{background:#FFFFFF;border-radius:6px;}"
                                 "QLabel{font-size:14px;font-family:\"Open Sans Semibold\";color:#9C9C9C;}"));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);

    // Entries are added in screen order, which is not index order: YouTube Music is the second row
    // but stands for index 4, so setIndex(4) checks the second row.
    addEntry(
        "youtubeBtn", "youtubeBtnCheckbox", "youtubeBtnText", 90, tr("YouTube"), 0, &SourceList::onYoutubeBtnClicked);
    addEntry("youtubeMusicBtn",
        "ytbMusicBtnCheckbox",
        "ytbMusicBtnText",
        120,
        tr("YouTubeMusic"),
        4,
        &SourceList::onYoutubeMusicBtnClicked);
    addEntry(
        "jamendoBtn", "jamendoBtnCheckbox", "jamendoBtnText", 90, tr("Jamendo"), 1, &SourceList::onJamendoBtnClicked);
    addEntry("fourSharedBtn",
        "fourSharedBtnCheckbox",
        "fourSharedBtnText",
        90,
        tr("4Shared"),
        2,
        &SourceList::onFourSharedBtnClicked);
    addEntry("soundCloudBtn",
        "soundCloudBtnCheckbox",
        "soundCloudBtnText",
        90,
        tr("SoundCloud"),
        3,
        &SourceList::onSoundCloudBtnClicked);
    // The two buttons are hidden, not removed: their entries stay in m_entries, and the vertical
    // layout leaves no gap for hidden widgets.
    if (EditionSettings::productKey() == QLatin1String("korv")) {
        findChild<QPushButton *>(QStringLiteral("jamendoBtn"))->hide();
        findChild<QPushButton *>(QStringLiteral("fourSharedBtn"))->hide();
    }
    // Paints the first state; without it every check label stays empty until setIndex is called.
    setIndex(0);
    // The title's leave signal comes back to this object so onSearchTitleLeave can weigh it
    // against m_mouseInside.
    connect(this, &SourceList::sSearchTitleLeave, this, &SourceList::onSearchTitleLeave);
}

void SourceList::addEntry(const char *button,
    const char *check,
    const char *text,
    int textWidth,
    const QString &label,
    int index,
    void (SourceList::*slot)())
{
    auto *entry = new QPushButton(this);
    entry->setObjectName(QLatin1String(button));
    entry->setFlat(true);
    entry->setStyleSheet(QStringLiteral("border: 0;"));
    entry->setCursor(Qt::PointingHandCursor);
    entry->setFocusPolicy(Qt::NoFocus);
    entry->setMinimumSize(144, 35);
    // Check and caption sit at fixed positions inside the button, not in a layout; textWidth gives
    // the caption its room, 120 for the longer YouTubeMusic caption and 90 for the rest.
    auto *checkLabel = new QLabel(entry);
    checkLabel->setObjectName(QLatin1String(check));
    checkLabel->setGeometry(17, 9, 16, 16);
    checkLabel->setScaledContents(true);
    auto *textLabel = new QLabel(label, entry);
    textLabel->setObjectName(QLatin1String(text));
    textLabel->setGeometry(44, 0, textWidth, 34);
    textLabel->setMinimumWidth(textWidth);
    layout()->addWidget(entry);
    // slot is a member pointer, so each button reaches its own site's handler.
    connect(entry, &QPushButton::clicked, this, slot);
    m_entries.append(Entry{entry, checkLabel, textLabel, index});
}

void SourceList::setIndex(int index)
{
    m_index = index;
    // Nothing is emitted or checked here; an index that no entry has leaves every entry unchecked.
    for (const Entry &entry : qAsConst(m_entries)) {
        const bool chosen = entry.index == index;
        entry.check->setPixmap(
            QPixmap(chosen ? QStringLiteral(":/image/checked@2x.png") : QStringLiteral(":/image/checkable@2x.png")));
        entry.text->setStyleSheet(chosen ? QStringLiteral("color: %1;").arg(QLatin1String("rgba(28, 141, 252, 1)"))
                                         : QStringLiteral("color: #9C9C9C;"));
    }
}

void SourceList::choose(const char *name, const char *analyticsValue)
{
    // The emitted name is the internal one, not the caption, and can differ from the analytics
    // value: 4Shared emits "fourshared" but reports "4shared".
    emit sUseSource(QLatin1String(name));
    if (analyticsValue) {
        GAnalytics::instance()->sendEvent(QStringLiteral("User"),
            QStringLiteral("search_source"),
            QStringLiteral("search_type"),
            QLatin1String(analyticsValue));
    }
}

void SourceList::onYoutubeBtnClicked()
{
    choose("youtube", "youtube");
}

void SourceList::onYoutubeMusicBtnClicked()
{
    choose("youtubeMusic", nullptr);
}

void SourceList::onJamendoBtnClicked()
{
    choose("jamendo", "jamendo");
}

void SourceList::onFourSharedBtnClicked()
{
    choose("fourshared", "4shared");
}

void SourceList::onSoundCloudBtnClicked()
{
    choose("soundcloud", "soundcloud");
}

void SourceList::onSearchTitleLeave()
{
    // The mouse over the list keeps it open when the pointer leaves the title, as when it moves
    // from the title onto the list.
    if (!m_mouseInside) {
        hide();
    }
}

void SourceList::focusOutEvent(QFocusEvent *event)
{
    hide();
    QFrame::focusOutEvent(event);
}

void SourceList::enterEvent(QEvent *event)
{
    // Set before the title's leave signal can arrive, so onSearchTitleLeave sees the pointer as
    // inside.
    m_mouseInside = true;
    show();
    QFrame::enterEvent(event);
}

void SourceList::leaveEvent(QEvent *event)
{
    m_mouseInside = false;
    hide();
    QFrame::leaveEvent(event);
}
