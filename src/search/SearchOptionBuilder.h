#pragma once

// Turns the media lists of a parse answer into the download options of a detail panel, with the choice rules that
// every panel shares: one option entry (SearchListItemQualityWd) per video and per audio, all in one exclusive
// button group; of the m4a audios only the first becomes an option; an answer without audios offers two
// conversions to MP3 ("320k" with the HQ badge, then "128k", without an address); the first option built is chosen
// in advance, an audio one never in an edition that prefers MP4, and when no rule chose one the last option built
// is checked. Every audio with a track name becomes an item of the audio-track drop-down, after "Original Audio",
// which a track marked original replaces; the remembered track wins, else the original one.
//
// The ordinary result row, the photo and short-video row and the site browser's parse panel all build their options
// here; they differ only in how their option lists are laid out (Look). Also here: the subtitle list and choice,
// the meta text, and what a quality download reads back of the chosen option and the two drop-downs.
// GUI thread only.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class IconDropdown;
class QAbstractButton;
class QButtonGroup;
class QVBoxLayout;
class QWidget;
class SearchListItemQualityWd;

class SearchOptionBuilder final
{
public:
    // Data roles of the drop-downs: the subtitle's address, the track's audio address.
    static constexpr int kSubtitleUrlRole = 1234;
    static constexpr int kTrackUrlRole = 1235;

    // How a panel lays its option lists out; the choice rules are the same for every look.
    enum class Look {
        // The result row builds once: the video list in a scroll area closed by a filler, with the backup
        // addresses; the audio list plain; tracks keep their name on the option; the drop-down is left alone when
        // the answer has no audios.
        ResultRow,
        // The parse panel builds for every page: the video list plain; the audio list in a scroll area; without
        // audios (or without named tracks) the drop-down is emptied, so the page's request carries no other sound.
        ParsePanel,
    };

    // What a quality download reads of the chosen option and the two drop-downs.
    struct Choice {
        int optionType = 0; // 1 audio, 2 video
        QString quality; // the option's quality text
        QString url;
        QString orginAudioUrl;
        QString format; // SearchListItemQualityWd::getFormat()
        QString subtitleUrl;
        QString trackUrl;
        // The codes remembered for the next parse: a subtitle's abbr or "None", a track name or "Original Audio".
        QString subtitleCode;
        QString trackCode;
    };

    // Whether a subtitle is chosen when no language is remembered: the result row offers "None", the parse panel
    // English (or the first subtitle).
    enum class NothingRemembered {
        ChooseNone,
        ChooseEnglish,
    };

    // Options go into `area`'s layout (a horizontal one, so the lists stand side by side), their buttons into
    // `group`, the audio tracks into `trackCombo`.
    SearchOptionBuilder(Look look, QWidget *area, QButtonGroup *group, IconDropdown *trackCombo);

    // Both lists in the edition's order, then the last option checked when no rule chose one.
    void build(const QJsonArray &videos, const QJsonArray &audios, const QString &appName);
    void buildVideoOptions(const QJsonArray &videos);
    void buildAudioOptions(const QJsonArray &audios);
    // Checks the last option built when none was chosen in advance.
    void finish();

    // The option chosen in advance by the rules (not by finish()); null when none.
    SearchListItemQualityWd *chosenOption() const { return m_checkedOption; }
    // The track names of the audios, in answer order.
    QStringList trackNames() const { return m_trackNames; }

    // ---- Pieces every panel shares.
    // Whether the video list stands before the audio list in an edition.
    static bool videoFirst(const QString &appName);
    // One video option from an answer's entry: format, quality, HD flag, size, address and, for a stream without
    // sound, the address of its original audio; added to `layout` and its button to `group`.
    static SearchListItemQualityWd *addVideoOption(
        const QJsonObject &video, QWidget *parent, QVBoxLayout *layout, QButtonGroup *group);
    // The subtitles in display order: the first one whose showname is "english" (any case) first, the others after
    // it in their order.
    static QJsonArray subtitlesInDisplayOrder(const QJsonArray &subtitles);
    // Fills the subtitle drop-down ("None", then the subtitles in the given order) and chooses the remembered
    // language, else English, else the first subtitle; "None" remembered chooses "None".
    static void fillSubtitles(
        IconDropdown *combo, const QJsonArray &subtitles, const QString &remembered, NothingRemembered rule);
    // The answer data's "meta" as indented JSON text; empty when there is none.
    static QString metaText(const QJsonObject &answerData);
    // The options of a group and the one checked now (null when none).
    static QList<SearchListItemQualityWd *> options(const QButtonGroup *group);
    static SearchListItemQualityWd *checkedOption(const QButtonGroup *group);
    // What a quality download takes: the checked option of `group` and the current items of the two drop-downs (an
    // empty drop-down gives empty texts). optionType 0 when no option is checked.
    static Choice choice(const QButtonGroup *group, const IconDropdown *subtitles, const IconDropdown *tracks);

private:
    SearchListItemQualityWd *addOption(QVBoxLayout *layout, QWidget *parent, bool mayCheck);
    void addConversions(QVBoxLayout *layout, QWidget *parent, bool mayCheck);

    const Look m_look;
    QWidget *m_area;
    QButtonGroup *m_group;
    IconDropdown *m_trackCombo;
    bool m_checked = false;
    QAbstractButton *m_lastButton = nullptr;
    SearchListItemQualityWd *m_checkedOption = nullptr;
    QStringList m_trackNames;
};
