/*
 * Builds the finished-downloads page: a white top bar of four tab buttons over a stacked widget
 * holding the All, Music, Video and Image tabs, plus a rich-text anchor link placed freely over
 * the page. The constructor wires every tab's count signal to onUpdateTableWidgetCount, which
 * stores the count in m_counts and rewrites that tab's caption, and it relays the not-new signals
 * between the All tab and each kind tab. onAllLibraryData splits one record vector into the four
 * tabs. onClickTabbar checks one button, shows its tab and moves the anchor. A language change
 * rebuilds the captions from m_counts and reloads the anchor text.
 */
#include "library/DownloadedMainWd.h"

#include "common/SystemHelpers.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "library/DownloadedWd.h"
#include "library/ImageWd.h"
#include "library/MusicWd.h"
#include "library/VideoWd.h"
#include "services/GAnalytics.h"
#include "widgets/ImageButton.h"
#include "widgets/StdLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
// One tab's file type, its untranslated caption, and its normal and active icon paths;
// initTabbarUi fills the %1 of the active path with the edition key.
struct TabSpec {
    int fileType;
    const char *text;
    const char *normal;
    const char *active; // %1: the edition key
};
// The order here is the slot index shared by slotOf, m_counts and the buttons list in
// initTabbarUi: All 0, Music 1, Video 2, Image 3. QT_TRANSLATE_NOOP only marks the captions, and
// tr() translates them where they are shown.
const TabSpec kTabs[] = {
    {0,
        QT_TRANSLATE_NOOP("DownloadedMainWd", "All"),
        ":/image/download_list_widget/all_n.png",
        ":/image/download_list_widget/all_h_%1.png"},
    {1,
        QT_TRANSLATE_NOOP("DownloadedMainWd", "Music"),
        ":/image/download_list_widget/audio_n.png",
        ":/image/download_list_widget/audio_h_%1.png"},
    {2,
        QT_TRANSLATE_NOOP("DownloadedMainWd", "Video"),
        ":/image/download_list_widget/video_n.png",
        ":/image/download_list_widget/video_h_%1.png"},
    {8,
        QT_TRANSLATE_NOOP("DownloadedMainWd", "Image"),
        ":/image/download_list_widget/picture_n.png",
        ":/image/download_list_widget/picture_h_%1.png"},
};

// Maps a file type to its index in kTabs and m_counts, for example 8 gives 3; any other type gives
// -1, which onUpdateTableWidgetCount drops. It must stay in step with kTabs and tabButton.
int slotOf(int fileType)
{
    switch (fileType) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 8:
        return 3;
    default:
        return -1;
    }
}
} // namespace

DownloadedMainWd::DownloadedMainWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("downloaded_main_wd"));
    resize(704, 400);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_topBar = new QWidget(body);
    m_topBar->setObjectName(QStringLiteral("topbar_wgt"));
    m_topBar->setFixedHeight(73);
    m_topBar->setAttribute(Qt::WA_StyledBackground);
    m_topBar->setStyleSheet(QStringLiteral("QWidget#topbar_wgt { background: white; }"));
    m_stack = new QStackedWidget(body);
    m_stack->setObjectName(QStringLiteral("stack_widget"));
    // The stack's indexes follow the order of addWidget below (All 0 to Image 3), but the code
    // always switches by widget, never by index.
    m_all = new DownloadedWd(m_stack);
    m_all->setAttribute(Qt::WA_StyledBackground);
    m_music = new MusicWd(m_stack);
    m_video = new VideoWd(m_stack);
    m_image = new ImageWd(m_stack);
    m_stack->addWidget(m_all);
    m_stack->addWidget(m_music);
    m_stack->addWidget(m_video);
    m_stack->addWidget(m_image);
    bodyLayout->addWidget(m_topBar);
    bodyLayout->addWidget(m_stack, 1);
    layout->addWidget(body);
    // initTabbarUi needs m_topBar and m_stack to exist already, and it shows the All tab.
    initTabbarUi();

    // The All tab is the hub of the new marks: the kind tabs are not connected with each other.
    for (DownloadedListWd *kind : {static_cast<DownloadedListWd *>(m_music),
             static_cast<DownloadedListWd *>(m_video),
             static_cast<DownloadedListWd *>(m_image)}) {
        connect(m_all, &DownloadedListWd::sNotNewFile, kind, &DownloadedListWd::onNotNewFile);
        connect(kind, &DownloadedListWd::sNotNewFile, m_all, &DownloadedListWd::onNotNewFile);
    }
    for (DownloadedListWd *tab : {static_cast<DownloadedListWd *>(m_all),
             static_cast<DownloadedListWd *>(m_music),
             static_cast<DownloadedListWd *>(m_video),
             static_cast<DownloadedListWd *>(m_image)}) {
        // Each tab reports with its own file type, and that type picks both the slot and the
        // button to relabel.
        connect(tab, &DownloadedListWd::sUpdateTableWidgetCount, this, &DownloadedMainWd::onUpdateTableWidgetCount);
    }

    m_anchor = new StdLabel(this);
    m_anchor->setObjectName(QStringLiteral("downloaded_anchor"));
    // The label sits at an absolute position over the page, outside any layout; onClickTabbar puts
    // it back here, and only the Music tab moves it elsewhere.
    m_anchor->move(kAnchorX, kAnchorY);
    // The link's target comes from the URL table, which a remote configuration may replace: the label never opens
    // links itself, and its own handler opens only web addresses.
    m_anchor->setOpenExternalLinks(false);
    m_anchor->setTextFormat(Qt::RichText);
    m_anchor->setCursor(Qt::PointingHandCursor);
    // The analytics event goes out on the label's click, separately from the link itself, which
    // onAnchorActivated handles.
    connect(m_anchor, &StdLabel::sClicked, this, [] {
        GAnalytics::instance()->sendEvent(QStringLiteral("ad_click_downloaded_anchor"));
    });
    connect(m_anchor, &QLabel::linkActivated, this, &DownloadedMainWd::onAnchorActivated);
    // initAd sets the anchor's text and visibility; retranslate then fills the captions, all bare
    // names at this point because m_counts starts at -1.
    initAd();
    retranslate();
}

void DownloadedMainWd::initTabbarUi()
{
    // The edition key fills %1 in every active icon path, so the checked look depends on the
    // edition.
    const QString key = EditionSettings::productKey();
    QList<ImageButton *> buttons;
    for (const TabSpec &tab : kTabs) {
        auto *button = new ImageButton(m_topBar);
        button->setMinimumWidth(30);
        // The Video button gets a 16-pixel minimum height and the others 18; all share the
        // 18-pixel maximum.
        button->setMinimumHeight(tab.fileType == 2 ? 16 : 18);
        button->setMaximumHeight(18);
        button->setCursor(Qt::PointingHandCursor);
        const QString active = QString::fromLatin1(tab.active).arg(key);
        // The same active picture is passed for both of the last two states.
        button->setIcon(QLatin1String(tab.normal), active, active);
        button->setTextColor(QStringLiteral("#797979"),
            QStringLiteral("rgba(28, 141, 252, 1)"),
            QStringLiteral("rgba(28, 141, 252, 1)"));
        connect(button, &ImageButton::sClicked, this, &DownloadedMainWd::onClickTabbar);
        buttons << button;
    }
    // buttons follows kTabs order, so indexes 0 to 3 are All, Music, Video and Image; reordering
    // kTabs without changing these lines would attach the wrong names.
    m_allButton = buttons.at(0);
    m_allButton->setObjectName(QStringLiteral("allButton"));
    m_musicBtn = buttons.at(1);
    m_musicBtn->setObjectName(QStringLiteral("musicBtn"));
    m_videoBtn = buttons.at(2);
    m_videoBtn->setObjectName(QStringLiteral("videoBtn"));
    m_imageBtn = buttons.at(3);
    m_imageBtn->setObjectName(QStringLiteral("imageBtn"));
    m_allButton->setChecked(true);

    // m_order decides only the order on the bar and what tabButtons returns; one app name swaps
    // Music and Video. The slots and the stack keep kTabs order.
    m_order = {m_allButton, m_musicBtn, m_videoBtn, m_imageBtn};
    if (AppInfo::Instance()->appName() == QLatin1String("Pimbly")) {
        m_order = {m_allButton, m_videoBtn, m_musicBtn, m_imageBtn};
    }
    auto *bar = new QHBoxLayout(m_topBar);
    bar->setSpacing(16);
    bar->setContentsMargins(40, 31, 0, 28);
    for (ImageButton *button : qAsConst(m_order)) {
        bar->addWidget(button);
    }
    bar->addStretch(1);
    // Matches the All button checked above.
    m_stack->setCurrentWidget(m_all);
}

// Returns nullptr for any type not in kTabs; callers here pass only types that slotOf has already
// accepted.
ImageButton *DownloadedMainWd::tabButton(int fileType) const
{
    switch (fileType) {
    case 0:
        return m_allButton;
    case 1:
        return m_musicBtn;
    case 2:
        return m_videoBtn;
    case 8:
        return m_imageBtn;
    default:
        return nullptr;
    }
}

// Stores a tab's count and rewrites its caption in the current language; for example type 1 with
// 12 gives "Music (12)". A negative count shows the bare name, and an unknown type returns before
// tabButton could give nullptr.
void DownloadedMainWd::onUpdateTableWidgetCount(int fileType, int cnt)
{
    const int slot = slotOf(fileType);
    if (slot < 0) {
        return;
    }
    m_counts[slot] = cnt;
    const QString name = tr(kTabs[slot].text);
    tabButton(fileType)->setText(cnt < 0 ? name : QStringLiteral("%1 (%2)").arg(name).arg(cnt));
}

// Rebuilds every caption from the stored counts, so a language change keeps the numbers; the loop
// relies on every kTabs type having both a slot and a button.
void DownloadedMainWd::retranslate()
{
    setWindowTitle(tr("downloaded_widget"));
    for (const TabSpec &tab : kTabs) {
        const int count = m_counts[slotOf(tab.fileType)];
        const QString name = tr(tab.text);
        tabButton(tab.fileType)->setText(count < 0 ? name : QStringLiteral("%1 (%2)").arg(name).arg(count));
    }
}

void DownloadedMainWd::onClickTabbar()
{
    // Works only as a slot of a tab button: a call with no ImageButton sender does nothing.
    auto *clicked = qobject_cast<ImageButton *>(sender());
    if (!clicked) {
        return;
    }
    // Every click first resets the anchor; only the Music branch schedules a move to the Music
    // position.
    m_anchor->move(kAnchorX, kAnchorY);
    for (ImageButton *button : {m_allButton, m_musicBtn, m_videoBtn, m_imageBtn}) {
        button->setChecked(button == clicked);
    }
    // Set before the timer fires, so the delayed move is dropped if another tab is clicked within
    // the 100 ms.
    m_musicTabShown = clicked == m_musicBtn;
    if (clicked == m_allButton) {
        m_stack->setCurrentWidget(m_all);
    } else if (clicked == m_musicBtn) {
        moveAnchorToMusicTabSoon();
        m_stack->setCurrentWidget(m_music);
    } else if (clicked == m_videoBtn) {
        m_stack->setCurrentWidget(m_video);
    } else {
        m_stack->setCurrentWidget(m_image);
    }
}

void DownloadedMainWd::moveAnchorToMusicTabSoon()
{
    // The Music tab lays out its top bar once shown; its open-folder button's place is known a moment later.
    QPointer<DownloadedMainWd> self(this);
    // The call is tied to this page as its context, so it is dropped if the page is destroyed;
    // m_musicTabShown drops it when the user has meanwhile left the Music tab.
    QTimer::singleShot(100, this, [self] {
        if (self && self->m_musicTabShown) {
            // The x comes from the Music tab's ad position; the y is fixed.
            self->m_anchor->move(self->m_music->getPositionAd().x(), kMusicAnchorY);
        }
    });
}

void DownloadedMainWd::initAd()
{
    // Reads the advertisement object: open, the text for the current language under all_word, and
    // url. m_anchorUrl is stored even when the link stays hidden.
    const QJsonObject ad = AppUrl::Instance()->getAdvertisementObj();
    const int open = ad.value(QLatin1String("open")).toInt();
    // A language key missing from all_word gives an empty text, so the link would have nothing to
    // show.
    const QString text = ad.value(QLatin1String("all_word")).toObject().value(AppUrl::Instance()->getLang()).toString();
    m_anchorUrl = ad.value(QLatin1String("url")).toString();
    m_anchor->setVisible(open != 0);
    // A missing or zero open hides the anchor and leaves its previous text in place.
    if (open == 0) {
        return;
    }
    // Both values come from the URL table: the text is shown as text, the address only as an attribute.
    m_anchor->setText(QStringLiteral("<span style=\"font-family:'Poppins'; font-size:12px;\"><a href=\"%1\" "
                                     "style=\"color:rgba(28, 141, 252, 1); text-decoration:underline;\">%2</a></span>")
                          .arg(m_anchorUrl.toHtmlEscaped(), text.toHtmlEscaped()));
    // adjustSize is needed because the label is in no layout; raise keeps it above the top bar and
    // the stack made before it.
    m_anchor->adjustSize();
    m_anchor->raise();
}

void DownloadedMainWd::onAnchorActivated(const QString &link)
{
    // The scheme is lowercased, so HTTPS and Http pass too; a relative or schemeless link has an
    // empty scheme and is ignored.
    const QUrl url(link);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        open_url(link);
    }
}

void DownloadedMainWd::changeEvent(QEvent *event)
{
    // Only LanguageChange is handled here, and it is not passed on to QWidget.
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    retranslate();
    // initAd reloads the text for the new language; if the Music tab is shown, its anchor place is
    // read again after the tab relays out.
    initAd();
    if (m_musicTabShown) {
        moveAnchorToMusicTabSoon();
    }
}

// Records still downloading are left out of every tab. Every other record goes to All and to at
// most one kind tab, tested as music, then video, then image, so a record of none of these kinds
// shows only in All. Each list keeps the input order.
void DownloadedMainWd::onAllLibraryData(QVector<LibraryItemPtr> allItems)
{
    QList<LibraryItemPtr> all;
    QList<LibraryItemPtr> music;
    QList<LibraryItemPtr> video;
    QList<LibraryItemPtr> image;
    for (const LibraryItemPtr &item : qAsConst(allItems)) {
        if (item->isDownloading()) {
            continue;
        }
        all << item;
        if (item->isMusic()) {
            music << item;
        } else if (item->isVideo()) {
            video << item;
        } else if (item->isImage()) {
            image << item;
        }
    }
    m_all->loadDbLibraryItemVec(all);
    m_music->loadDbLibraryItemVec(music);
    m_video->loadDbLibraryItemVec(video);
    m_image->loadDbLibraryItemVec(image);
}

void DownloadedMainWd::CheckInvalidFiles()
{
    m_all->CheckInvalidFiles();
}

QVector<LibraryItemPtr> DownloadedMainWd::items() const
{
    // Only the All tab is read; the kind tabs are not consulted.
    const QList<LibraryItemPtr> records = m_all->records();
    return QVector<LibraryItemPtr>(records.cbegin(), records.cend());
}
