/*
 * Builds the download options of a parse answer into a panel area and later reads the user's
 * choice back. build() orders the video and audio lists by edition. Each list adds its option
 * entries through addVideoOption or addOption, and the builder's state (m_checked, m_lastButton,
 * m_checkedOption) makes the first eligible option the one checked in advance; finish() checks the
 * last option built when none was. buildAudioOptions also fills the audio-track drop-down, with
 * each track's address stored under kTrackUrlRole. The static helpers order and fill the subtitle
 * drop-down and collect the checked option and the drop-down items into a Choice; they keep no
 * state of their own.
 */
#include "search/SearchOptionBuilder.h"

#include "config/AppInfo.h"
#include "data/Config.h"
#include "search/SearchListItemAudioWd.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemVideoWd.h"
#include "widgets/IconDropdown.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QJsonDocument>
#include <QLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
// Item data of the track drop-down's first entry and the code the settings store; the text shown
// for it is translated separately, so this value stays untranslated.
const QString kOriginalAudio = QStringLiteral("Original Audio");

// Installs a column with no spacing and no margins as owner's layout, so the entries of a list
// touch each other.
QVBoxLayout *makeColumn(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// A scroll area for one option list, named so style sheets can reach it; setWidgetResizable lets
// the inner widget follow the area's width. The caller still has to call setWidget and add the
// area to a layout.
QScrollArea *makeScrollArea(QWidget *parent, const char *name)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(QLatin1String(name));
    scroll->setStyleSheet(QStringLiteral("border: 0; background-color: transparent;"));
    scroll->setMinimumWidth(250);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel makes room for the options, so a list never needs a bar of its own; a long one scrolls by wheel.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}
} // namespace

// Keeps the pointers only: area, group and drop-down stay the caller's and must outlive the build
// calls. m_checked and m_lastButton are never reset, so a second build on the same builder checks
// nothing in advance.
SearchOptionBuilder::SearchOptionBuilder(Look look, QWidget *area, QButtonGroup *group, IconDropdown *trackCombo)
    : m_look(look)
    , m_area(area)
    , m_group(group)
    , m_trackCombo(trackCombo)
{
}

// Exact, case-sensitive match against two edition names; any other name, an empty one included,
// puts the audio list first.
bool SearchOptionBuilder::videoFirst(const QString &appName)
{
    return appName == QLatin1String("Clipvane") || appName == QLatin1String("Quadrove");
}

// The order decides which option is checked in advance. For example, in an edition that prefers
// MP4 with audio first, no audio option may be checked, so the first video option still is.
void SearchOptionBuilder::build(const QJsonArray &videos, const QJsonArray &audios, const QString &appName)
{
    if (videoFirst(appName)) {
        buildVideoOptions(videos);
        buildAudioOptions(audios);
    } else {
        buildAudioOptions(audios);
        buildVideoOptions(videos);
    }
    finish();
}

// With no options at all nothing happens. m_checkedOption stays null here, which chosenOption()
// reports.
void SearchOptionBuilder::finish()
{
    if (!m_checked && m_lastButton) {
        m_lastButton->setChecked(true);
    }
}

// Static so other panels can reuse it. It changes neither the builder's checked state nor
// m_lastButton; buildVideoOptions sets those itself after the call.
SearchListItemQualityWd *SearchOptionBuilder::addVideoOption(
    const QJsonObject &video, QWidget *parent, QVBoxLayout *layout, QButtonGroup *group)
{
    auto *option = new SearchListItemQualityWd(parent);
    option->setFormat(video.value(QLatin1String("ext")).toString());
    option->setTypeAndQuality(SearchListItemQualityWd::OptionVideo,
        video.value(QLatin1String("hd")).toBool(),
        video.value(QLatin1String("formatNote")).toString());
    option->setFileSize(video.value(QLatin1String("fileSize")).toString());
    option->setUrl(video.value(QLatin1String("url")).toString());
    // A stream without sound is merged with its original audio; a stream with sound needs none.
    if (!video.value(QLatin1String("audio_exist")).toBool()) {
        option->setOrginAudioUrl(video.value(QLatin1String("orgin_audio_url")).toString());
    }
    layout->addWidget(option);
    group->addButton(qobject_cast<QAbstractButton *>(option->getButton()));
    return option;
}

// The shared path for audio and conversion options: adds the button to the builder's group,
// records it for finish(), and checks it only when mayCheck allows and nothing was checked before.
// The caller sets the content afterwards.
SearchListItemQualityWd *SearchOptionBuilder::addOption(QVBoxLayout *layout, QWidget *parent, bool mayCheck)
{
    auto *option = new SearchListItemQualityWd(parent);
    layout->addWidget(option);
    auto *button = qobject_cast<QAbstractButton *>(option->getButton());
    m_group->addButton(button);
    m_lastButton = button;
    if (mayCheck && !m_checked) {
        button->setChecked(true);
        m_checked = true;
        m_checkedOption = option;
    }
    return option;
}

// An empty array adds nothing, not even the header. Otherwise the first video option is checked
// whenever nothing was checked before it, in every edition.
void SearchOptionBuilder::buildVideoOptions(const QJsonArray &videos)
{
    if (videos.isEmpty()) {
        return;
    }
    const bool row = m_look == Look::ResultRow;
    // In the row the container has no parent until scroll->setWidget takes it; in the panel it is
    // a child of the area directly.
    QScrollArea *scroll = row ? makeScrollArea(m_area, "videoOptions") : nullptr;
    QWidget *container = row ? new QWidget : new QWidget(m_area);
    if (!row) {
        container->setObjectName(QStringLiteral("videoOptions"));
        container->setMinimumWidth(250);
    }
    QVBoxLayout *layout = makeColumn(container);
    // The list's header entry; it has no button in the group.
    layout->addWidget(new SearchListItemVideoWd(container));
    for (const QJsonValue &value : videos) {
        const QJsonObject video = value.toObject();
        SearchListItemQualityWd *option = addVideoOption(video, container, layout, m_group);
        // Set here because the static helper does not touch the builder.
        m_lastButton = qobject_cast<QAbstractButton *>(option->getButton());
        if (!m_checked) {
            m_lastButton->setChecked(true);
            m_checked = true;
            m_checkedOption = option;
        }
        if (row) {
            // Only the result row keeps backup addresses: the url of each standby item, joined
            // with a double-quote character. For example, addresses u1 and u2 become u1"u2; an
            // entry without standby items gets an empty string.
            QStringList standby;
            for (const QJsonValue &item : video.value(QLatin1String("standby_items")).toArray()) {
                standby << item.toObject().value(QLatin1String("url")).toString();
            }
            option->m_standbyUrls = standby.join(QLatin1Char('"'));
        }
    }
    // In the panel look a stretch keeps the options at the top, and the plain container goes
    // straight into the area.
    if (!row) {
        layout->addStretch(1);
        m_area->layout()->addWidget(container);
        return;
    }
    // The filler is added before sizeHint is read, so its height counts in the row's minimum
    // height.
    auto *filler = new QWidget(container);
    filler->setMinimumSize(10, 20);
    layout->addWidget(filler);
    scroll->setWidget(container);
    // The row grows with its options, so the whole list shows.
    scroll->setMinimumHeight(container->sizeHint().height() + 2 * scroll->frameWidth());
    m_area->layout()->addWidget(scroll);
}

void SearchOptionBuilder::addConversions(QVBoxLayout *layout, QWidget *parent, bool mayCheck)
{
    // No audio stream of its own: offered as conversions to MP3, which have no address of their own.
    const struct {
        const char *quality;
        bool hq;
    } conversions[] = {{"320k", true}, {"128k", false}};
    for (const auto &conversion : conversions) {
        SearchListItemQualityWd *option = addOption(layout, parent, mayCheck);
        option->setFileSize(QStringLiteral("--"));
        option->setFormat(QStringLiteral("mp3"));
        option->setTypeAndQuality(
            SearchListItemQualityWd::OptionAudio, conversion.hq, QLatin1String(conversion.quality));
    }
}

void SearchOptionBuilder::buildAudioOptions(const QJsonArray &audios)
{
    // In an edition that prefers MP4 no audio option is chosen in advance.
    const bool mayCheck = !AppInfo::Instance()->useMP4();
    // Each build starts the track list afresh, so no track of an earlier answer stays in the
    // drop-down.
    m_trackNames.clear();
    m_trackCombo->clear();

    // The audio list: plain in the row, and for the conversions; in a scroll area in the panel.
    const bool scrolled = m_look == Look::ParsePanel && !audios.isEmpty();
    QScrollArea *scroll = scrolled ? makeScrollArea(m_area, "audioOptions") : nullptr;
    QWidget *section = scrolled ? new QWidget : new QWidget(m_area);
    if (scrolled) {
        scroll->setFrameShape(QFrame::NoFrame);
        section->setMinimumWidth(230);
    } else {
        section->setObjectName(QStringLiteral("audioOptions"));
        section->setMinimumWidth(250);
    }
    QVBoxLayout *layout = makeColumn(section);
    layout->addWidget(new SearchListItemAudioWd(section));

    // Without audios only the two conversions are added, and the drop-down gets no items.
    if (audios.isEmpty()) {
        addConversions(layout, section, mayCheck);
    } else {
        // The item reads in the interface language; its data stays the code the settings store.
        m_trackCombo->addItem(QCoreApplication::translate("SearchOptionBuilder", "Original Audio"), kOriginalAudio);
        // Matched as a case-insensitive part of each track name. When several tracks match, the
        // last one wins: for example, saved "English" against "English" and "English (original)"
        // picks the second.
        const QString saved = Config::Instance()->getSearchAudioTrackLanguage();
        // Index 0 holds "Original Audio", so the first named track sits at 1. The url is stored at
        // nextIndex, which equals the index addItem just used because only named tracks are added.
        int nextIndex = 1;
        // -1: not found. (0 cannot mean "not found": the first track sits at 0 once "Original Audio" is taken out,
        // and a remembered first track must still be chosen then.)
        int originalIndex = -1;
        int savedIndex = -1;
        bool m4aSeen = false;
        for (const QJsonValue &value : audios) {
            const QJsonObject audio = value.toObject();
            const QString ext = audio.value(QLatin1String("ext")).toString();
            const QString track = audio.value(QLatin1String("format_note")).toString();
            // An audio without a track name still becomes an option below, but it gets no item in
            // the drop-down.
            if (!track.isEmpty()) {
                m_trackNames << track;
                m_trackCombo->addItem(track, track);
                m_trackCombo->setItemData(nextIndex, audio.value(QLatin1String("url")).toString(), kTrackUrlRole);
                if (!saved.isEmpty() && track.contains(saved, Qt::CaseInsensitive)) {
                    savedIndex = nextIndex;
                }
                // As with the saved language, the last track containing "original" wins.
                if (track.contains(QLatin1String("original"), Qt::CaseInsensitive)) {
                    originalIndex = nextIndex;
                }
                ++nextIndex;
            }
            // Of the m4a entries only the first becomes an option; every entry with a name is a track.
            if (ext.compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0) {
                if (m4aSeen) {
                    continue;
                }
                m4aSeen = true;
            }
            SearchListItemQualityWd *option = addOption(layout, section, mayCheck);
            option->setFileSize(audio.value(QLatin1String("fileSize")).toString());
            option->setFormat(ext);
            option->setTypeAndQuality(SearchListItemQualityWd::OptionAudio,
                audio.value(QLatin1String("hd")).toBool(),
                audio.value(QLatin1String("formatNote")).toString());
            option->setUrl(audio.value(QLatin1String("url")).toString());
            // Only the row remembers the track name on the option itself.
            if (m_look == Look::ResultRow) {
                option->m_audioTrackName = track;
            }
        }
        // A track marked original replaces the generic first item, so both found indices move down
        // by one. For example, A at 1 and B (original) at 2 with A saved become A at 0 and B at 1,
        // and A is chosen.
        if (originalIndex >= 0) {
            m_trackCombo->removeItem(0);
            --originalIndex;
            if (savedIndex >= 0) {
                --savedIndex;
            }
        }
        // Without an original track, index 0 is still the "Original Audio" item. With no named
        // tracks nothing is chosen here.
        if (savedIndex >= 0) {
            m_trackCombo->setCurrentIndex(savedIndex);
        } else if (!m_trackNames.isEmpty()) {
            m_trackCombo->setCurrentIndex(originalIndex >= 0 ? originalIndex : 0);
        }
    }
    // The panel's request carries no other sound when the page names no track.
    if (m_look == Look::ParsePanel && m_trackNames.isEmpty()) {
        m_trackCombo->clear();
    }
    // Expanding spacer that keeps the options at the top of the list.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    if (scrolled) {
        scroll->setWidget(section);
        m_area->layout()->addWidget(scroll);
    } else {
        m_area->layout()->addWidget(section);
    }
}

// Two passes. The first finds the first showname equal to "english" after toLower and puts it
// first; the second appends all the others in their order. For example, [fr, English, de] becomes
// [English, fr, de]; without a match the order stays as it is.
QJsonArray SearchOptionBuilder::subtitlesInDisplayOrder(const QJsonArray &subtitles)
{
    QJsonArray ordered;
    int english = -1;
    for (int i = 0; i < subtitles.size(); ++i) {
        if (subtitles.at(i).toObject().value(QLatin1String("showname")).toString().toLower()
            == QLatin1String("english")) {
            english = i;
            ordered.append(subtitles.at(i));
            break;
        }
    }
    for (int i = 0; i < subtitles.size(); ++i) {
        if (i != english) {
            ordered.append(subtitles.at(i));
        }
    }
    return ordered;
}

// Index 0 is "None", with the untranslated code "None" as its data, so the subtitles start at 1.
// current starts at 1, the first subtitle, as the last fallback.
void SearchOptionBuilder::fillSubtitles(
    IconDropdown *combo, const QJsonArray &subtitles, const QString &remembered, NothingRemembered rule)
{
    combo->clear();
    if (subtitles.isEmpty()) {
        return;
    }
    combo->addItem(QCoreApplication::translate("SearchOptionBuilder", "None"), QStringLiteral("None"));
    int match = -1;
    int english = -1;
    for (const QJsonValue &value : subtitles) {
        const QJsonObject subtitle = value.toObject();
        const QString abbr = subtitle.value(QLatin1String("abbr")).toString();
        combo->addItem(subtitle.value(QLatin1String("showname")).toString(), abbr);
        const int index = combo->count() - 1;
        combo->setItemData(index, subtitle.value(QLatin1String("url")).toString(), kSubtitleUrlRole);
        // Both match and english are overwritten on every hit, so the last matching subtitle wins.
        if (!remembered.isEmpty() && abbr.compare(remembered, Qt::CaseInsensitive) == 0) {
            match = index;
        }
        if (abbr.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) {
            english = index;
        }
    }
    int current = 1;
    // "None" remembered beats everything, and an empty memory chooses "None" under ChooseNone.
    // Otherwise, for example when remembered "fr" is missing, the choice falls to the last "en"
    // entry, else to the first subtitle.
    if (remembered == QLatin1String("None") || (remembered.isEmpty() && rule == NothingRemembered::ChooseNone)) {
        current = 0;
    } else if (match >= 0) {
        current = match;
    } else if (english >= 0) {
        current = english;
    }
    combo->setCurrentIndex(current);
}

// A missing key gives an empty string. A "meta" value that is not an object becomes an empty
// object, whose JSON text is not empty.
QString SearchOptionBuilder::metaText(const QJsonObject &answerData)
{
    if (!answerData.contains(QLatin1String("meta"))) {
        return QString();
    }
    return QString::fromUtf8(
        QJsonDocument(answerData.value(QLatin1String("meta")).toObject()).toJson(QJsonDocument::Indented));
}

// Maps each button back to its option through the button's parent widget. A button whose parent is
// not an option is skipped, so the result holds the options only.
QList<SearchListItemQualityWd *> SearchOptionBuilder::options(const QButtonGroup *group)
{
    QList<SearchListItemQualityWd *> result;
    for (QAbstractButton *button : group->buttons()) {
        if (auto *option = qobject_cast<SearchListItemQualityWd *>(button->parentWidget())) {
            result << option;
        }
    }
    return result;
}

SearchListItemQualityWd *SearchOptionBuilder::checkedOption(const QButtonGroup *group)
{
    QAbstractButton *button = group->checkedButton();
    return button ? qobject_cast<SearchListItemQualityWd *>(button->parentWidget()) : nullptr;
}

// A drop-down is read only when it has a current item, so an empty one leaves empty strings.
// Qt::UserRole holds the code, and the custom roles hold the addresses.
SearchOptionBuilder::Choice SearchOptionBuilder::choice(
    const QButtonGroup *group, const IconDropdown *subtitles, const IconDropdown *tracks)
{
    Choice choice;
    if (subtitles->currentIndex() >= 0) {
        choice.subtitleUrl = subtitles->currentData(kSubtitleUrlRole).toString();
        choice.subtitleCode = subtitles->currentData(Qt::UserRole).toString();
    }
    if (tracks->currentIndex() >= 0) {
        choice.trackUrl = tracks->currentData(kTrackUrlRole).toString();
        choice.trackCode = tracks->currentData(Qt::UserRole).toString();
    }
    if (SearchListItemQualityWd *option = checkedOption(group)) {
        choice.optionType = option->m_optionType;
        choice.quality = option->m_quality;
        choice.url = option->getUrl();
        choice.orginAudioUrl = option->getOrginAudioUrl();
        choice.format = option->getFormat();
    }
    return choice;
}
