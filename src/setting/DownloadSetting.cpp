/*
 * Builds the one-click download settings page and keeps it in step with Config. buildForm makes
 * the widgets on two stacked pages (the common options shown here and a lyrics page), retranslate
 * sets their texts, and applyStyles styles them. readDefaultSettings copies stored values into the
 * controls and into tracked values that hold a current and a saved copy, with m_loaded false while
 * it runs. Once loaded, each control's handler updates its current value and calls save, which
 * writes every tracked setting whose differs() reports a change and then marks it saved. Changing
 * the format rebuilds the quality list from formatTable.
 */
#include "setting/DownloadSetting.h"

#include "common/TextFormat.h"
#include "config/AppInfo.h"
#include "config/StoragePath.h"
#include "data/AudioTrackCode.h"
#include "data/Config.h"
#include "data/LanguageCode.h"
#include "engine/Brelvox.h"
#include "services/GAnalytics.h"
#include "setting/GeneralSetting.h"
#include "setting/SettingStyles.h"
#include "widgets/StdIconDropdown.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// The translation context of this window's texts.
class downloadSettingFrame
{
    Q_DECLARE_TR_FUNCTIONS(downloadSettingFrame)
};
} // namespace

// The category of this page's log lines, named "app.setting".
Q_LOGGING_CATEGORY(lcSetting, "app.setting")

namespace
{
bool isCompactEdition()
{
    const QString appName = AppInfo::Instance()->appName();
    // Two editions, recognised by application name, hide the language row and get a different task
    // hint.
    return appName == QLatin1String("Pimbly") || appName == QLatin1String("Quadrove");
}

StdIconDropdown *makeCombo(QWidget *parent, const char *name, int width)
{
    auto *combo = new StdIconDropdown(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setFixedSize(width, 28);
    return combo;
}

QPushButton *makeHelpMark(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(20, 20);
    button->setFocusPolicy(Qt::NoFocus);
    // The style sheet is keyed by the button's object name, so it applies to this button alone;
    // the hover rule swaps in a second image.
    button->setStyleSheet(QStringLiteral("QPushButton#%1 { border: 0; background: transparent; "
                                         "image: url(:/image/paste_url/help.png); }"
                                         "QPushButton#%1:hover { image: url(:/image/paste_url/help_hover.png); }")
                              .arg(QLatin1String(name)));
    return button;
}

QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QCheckBox *makeBox(QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A label and its help mark over a drop-down.
QWidget *block(QWidget *parent, const char *name, QLabel *label, QPushButton *help, QWidget *field)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *head = new QHBoxLayout;
    head->setSpacing(4);
    head->addWidget(label);
    // The help mark is optional; the format block passes none.
    if (help) {
        head->addWidget(help);
    }
    head->addStretch(1);
    layout->addLayout(head);
    layout->addWidget(field);
    return widget;
}

QJsonObject quality(const QString &name, int value)
{
    // The value is stored as text, and every reader converts it back with toInt.
    return QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("value"), QString::number(value)}};
}
} // namespace

DownloadSetting::DownloadSetting(QWidget *parent)
    : QFrame(parent)
{
    buildForm();
    // The resume box and the title icon are built but hidden on this page.
    m_resumeBox->hide();
    m_icon->hide();

    m_subtitleCombo->addItems(LanguageCode.displayNames());
    m_audioTrackCombo->addItems(AudioTrackCode.displayNames());
    retranslate();

    // This first read happens before connectControls, so setting the controls runs no handler and
    // writes nothing.
    readDefaultSettings();
    // The second read runs with every handler connected, which fills the quality list of the stored format.
    QTimer::singleShot(300, this, &DownloadSetting::readDefaultSettings);

    // Connected after the first read; the delayed second read then fires onFormatIndexChange and
    // fills the quality list.
    connectControls();
    applyStyles();
    m_repeatBox->hide();
    m_qualityHint->hide();
    m_subtitleHint->hide();
    m_audioTrackHint->hide();
    if (isCompactEdition()) {
        // These two editions hide the subtitle and audio-track row altogether.
        m_languageRow->hide();
    }
}

void DownloadSetting::buildForm()
{
    setObjectName(QStringLiteral("downloadSettingFrame"));
    resize(495, 607);
    setStyleSheet(QStringLiteral("background: #ffffff;"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);

    auto *frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(24, 0, 0, 0);
    frameLayout->setSpacing(0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    frameLayout->addWidget(m_stack);

    auto *common = new QWidget(m_stack);
    common->setObjectName(QStringLiteral("page_common"));
    auto *rows = new QVBoxLayout(common);
    rows->setContentsMargins(0, 24, 52, 24);
    rows->setSpacing(24);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(4);
    m_icon = makeLabel(common, "download_lab");
    m_icon->setFixedSize(20, 20);
    m_title = makeLabel(common, "down_title_lab");
    m_title->setMaximumHeight(18);
    titleRow->addWidget(m_icon);
    titleRow->addWidget(m_title);
    titleRow->addStretch(1);
    rows->addLayout(titleRow);

    auto *formatRow = new QHBoxLayout;
    formatRow->setSpacing(40);
    m_formatLabel = makeLabel(common, "formatLabel");
    m_formatCombo = makeCombo(common, "settingFormat", 180);
    m_formatCombo->setMaxVisibleItems(32);
    formatRow->addWidget(block(common, "widget_format", m_formatLabel, nullptr, m_formatCombo));
    m_qualityLabel = makeLabel(common, "qualityLabel");
    m_qualityTip = makeHelpMark(common, "quality_tip");
    m_qualityCombo = makeCombo(common, "settingQuality", 180);
    formatRow->addWidget(block(common, "widget_quality", m_qualityLabel, m_qualityTip, m_qualityCombo));
    formatRow->addStretch(1);
    rows->addLayout(formatRow);
    m_qualityHint = makeLabel(common, "quality_lab");
    m_qualityHint->setWordWrap(true);
    rows->addWidget(m_qualityHint);

    m_languageRow = new QWidget(common);
    m_languageRow->setObjectName(QStringLiteral("widget_12"));
    m_languageRow->setMinimumHeight(52);
    auto *languageLayout = new QHBoxLayout(m_languageRow);
    languageLayout->setContentsMargins(0, 0, 0, 0);
    languageLayout->setSpacing(40);
    m_subtitleLabel = makeLabel(m_languageRow, "subtitle_lab");
    m_subtitleTip = makeHelpMark(m_languageRow, "sub_tip");
    m_subtitleCombo = makeCombo(m_languageRow, "settingSubtitlesLang", 180);
    m_subtitleHint = makeLabel(m_languageRow, "lang_lab");
    m_languageBlock = block(m_languageRow, "languageWd", m_subtitleLabel, m_subtitleTip, m_subtitleCombo);
    // block() returns a widget with a vertical layout, so each hint goes below its drop-down.
    m_languageBlock->layout()->addWidget(m_subtitleHint);
    languageLayout->addWidget(m_languageBlock);
    m_audioTrackLabel = makeLabel(m_languageRow, "audioTrack_lab");
    m_audioTip = makeHelpMark(m_languageRow, "audio_tip");
    m_audioTrackCombo = makeCombo(m_languageRow, "settingAudioTrackLang", 180);
    m_audioTrackHint = makeLabel(m_languageRow, "lang_lab_2");
    m_audioTrackBlock = block(m_languageRow, "audioTrackWd", m_audioTrackLabel, m_audioTip, m_audioTrackCombo);
    m_audioTrackBlock->layout()->addWidget(m_audioTrackHint);
    languageLayout->addWidget(m_audioTrackBlock);
    languageLayout->addStretch(1);
    rows->addWidget(m_languageRow);

    auto *taskBlock = new QVBoxLayout;
    taskBlock->setSpacing(8);
    m_taskLabel = makeLabel(common, "task_lab");
    taskBlock->addWidget(m_taskLabel);
    m_taskCombo = new StdIconDropdown(common);
    m_taskCombo->setObjectName(QStringLiteral("settingMaxDownloadTasks"));
    m_taskCombo->setMinimumSize(120, 28);
    m_taskCombo->setMaximumWidth(160);
    taskBlock->addWidget(m_taskCombo, 0, Qt::AlignLeft);
    m_taskTip = makeLabel(common, "tip_label");
    m_taskTip->setWordWrap(true);
    taskBlock->addWidget(m_taskTip);
    rows->addLayout(taskBlock);

    m_repeatBox = makeBox(common, "RepeatDownbox");
    m_skipBox = makeBox(common, "skip_box");
    m_resumeBox = makeBox(common, "start_box");
    rows->addWidget(m_repeatBox);
    rows->addWidget(m_skipBox);
    rows->addWidget(m_resumeBox);
    rows->addStretch(1);
    m_stack->addWidget(common);

    // The lyrics options of another edition.
    auto *lyrics = new QWidget(m_stack);
    lyrics->setObjectName(QStringLiteral("page_lyrics"));
    auto *lyricRows = new QVBoxLayout(lyrics);
    lyricRows->setContentsMargins(0, 24, 52, 24);
    lyricRows->setSpacing(16);
    m_outputLabel = makeLabel(lyrics, "output_lab");
    lyricRows->addWidget(m_outputLabel);
    auto *pathRow = new QHBoxLayout;
    m_downloadEdit = new QLineEdit(lyrics);
    m_downloadEdit->setObjectName(QStringLiteral("downloadEdit"));
    m_downloadEdit->setReadOnly(true);
    m_changeBtn = new QPushButton(lyrics);
    m_changeBtn->setObjectName(QStringLiteral("changeBtn"));
    pathRow->addWidget(m_downloadEdit);
    pathRow->addWidget(m_changeBtn);
    lyricRows->addLayout(pathRow);
    m_lyricLabel = makeLabel(lyrics, "lyric_lab");
    lyricRows->addWidget(m_lyricLabel);
    m_lycFormat = makeCombo(lyrics, "lycFormat", 180);
    m_lycFormat->addItems({QStringLiteral("Lrc"), QStringLiteral("Txt"), QStringLiteral("Srt")});
    lyricRows->addWidget(m_lycFormat);
    m_saveLrcLocalBox = makeBox(lyrics, "saveLrcLocalBox");
    m_saveLrcTagBox = makeBox(lyrics, "saveLrcTagBox");
    lyricRows->addWidget(m_saveLrcLocalBox);
    lyricRows->addWidget(m_saveLrcTagBox);
    lyricRows->addStretch(1);
    m_stack->addWidget(lyrics);
    // The common page is the one shown; the lyrics page stays in the stack but hidden.
    m_stack->setCurrentWidget(common);
}

void DownloadSetting::retranslate()
{
    m_title->setText(downloadSettingFrame::tr("One-Click Download"));
    m_formatLabel->setText(downloadSettingFrame::tr("Format"));
    m_qualityLabel->setText(downloadSettingFrame::tr("Quality"));
    m_qualityHint->setText(
        downloadSettingFrame::tr("Some videos might not have the quality you choose. In this case, the videos will be "
                                 "downloaded in the closest quality to your set."));
    m_subtitleLabel->setText(downloadSettingFrame::tr("Subtitles/Lyrics"));
    m_subtitleHint->setText(downloadSettingFrame::tr("Choose a subtitle language to download (if available)."));
    m_audioTrackLabel->setText(downloadSettingFrame::tr("Audio Track"));
    m_audioTrackHint->setText(downloadSettingFrame::tr("Choose an audio language to download (if available)."));
    m_taskLabel->setText(downloadSettingFrame::tr("Max download tasks"));
    const QStringList tasks = {downloadSettingFrame::tr("1 Task"),
        downloadSettingFrame::tr("2 Tasks"),
        downloadSettingFrame::tr("3 Tasks"),
        downloadSettingFrame::tr("4 Tasks"),
        downloadSettingFrame::tr("5 Tasks"),
        downloadSettingFrame::tr("6 Tasks")};
    // The six items are added only on the first call; later calls rename them in place, so a
    // language change keeps the current task count. Row i stands for i + 1 tasks.
    if (m_taskCombo->count() == 0) {
        m_taskCombo->addItems(tasks);
    } else {
        for (int i = 0; i < tasks.size(); ++i) {
            m_taskCombo->setItemText(i, tasks.at(i));
        }
    }
    // Each edition gets its own wording of the task hint.
    if (isCompactEdition()) {
        m_taskTip->setText(downloadSettingFrame::tr(
            "High intensity might increase overall download performance but it may also lead to "
            "temporary IP address ban by YouTube."));
    } else {
        m_taskTip->setText(downloadSettingFrame::tr(
            "For YouTube download: High intensity can improve speed but may lead to a temporary IP block."));
    }
    m_repeatBox->setText(downloadSettingFrame::tr("Skip duplicates in playlists and search results"));
    m_skipBox->setText(downloadSettingFrame::tr("Skip downloaded files during bulk download"));
    m_resumeBox->setText(downloadSettingFrame::tr("Resume interrupted downloads when the app starts"));
    m_outputLabel->setText(downloadSettingFrame::tr("Output Folder"));
    m_changeBtn->setText(downloadSettingFrame::tr("Change"));
    m_lyricLabel->setText(downloadSettingFrame::tr("Download Lyric"));
    m_saveLrcLocalBox->setText(downloadSettingFrame::tr("Save lyrics as local files"));
    m_saveLrcTagBox->setText(downloadSettingFrame::tr("Save Lyrics to ID3 Tags (USLT formats)"));
}

void DownloadSetting::applyStyles()
{
    m_title->setStyleSheet(SettingStyles::titleSheet(m_title->objectName()));
    // Each rule is keyed by the label's object name, so it styles only that label.
    for (QLabel *label : {m_formatLabel, m_qualityLabel, m_subtitleLabel, m_audioTrackLabel}) {
        label->setStyleSheet(QStringLiteral("QLabel#%1{font-size: 12px; color: #797979; background: transparent;}")
                                 .arg(label->objectName()));
    }
    m_taskLabel->setStyleSheet(SettingStyles::titleSheet(m_taskLabel->objectName()));
    m_taskTip->setStyleSheet(QStringLiteral("QLabel#tip_label{font-size: 12px; color: #9C9C9C; background: "
                                            "transparent;}"));
    for (StdIconDropdown *combo : {m_formatCombo, m_qualityCombo, m_subtitleCombo, m_audioTrackCombo, m_lycFormat}) {
        SettingStyles::styleCombo(combo);
    }
    // The task drop-down is styled with an extra argument of 4, unlike the other five drop-downs.
    SettingStyles::styleCombo(m_taskCombo, 4);
    for (QCheckBox *box : {m_repeatBox, m_skipBox, m_resumeBox, m_saveLrcLocalBox, m_saveLrcTagBox}) {
        SettingStyles::styleCheckBox(box);
    }
}

void DownloadSetting::connectControls()
{
    // QOverload picks the int form of currentIndexChanged, the one every index handler here takes.
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_qualityCombo, changed, this, &DownloadSetting::onDownloadQualityIndexChange);
    connect(m_subtitleCombo, changed, this, &DownloadSetting::onSubtitleLanguageIndexChange);
    connect(m_audioTrackCombo, changed, this, &DownloadSetting::onAudioTrackIndexChange);
    connect(m_formatCombo, changed, this, &DownloadSetting::onFormatIndexChange);
    connect(m_lycFormat, changed, this, &DownloadSetting::onLycFormatIndexChange);
    connect(m_taskCombo, changed, this, &DownloadSetting::onMaxDownloadTasksIndexChange);
    connect(m_repeatBox, &QCheckBox::toggled, this, &DownloadSetting::onFilterDuplicateFileCheckToggled);
    connect(m_skipBox, &QCheckBox::toggled, this, &DownloadSetting::onSkipDownloaded);
    connect(m_resumeBox, &QCheckBox::toggled, this, &DownloadSetting::onResumeDownload);
    connect(m_saveLrcLocalBox, &QCheckBox::toggled, this, &DownloadSetting::onSaveLrcLocalToggled);
    connect(m_saveLrcTagBox, &QCheckBox::toggled, this, &DownloadSetting::onSaveLrcTagToggled);
    connect(m_changeBtn, &QPushButton::clicked, this, &DownloadSetting::onChangeLocationBtnClicked);
    // A change of the skip setting made elsewhere is reflected in the skip box through
    // onSkipDownloadedChange.
    connect(Config::Instance(), &Config::sSkipDownloadChange, this, &DownloadSetting::onSkipDownloadedChange);
}

QJsonArray DownloadSetting::formatTable()
{
    QJsonArray video;
    // The first quality of each format is its best; onFormatIndexChange uses it when no quality is
    // stored. For MP4 that is 8640.
    video.append(quality(downloadSettingFrame::tr("Best Quality"), 8640));
    const QList<QPair<const char *, int>> videoRows = {{"8K", 4320},
        {"4K", 2160},
        {"2K", 1440},
        {"1080p (HD)", 1080},
        {"720p (HD)", 720},
        {"480p", 480},
        {"360p", 360},
        {"240p", 240}};
    for (const auto &row : videoRows) {
        video.append(quality(QLatin1String(row.first), row.second));
    }
    const QJsonArray audio = {quality(QStringLiteral("320k"), 320),
        quality(QStringLiteral("192k"), 192),
        quality(QStringLiteral("128k"), 128)};
    // Two formats in a fixed order: MP4 (video) at row 0 and MP3 (audio) at row 1; the format
    // drop-down lists them in this order.
    return QJsonArray{
        QJsonObject{{QStringLiteral("name"), QStringLiteral("MP4")},
            {QStringLiteral("type"), QStringLiteral("video")},
            {QStringLiteral("quality"), video}},
        QJsonObject{{QStringLiteral("name"), QStringLiteral("MP3")},
            {QStringLiteral("type"), QStringLiteral("audio")},
            {QStringLiteral("quality"), audio}},
    };
}

QString DownloadSetting::fileFormatOf(const QJsonObject &entry)
{
    // Any type other than "video" counts as "mp3".
    return entry.value(QLatin1String("type")).toString() == QLatin1String("video") ? QStringLiteral("mp4")
                                                                                   : QStringLiteral("mp3");
}

void DownloadSetting::readDefaultSettings()
{
    Config *config = Config::Instance();
    // While this flag is false, handlers fired by the controls only record values; the one
    // exception is onFormatIndexChange, which still saves a best quality when none is stored.
    m_loaded = false;

    m_filterDuplicate.set(config->getFilterDuplicateFile());
    m_repeatBox->setChecked(m_filterDuplicate.current);
    m_lyricsLocal.set(config->getSaveLyricsAsLocal());
    m_saveLrcLocalBox->setChecked(m_lyricsLocal.current);
    m_lyricsTag.set(config->getSaveLyricsAsTag());
    m_saveLrcTagBox->setChecked(m_lyricsTag.current);

    m_maxTasks.set(config->getSettingMaxDownloadTasks());
    // A stored count of N selects row N - 1; for example 3 tasks selects "3 Tasks" at row 2.
    m_taskCombo->setCurrentIndex(m_maxTasks.current - 1);

    m_downloadSubtitles.set(config->isSettingsDownloadSubtitles());
    m_languageBlock->setVisible(m_downloadSubtitles.current);

    m_subtitleLanguage.set(config->getSettingSubtitleLanguage());
    const int subtitleRow = LanguageCode.rowOfCode(m_subtitleLanguage.current);
    // A stored language code that the list lacks leaves the drop-down where it was.
    if (subtitleRow >= 0) {
        m_subtitleCombo->setCurrentIndex(subtitleRow);
    }
    m_audioTrackLanguage = config->getSettingAudioTrackLanguage();
    const int audioRow = AudioTrackCode.rowOfCode(m_audioTrackLanguage);
    if (audioRow >= 0) {
        m_audioTrackCombo->setCurrentIndex(audioRow);
    }

    m_formats = formatTable();
    // The list is rebuilt on every read; on the delayed second read, clearing and refilling it
    // fires onFormatIndexChange with m_loaded false.
    m_formatCombo->clear();
    const QString stored = config->getSettingDownloadFormat();
    int selected = -1;
    int fallback = 0;
    const QString editionFormat = AppInfo::Instance()->useMP4() ? QStringLiteral("mp4") : QStringLiteral("mp3");
    for (int i = 0; i < m_formats.size(); ++i) {
        const QJsonObject entry = m_formats.at(i).toObject();
        const QString fileFormat = fileFormatOf(entry);
        // The first entry whose file format matches the stored one is selected, and that file
        // format becomes the tracked value.
        if (selected < 0 && fileFormat == stored) {
            m_format.set(fileFormat);
            selected = i;
        }
        // fallback ends on the last entry of the edition's format: MP4 (row 0) when useMP4() is
        // true, otherwise MP3 (row 1).
        if (fileFormat == editionFormat) {
            fallback = i;
        }
        m_formatCombo->hidePopup();
        m_formatCombo->addItem(entry.value(QLatin1String("name")).toString());
    }
    if (selected < 0) {
        // A format this page does not offer becomes the edition's default, in the store too, so that the page and
        // the quick downloads agree on what a click downloads.
        qCInfo(lcSetting) << "[settings] unknown download format replaced by" << editionFormat;
        selected = fallback;
        // A stored "webm" on an MP4 edition selects row 0 and writes "mp4" to Config. Afterwards
        // both the current and the saved value are "mp4", so save sees no change.
        m_format.saved = stored;
        m_format.current = editionFormat;
        config->setSettingDownloadFormat(editionFormat);
        m_format.saved = editionFormat;
    }
    // When the index actually changes and the handlers are connected, this runs
    // onFormatIndexChange, which rebuilds the quality list for the chosen format.
    m_formatCombo->setCurrentIndex(selected);

    m_skipBox->setChecked(config->getSkipDownloaded());
    setQualityPopupHeight();
    // Only from here on do changes to the controls get saved.
    m_loaded = true;
}

void DownloadSetting::setQualityPopupHeight()
{
    // 29 px per row plus 16: the nine MP4 qualities give 277 px, the three MP3 qualities 103 px.
    m_qualityCombo->view()->setMinimumHeight(29 * m_qualityCombo->count() + 16);
}

bool DownloadSetting::isNeedSave()
{
    // True when the format, the quality, the subtitles switch, the subtitle language, the task
    // count or the duplicate filter differs.
    return m_format.differs() || m_quality.differs() || m_downloadSubtitles.differs() || m_subtitleLanguage.differs()
        || m_maxTasks.differs() || m_filterDuplicate.differs();
}

void DownloadSetting::save()
{
    Config *config = Config::Instance();
    if (m_format.differs()) {
        config->setSettingDownloadFormat(m_format.current);
        m_format.saved = m_format.current;
    }
    if (m_quality.differs()) {
        config->setSettingDownloadQuality(m_quality.current);
        m_quality.saved = m_quality.current;
        // Each saved quality change also queues the analytics event "set_dl_preset".
        GAnalytics::instance()->sendEvent(QStringLiteral("set_dl_preset"));
    }
    if (m_downloadSubtitles.differs()) {
        config->setSettingsDownloadSubtitles(m_downloadSubtitles.current);
        m_downloadSubtitles.saved = m_downloadSubtitles.current;
    }
    if (m_subtitleLanguage.differs()) {
        config->setSettingSubtitleLanguage(m_subtitleLanguage.current);
        m_subtitleLanguage.saved = m_subtitleLanguage.current;
    }
    if (m_maxTasks.differs()) {
        config->setSettingMaxDownloadTasks(m_maxTasks.current);
        // A new task count goes both to Config and, at once, to Brelvox::SetDownloadTask.
        Brelvox::Instance()->SetDownloadTask(m_maxTasks.current);
        m_maxTasks.saved = m_maxTasks.current;
    }
    if (m_filterDuplicate.differs()) {
        config->setFilterDuplicateFile(m_filterDuplicate.current);
        m_filterDuplicate.saved = m_filterDuplicate.current;
    }
    if (m_lyricsLocal.differs()) {
        config->setSaveLyricsAsLocal(m_lyricsLocal.current);
        m_lyricsLocal.saved = m_lyricsLocal.current;
    }
    if (m_lyricsTag.differs()) {
        config->setSaveLyricsAsTag(m_lyricsTag.current);
        m_lyricsTag.saved = m_lyricsTag.current;
    }
}

void DownloadSetting::onFormatIndexChange(int nIndex)
{
    Config *config = Config::Instance();
    // The index is -1 when the format drop-down is cleared; then the quality drop-down is only
    // emptied.
    const bool entry = nIndex >= 0 && nIndex < m_formats.size();
    if (entry) {
        const QJsonObject format = m_formats.at(nIndex).toObject();
        m_qualities = format.value(QLatin1String("quality")).toArray();
        const QString fileFormat = fileFormatOf(format);
        // The format is written only after loading, and only when it differs from the stored one.
        if (m_loaded && config->getSettingDownloadFormat() != fileFormat) {
            m_format.current = fileFormat;
            save();
        }
    }

    const int best =
        m_qualities.isEmpty() ? 0 : m_qualities.first().toObject().value(QLatin1String("value")).toString().toInt();
    const int stored = config->getSettingDownloadQuality();
    // When no quality is stored, the format's best one is saved even before loading. For MP4 that
    // is 8640.
    if (stored == 0) {
        m_quality.current = best;
        save();
    }

    // The quality handler is disconnected while the list is rebuilt, so neither the -1 that
    // clear() fires nor the 0 fired by the first addItem reaches it.
    disconnect(m_qualityCombo,
        QOverload<int>::of(&QComboBox::currentIndexChanged),
        this,
        &DownloadSetting::onDownloadQualityIndexChange);
    m_qualityCombo->clear();
    if (entry) {
        int selected = -1;
        for (int i = 0; i < m_qualities.size(); ++i) {
            const QJsonObject quality = m_qualities.at(i).toObject();
            m_qualityCombo->hidePopup();
            m_qualityCombo->addItem(quality.value(QLatin1String("name")).toString());
            // The row whose value equals the quality stored before this call is chosen, else row
            // 0. Switching from MP4 with 1080 stored to MP3 finds no 1080 and picks "320k".
            if (selected < 0 && quality.value(QLatin1String("value")).toString().toInt() == stored) {
                selected = i;
            }
        }
        if (selected < 0 && !m_qualities.isEmpty()) {
            selected = 0;
        }
        if (selected >= 0) {
            m_lastQualityIndex = selected;
            // After loading, the picked row's quality is saved, so a format change immediately
            // replaces a stored quality that the new format lacks.
            if (m_loaded) {
                m_quality.current =
                    m_qualities.at(selected).toObject().value(QLatin1String("value")).toString().toInt();
                save();
            }
        }
        // Reconnected before setCurrentIndex, so the handler records a pick other than row 0. Row
        // 0 is already current after refilling, and selecting it again fires nothing.
        connect(m_qualityCombo,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &DownloadSetting::onDownloadQualityIndexChange);
        if (selected >= 0) {
            m_qualityCombo->setCurrentIndex(selected);
        }
    } else {
        connect(m_qualityCombo,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &DownloadSetting::onDownloadQualityIndexChange);
    }
    setQualityPopupHeight();
}

void DownloadSetting::onDownloadQualityIndexChange(int nIndex)
{
    // -1 comes from clearing the list and is ignored.
    if (nIndex < 0) {
        return;
    }
    if (nIndex >= m_qualities.size()) {
        // An index past the list falls back to the last valid row.
        m_qualityCombo->setCurrentIndex(m_lastQualityIndex);
        return;
    }
    m_quality.current = m_qualities.at(nIndex).toObject().value(QLatin1String("value")).toString().toInt();
    m_lastQualityIndex = nIndex;
    if (m_loaded) {
        save();
    } else {
        // Before loading, the pick is marked saved too, so choosing the row for the stored value
        // does not count as a change.
        m_quality.saved = m_quality.current;
    }
}

void DownloadSetting::onDownloadSubtitlesLyricsCheckToggled(bool bFlag)
{
    m_downloadSubtitles.current = bFlag;
    m_languageBlock->setVisible(bFlag);
    if (m_loaded) {
        save();
    }
}

void DownloadSetting::onSubtitleLanguageIndexChange(int nIndex)
{
    if (nIndex < 0 || nIndex >= LanguageCode.size()) {
        return;
    }
    // Rows map to codes through LanguageCode, in the order its display names were added.
    m_subtitleLanguage.current = LanguageCode.code(nIndex);
    if (m_loaded) {
        save();
    }
}

void DownloadSetting::onAudioTrackIndexChange(int nIndex)
{
    if (nIndex < 0 || nIndex >= AudioTrackCode.size()) {
        return;
    }
    // The audio track is not among the values save handles; after loading it is written straight
    // to Config.
    m_audioTrackLanguage = AudioTrackCode.code(nIndex);
    if (m_loaded) {
        Config::Instance()->setSettingAudioTrackLanguage(m_audioTrackLanguage);
    }
}

void DownloadSetting::onMaxDownloadTasksIndexChange(int nIndex)
{
    static const int kTasks[] = {1, 2, 3, 4, 5, 6};
    // Rows 0 to 5 map to 1 to 6 tasks; anything else, including -1, is ignored.
    if (nIndex < 0 || nIndex >= 6) {
        return;
    }
    m_maxTasks.current = kTasks[nIndex];
    if (m_loaded) {
        save();
    }
}

void DownloadSetting::onFilterDuplicateFileCheckToggled(bool bFlag)
{
    m_filterDuplicate.current = bFlag;
    if (m_loaded) {
        save();
    }
}

void DownloadSetting::onSaveLrcLocalToggled(bool bFlag)
{
    m_lyricsLocal.current = bFlag;
    if (m_loaded) {
        save();
    }
}

void DownloadSetting::onSaveLrcTagToggled(bool bFlag)
{
    m_lyricsTag.current = bFlag;
    if (m_loaded) {
        save();
    }
}

void DownloadSetting::onSkipDownloaded(bool bFlag)
{
    // Written straight to Config on every toggle, whether or not loading has finished.
    Config::Instance()->setSkipDownloaded(bFlag);
}

void DownloadSetting::onSkipDownloadedChange()
{
    // Signals are blocked so that mirroring the stored value does not run onSkipDownloaded and
    // write the same value back; the earlier blocking state is then restored.
    const bool blocked = m_skipBox->blockSignals(true);
    m_skipBox->setChecked(Config::Instance()->getSkipDownloaded());
    m_skipBox->blockSignals(blocked);
}

void DownloadSetting::onResumeDownload(bool bFlag)
{
    // Written straight to Config; the resume box is hidden on this page.
    Config::Instance()->setResumeDownload(bFlag);
}

void DownloadSetting::onChangeLocationBtnClicked()
{
    const QString folder =
        GeneralSetting::chooseFolder(this, downloadSettingFrame::tr("Select Save Location"), m_lyricsFolder);
    // An empty result, for example from a cancelled dialog, leaves everything as it was.
    if (folder.isEmpty()) {
        return;
    }
    // The path is shortened in the middle to fit 380 px in the field's font; the full folder is
    // kept in m_lyricsFolder.
    m_downloadEdit->setText(format_middle_elide_text(folder, m_downloadEdit->font(), 380));
    QTimer::singleShot(300, this, [this] { m_downloadEdit->update(); });
    // The folder is passed to StoragePath only when it differs from the current one.
    if (folder != m_lyricsFolder) {
        m_lyricsFolder = folder;
        StoragePath::Instance()->useLocationAndGetId(folder);
    }
}

void DownloadSetting::onLycFormatIndexChange(int nIndex)
{
    // The lyrics format belongs to another edition's page; it never replaces the download format here.
    if (nIndex >= 0) {
        // Only the item's text is kept; nothing is saved.
        m_lyricFormat = m_lycFormat->itemText(nIndex);
    }
}

void DownloadSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The Change button is resized to fit its new text; the base handler still gets every
        // event.
        m_changeBtn->adjustSize();
    }
    QFrame::changeEvent(event);
}
