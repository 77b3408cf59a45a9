/*
 * Provides the dialog where links are pasted for download. It builds its form in code, fills the
 * drop-downs from a built-in format list and the language and audio-track tables, and keeps each
 * choice in Config. Choosing a format rebuilds the quality list, picking the stored quality or
 * else the first one the engine can give. m_bReady is set 100 ms after construction, so the
 * selections made while filling the boxes are not written back. The Download button is enabled
 * only while the text holds a usable URL. The folder chooser can be replaced process-wide through
 * setFolderChooser, and Escape is kept away from open drop-down lists by an event filter on their
 * popups.
 */
#include "mainwindow/PasteUrlDialog.h"

#include "common/JsonHelpers.h"
#include "common/LinkHelpers.h"
#include "common/TextFormat.h"
#include "config/AppInfo.h"
#include "config/StoragePath.h"
#include "data/AudioTrackCode.h"
#include "data/Config.h"
#include "data/LanguageCode.h"
#include "engine/EngineLinks.h"
#include "mainwindow/MainWindowLog.h"
#include "services/GAnalytics.h"
#include "widgets/BubbleTipsWidget.h"
#include "widgets/ElidedLabel.h"
#include "widgets/FolderDialog.h"
#include "widgets/StdCheckIconButton.h"
#include "widgets/StdIconDropdown.h"
#include "widgets/StdLabel.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
PasteUrlDialog::FolderChooser &folderChooser()
{
    // A function-local static, built on first use; setFolderChooser overwrites it for every dialog
    // opened afterwards.
    static PasteUrlDialog::FolderChooser chooser = [](QWidget *parent, const QString &caption, const QString &start) {
        return FolderDialog::choose(parent, caption, start);
    };
    return chooser;
}

QLabel *textLabel(QWidget *parent, const char *name, const QString &text, const QString &style, int height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    // Labels get a fixed height so the rows keep their layout whatever the font.
    label->setFixedHeight(height);
    return label;
}

// Built once at static initialisation and shared by the section headings and the field labels.
const QString kSectionStyle = QStringLiteral("font-size: 16px; font-weight: 460; color: #797979;");
const QString kFieldStyle = QStringLiteral("font-size: 14px; font-weight: 460; color: #797979;");

StdIconDropdown *dropdown(QWidget *parent, const char *name, int visibleRows)
{
    auto *box = new StdIconDropdown(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxVisibleItems(visibleRows);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

// A column of a label over its drop-down.
QWidget *labelledField(QWidget *parent, const char *name, int spacing, QLabel *label, QWidget *box)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(widget);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    // Labels and boxes may be created without a parent; they are reparented to the column here,
    // which then owns them.
    label->setParent(widget);
    box->setParent(widget);
    layout->addWidget(label);
    layout->addWidget(box);
    return widget;
}
} // namespace

// Set by the constructor and cleared by the destructor.
bool PasteUrlDialog::_bOpen = false;

void PasteUrlDialog::setFolderChooser(const FolderChooser &chooser)
{
    // Only later calls to onLocationBtnClicked use the new chooser.
    folderChooser() = chooser;
}

PasteUrlDialog::PasteUrlDialog(QWidget *parent)
    : BaseDialog(parent, true)
{
    // With the shell's dialog type these bits make a frameless tool window.
    setWindowFlags(windowFlags() | Qt::WindowFlags(0x9));
    showCaption(false);
    enableCaptionCanMove(true);
    // The caption height equals the form's height of 596.
    setCaptionHeight(596);

    // buildForm creates every member widget used below, so it must run before useFrameSize and
    // before any widget is touched.
    buildForm();
    useFrameSize();
    setCaptionText(tr("Parse URL"));
    setBorderRadius(8);
    centerWindow(false);
    m_pMainFrame->setObjectName(QStringLiteral("baseMainFrame"));
    m_pMainFrame->setStyleSheet(QStringLiteral("QFrame#baseMainFrame{ background: #FFFFFF;}"));

    const QString appName = AppInfo::Instance()->appName();
    if (appName == QLatin1String("Pimbly")) {
        // In this edition the subtitle column is hidden, while the audio-track column stays.
        m_subtitleColumn->hide();
    }
    // This is the first position only: resizeEvent moves the button again to 75 px from the right
    // edge at every size.
    m_closeBtn->move(22, 20);
    m_locationBtn->setStyleSheet(QStringLiteral("QPushButton#parseLocationBtn { border: 0; background: transparent; "
                                                "font-size: 14px; color: rgba(28, 141, 252, 1); border-radius: 4px; "
                                                "padding: 0 10px; }"));

    _bOpen = true;

    // The drop-downs are filled before their signals are connected, so the initial selection runs
    // no handler and writes nothing.
    initSubtitleLanguage();
    initAudioTrack();

    // The check box shows the inverse of the stored "no auto clipboard" flag; its toggled signal
    // is connected later, so this write-up does not store anything.
    m_autoCheck->setChecked(!Config::Instance()->getPasteUrlNoAutoClipboard());
    m_locationDir = StoragePath::Instance()->locationDir();
    setLocationDir(m_locationDir);

    // Escape closes the dialog as its close button does (the shell swallows it, and Return, which adds a line to the
    // links here, stays swallowed). While a drop-down's list is open, Escape is the list's: the key that closes the
    // list would still reach this shortcut afterwards, so the shortcut is off from the list's opening until that key
    // has been handled.
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_escape->setObjectName(QStringLiteral("pasteEscape"));
    connect(m_escape, &QShortcut::activated, this, &PasteUrlDialog::onClose);
    for (StdIconDropdown *box : {m_formatCombo, m_qualityCombo, m_subtitlesCombo, m_audioTrackCombo}) {
        // The filter is installed on each drop-down's popup window, where eventFilter sees the
        // list open and close.
        box->view()->window()->installEventFilter(this);
    }
    connect(m_downloadBtn, &QPushButton::clicked, this, &PasteUrlDialog::onDownloadClicked);
    connect(
        m_formatCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PasteUrlDialog::onFormatIndexChange);
    connect(m_qualityCombo,
        QOverload<int>::of(&QComboBox::currentIndexChanged),
        this,
        &PasteUrlDialog::onQualityIndexChange);
    connect(m_audioTrackCombo,
        QOverload<int>::of(&QComboBox::currentIndexChanged),
        this,
        &PasteUrlDialog::onAudioTrackIndexChange);
    connect(m_subtitlesCombo,
        QOverload<int>::of(&QComboBox::currentIndexChanged),
        this,
        &PasteUrlDialog::onSubtitlesLangIndexChange);
    connect(m_locationBtn, &QPushButton::clicked, this, &PasteUrlDialog::onLocationBtnClicked);
    connect(m_urlEdit, &QTextEdit::textChanged, this, &PasteUrlDialog::onUrlTextEditChanged);
    connect(m_autoCheck, &QPushButton::toggled, this, &PasteUrlDialog::onParseAutoCheckToggled);
    connect(m_closeBtn, &QPushButton::clicked, this, &PasteUrlDialog::onClose);
    m_subtitlesLabel->installEventFilter(this);
    // A press on the check box's label toggles the box too.
    m_autoCheckLabel->installEventFilter(this);

    // Once the window exists its own sheet is applied again, so rules that need the native window take effect.
    QTimer::singleShot(10, this, [this] { setStyleSheet(styleSheet()); });

    // Runs after the connections, so onFormatIndexChange builds the quality list for the selected
    // format while m_bReady is still false.
    setFormat(pasteFormatList());
    // Sets the first state: with the box empty, Download is disabled and the notice is cleared.
    onUrlTextEditChanged();
    // Filling the boxes selects the stored choices; only what the user changes afterwards is written back.
    QTimer::singleShot(100, this, [this] { m_bReady = true; });

    GAnalytics::instance()->sendEvent(QStringLiteral("User"),
        QStringLiteral("paste_url_popup"),
        QStringLiteral("file_type"),
        Config::Instance()->getPasteUrlFormat().toUpper());

    m_downloadBtn->setStyleSheet(
        QStringLiteral("QPushButton#parseDownloadBtn { background: rgba(28, 141, 252, 1); border-radius: 6px; "
                       "padding: 12px 24px; font-size: 20px; font-weight: 460; color: #FFFFFF; }"
                       "QPushButton#parseDownloadBtn:disabled { background: rgba(28, 141, 252, 0.3); }"));
    for (StdIconDropdown *combo : {m_formatCombo, m_qualityCombo, m_subtitlesCombo, m_audioTrackCombo}) {
        // Each drop-down gets a sheet whose selectors name only it.
        combo->setStyleSheet(comboSheet(combo->objectName()));
    }

    m_pQualityTip = new BubbleTipsWidget(this, false);
    // The tip is anchored to the help button next to "Download as" and points down from it.
    m_pQualityTip->setObjectTip(m_helpBtn);
    m_pQualityTip->setDirect(ENDIRECT_BOTTOM, 0.46);
    m_pQualityTip->setContent(
        tr("If the selected quality is unavailable, files will be saved in the most similar quality present."),
        QColor(Qt::white),
        true);
    m_pQualityTip->setFixWidth(288);

    if (appName == QLatin1String("Pimbly") || appName == QLatin1String("Quadrove")) {
        // These two editions hide the whole row of subtitle and audio-track languages.
        m_languageRow->hide();
    }
}

PasteUrlDialog::~PasteUrlDialog()
{
    _bOpen = false;
}

void PasteUrlDialog::buildForm()
{
    QFrame *form = m_pMainFrame;
    // The form has a fixed size of 660 x 596; the layouts below fill it.
    form->resize(660, 596);
    form->setMinimumSize(660, 596);
    setWindowTitle(tr("Parse Window"));
    auto *column = new QVBoxLayout(form);
    column->setSpacing(0);
    column->setContentsMargins(30, 24, 30, 0);

    m_closeBtn = new QPushButton(form);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(24, 24);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0; image: url(:/image/paste_url/close.png);"));

    buildUrlSection(form, column);
    buildOptionsSection(form, column);
    buildLocationSection(form, column);
    buildBottomRow(form, column);
    m_closeBtn->raise();
}

// The heading, the box the links are pasted into and the notice below it.
void PasteUrlDialog::buildUrlSection(QFrame *form, QVBoxLayout *column)
{
    auto *tipsRow = new QWidget(form);
    tipsRow->setObjectName(QStringLiteral("widget_6"));
    tipsRow->setFixedHeight(20);
    auto *tipsLayout = new QHBoxLayout(tipsRow);
    tipsLayout->setContentsMargins(0, 0, 0, 0);
    m_tipsLabel = textLabel(tipsRow,
        "parseTipsLabel",
        tr("Paste the URL to Download"),
        QStringLiteral("font-size: 16px; font-weight: 460; color: #101417;"),
        22);
    m_tipsLabel->setAlignment(Qt::AlignCenter);
    m_tipsLabel->setWordWrap(true);
    tipsLayout->addWidget(m_tipsLabel);
    column->addWidget(tipsRow);
    column->addSpacing(16);

    m_urlEdit = new QTextEdit(form);
    m_urlEdit->setObjectName(QStringLiteral("parseUrlTextEdit"));
    // Only plain text is accepted, so pasted pages bring their text and no markup.
    m_urlEdit->setAcceptRichText(false);
    m_urlEdit->setMinimumSize(600, 130);
    m_urlEdit->setFixedHeight(130);
    // Return adds a new line in the box because the dialog shell swallows the key.
    m_urlEdit->setPlaceholderText(tr("Paste URLs one per line. And press Enter to add more URLs."));
    m_urlEdit->setStyleSheet(QStringLiteral(
        "QTextEdit#parseUrlTextEdit { border: 1px solid #DEE3EF; border-radius: 8px; padding-left: 12px; "
        "padding-top: 10px; background: #EAEFF3; font-size: 14px; color: #101417; }"));
    column->addWidget(m_urlEdit);

    auto *noticeRow = new QWidget(form);
    noticeRow->setObjectName(QStringLiteral("widget_7"));
    noticeRow->setFixedHeight(32);
    auto *noticeLayout = new QHBoxLayout(noticeRow);
    noticeLayout->setContentsMargins(12, 0, 0, 0);
    // Stays empty until onUrlTextEditChanged finds no valid URL.
    m_noticeLabel = new StdLabel(noticeRow);
    m_noticeLabel->setObjectName(QStringLiteral("parseNoticeLink_1"));
    noticeLayout->addWidget(m_noticeLabel);
    noticeLayout->addStretch(1);
    column->addWidget(noticeRow);
}

// "Download as": format and quality, subtitle and audio-track languages.
void PasteUrlDialog::buildOptionsSection(QFrame *form, QVBoxLayout *column)
{
    auto *downRow = new QWidget(form);
    downRow->setObjectName(QStringLiteral("widget_3"));
    downRow->setFixedHeight(24);
    auto *downLayout = new QHBoxLayout(downRow);
    downLayout->setSpacing(6);
    downLayout->setContentsMargins(0, 0, 0, 0);
    downLayout->addWidget(textLabel(downRow, "down_titlelabel", tr("Download as"), kSectionStyle, 24));
    m_helpBtn = new QPushButton(downRow);
    m_helpBtn->setObjectName(QStringLiteral("help_btn"));
    m_helpBtn->setFixedSize(20, 20);
    m_helpBtn->setStyleSheet(
        QStringLiteral("QPushButton#help_btn { border: 0; image: url(:/image/paste_url/help.png); }"
                       "QPushButton#help_btn:hover { image: url(:/image/paste_url/help_hover.png); }"));
    downLayout->addWidget(m_helpBtn);
    downLayout->addStretch(1);
    column->addWidget(downRow);
    column->addSpacing(12);

    auto *options = new QWidget(form);
    options->setObjectName(QStringLiteral("optionsWidget"));
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->setSpacing(32);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    auto *formatRow = new QWidget(options);
    formatRow->setObjectName(QStringLiteral("widget"));
    auto *formatLayout = new QHBoxLayout(formatRow);
    formatLayout->setSpacing(6);
    formatLayout->setContentsMargins(0, 0, 0, 0);
    // Format and quality lists show up to 32 rows without scrolling, while the language lists show
    // 8.
    m_formatCombo = dropdown(formatRow, "parseFormatCombo", 32);
    m_formatCombo->setFixedSize(180, 28);
    formatLayout->addWidget(labelledField(
        formatRow, "widget_format", 4, textLabel(nullptr, "label_2", tr("Format"), kFieldStyle, 22), m_formatCombo));
    m_qualityCombo = dropdown(formatRow, "parseQualityCombo", 32);
    m_qualityCombo->setFixedSize(180, 28);
    formatLayout->addWidget(labelledField(
        formatRow, "widget_quality", 4, textLabel(nullptr, "label_3", tr("Quality"), kFieldStyle, 22), m_qualityCombo));
    formatLayout->addStretch(1);
    optionsLayout->addWidget(formatRow);

    m_languageRow = new QWidget(options);
    m_languageRow->setObjectName(QStringLiteral("widget_2"));
    auto *languageLayout = new QHBoxLayout(m_languageRow);
    languageLayout->setSpacing(6);
    languageLayout->setContentsMargins(0, 0, 0, 0);
    m_subtitlesCombo = dropdown(m_languageRow, "parseSubtitlesLangCombo", 8);
    m_subtitlesCombo->setMaximumSize(180, 28);
    m_subtitlesCombo->setMinimumHeight(28);
    m_subtitlesLabel = textLabel(nullptr, "parseSubtitlesCheckLabel", tr("Subtitles/Lyrics"), kSectionStyle, 24);
    // Kept as a member so the constructor can hide the subtitle column in one edition.
    m_subtitleColumn = labelledField(m_languageRow, "widget_9", 8, m_subtitlesLabel, m_subtitlesCombo);
    languageLayout->addWidget(m_subtitleColumn);
    m_audioTrackCombo = dropdown(m_languageRow, "audioTrackCombo", 8);
    m_audioTrackCombo->setMaximumSize(180, 28);
    m_audioTrackCombo->setMinimumHeight(28);
    languageLayout->addWidget(labelledField(m_languageRow,
        "widget_10",
        8,
        textLabel(nullptr, "audioTrackLab", tr("Audio Track"), kSectionStyle, 24),
        m_audioTrackCombo));
    languageLayout->addStretch(1);
    optionsLayout->addWidget(m_languageRow);
    column->addWidget(options);
    column->addSpacing(32);
}

void PasteUrlDialog::buildLocationSection(QFrame *form, QVBoxLayout *column)
{
    auto *locationBlock = new QWidget(form);
    locationBlock->setObjectName(QStringLiteral("widget_4"));
    auto *locationColumn = new QVBoxLayout(locationBlock);
    locationColumn->setSpacing(12);
    locationColumn->setContentsMargins(0, 0, 0, 0);
    locationColumn->addWidget(textLabel(locationBlock, "label_4", tr("File Location"), kSectionStyle, 22));
    auto *locationRow = new QWidget(locationBlock);
    locationRow->setObjectName(QStringLiteral("widget_8"));
    locationRow->setFixedHeight(22);
    auto *locationLayout = new QHBoxLayout(locationRow);
    locationLayout->setSpacing(29);
    locationLayout->setContentsMargins(0, 0, 0, 0);
    m_locationLabel = new QLabel(locationRow);
    m_locationLabel->setObjectName(QStringLiteral("parseLocationEdit"));
    // The label's width is fixed; setLocationDir elides the path in the middle to fit 240 px of
    // it.
    m_locationLabel->setFixedWidth(430);
    m_locationLabel->setMinimumHeight(22);
    // Plain text, so a folder name containing markup is shown as it is.
    m_locationLabel->setTextFormat(Qt::PlainText);
    m_locationLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C;"));
    locationLayout->addWidget(m_locationLabel);
    m_locationBtn = new QPushButton(tr("Change"), locationRow);
    m_locationBtn->setObjectName(QStringLiteral("parseLocationBtn"));
    m_locationBtn->setMinimumHeight(16);
    m_locationBtn->setCursor(Qt::PointingHandCursor);
    locationLayout->addWidget(m_locationBtn);
    locationLayout->addStretch(1);
    locationColumn->addWidget(locationRow);
    column->addWidget(locationBlock);
    // The expanding spacer takes the spare height, pushing the bottom row to the bottom of the
    // form.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// The clipboard check box and the download button.
void PasteUrlDialog::buildBottomRow(QFrame *form, QVBoxLayout *column)
{
    auto *bottomRow = new QWidget(form);
    bottomRow->setObjectName(QStringLiteral("widget_5"));
    auto *bottomLayout = new QHBoxLayout(bottomRow);
    bottomLayout->setSpacing(6);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    auto *autoRow = new QWidget(bottomRow);
    autoRow->setObjectName(QStringLiteral("widget_12"));
    auto *autoLayout = new QHBoxLayout(autoRow);
    autoLayout->setSpacing(10);
    autoLayout->setContentsMargins(0, 0, 0, 0);
    m_autoCheck = new StdCheckIconButton(autoRow);
    m_autoCheck->setObjectName(QStringLiteral("parseAutoCheck"));
    m_autoCheck->setFixedSize(16, 16);
    m_autoCheck->setCheckable(true);
    autoLayout->addWidget(m_autoCheck);
    // The row shares the dialog's fixed width with the Download button, so a long translation is cut short with
    // an ellipsis and shown whole in the tool tip.
    auto *autoLabel = new ElidedLabel(autoRow);
    autoLabel->setObjectName(QStringLiteral("parseAutoCheckLabel"));
    autoLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: #797979;"));
    autoLabel->setFixedHeight(22);
    autoLabel->setFullText(tr("Auto-detect URL on clipboard  "));
    // Kept as a member so eventFilter can recognise presses on the label.
    m_autoCheckLabel = autoLabel;
    autoLayout->addWidget(m_autoCheckLabel);
    bottomLayout->addWidget(autoRow);
    bottomLayout->addStretch(1);
    m_downloadBtn = new QPushButton(tr("Download"), bottomRow);
    m_downloadBtn->setObjectName(QStringLiteral("parseDownloadBtn"));
    // The button is at least 268 x 46 and keeps that size whatever the label width.
    m_downloadBtn->setMinimumSize(268, 46);
    m_downloadBtn->setCursor(Qt::PointingHandCursor);
    bottomLayout->addWidget(m_downloadBtn);
    column->addWidget(bottomRow);
    column->addSpacing(24);
}

QString PasteUrlDialog::comboSheet(const QString &name) const
{
    // QString::arg replaces every "%1", so each selector names this one box: "parseFormatCombo"
    // gives "QComboBox#parseFormatCombo { ... }" and so on.
    return QStringLiteral(
        "QComboBox#%1 { background: #F1F4F8; color: #101417; border: 0; border-radius: 4px; padding-left: 12px; "
        "font-size: 14px; font-weight: 460; }"
        "QComboBox#%1::drop-down { border: 0; width: 22px; }"
        "QComboBox#%1::down-arrow { image: url(:/image/paste_url/dropdown.png); width: 16px; height: 16px; "
        "margin-right: 6px; margin-top: 6px; }"
        "QComboBox#%1 QAbstractItemView { background: #FFFFFF; border: 1px solid #DEE3EF; border-radius: 4px; "
        "margin-top: 5px; outline: 0; }"
        "QComboBox#%1 QAbstractItemView::item { height: 28px; padding: 0 15px 0 9px; border-bottom: 1px solid "
        "rgba(0,0,0,0.05); }"
        "QComboBox#%1 QAbstractItemView::item:selected { background: #F1F4F8; color: #101417; }")
        .arg(name);
}

QJsonArray PasteUrlDialog::pasteFormatList()
{
    // Built as text so that "Best" goes through the translations like the other texts.
    const QString best = QString::fromUtf8(QJsonDocument(QJsonArray{tr("Best")}).toJson(QJsonDocument::Compact));
    const QString text =
        QStringLiteral("[{\"name\":\"MP3\",\"type\":\"audio\",\"quality\":[{\"name\":\"320k\",\"value\":\"320\"},"
                       "{\"name\":\"192k\",\"value\":\"192\"},{\"name\":\"128k\",\"value\":\"128\"}]},"
                       "{\"name\":\"MP4\",\"type\":\"video\",\"quality\":[{\"name\":%1,\"value\":\"8640\"},"
                       "{\"name\":\"8K\",\"value\":\"4320\"},{\"name\":\"4K\",\"value\":\"2160\"},"
                       "{\"name\":\"2K\",\"value\":\"1440\"},{\"name\":\"1080p (HD)\",\"value\":\"1080\"},"
                       "{\"name\":\"720p (HD)\",\"value\":\"720\"},{\"name\":\"480p\",\"value\":\"480\"},"
                       "{\"name\":\"360p\",\"value\":\"360\"},{\"name\":\"240p\",\"value\":\"240\"}]}]")
            .arg(best.mid(1, best.size() - 2));
    QJsonArray formats;
    // The list comes back empty if the text does not parse.
    parse_json_array(text, &formats);
    return formats;
}

void PasteUrlDialog::initSubtitleLanguage()
{
    QString lang = Config::Instance()->getPasteUrlLang();
    const bool stored = !lang.isEmpty();
    if (lang.isEmpty()) {
        // With nothing stored, the system locale's language is used, and English when the table
        // has no code for it.
        lang = LanguageCode.codeOfLanguage(QLocale().language());
        qCDebug(lcMainWindow) << "[SystemLocaleLanguage]" << lang;
        if (lang.isEmpty()) {
            lang = QStringLiteral("en");
        }
    }
    m_subtitlesCombo->addItems(LanguageCode.displayNames());
    int row = 0;
    // The last matching row wins; with no match, the first row is selected.
    for (int i = 0; i < LanguageCode.size(); ++i) {
        if (LanguageCode.code(i) == lang) {
            row = i;
        }
    }
    m_subtitlesCombo->setCurrentIndex(row);
    // The first time, the resolved code is stored, so later dialogs read it back; a language the
    // table lacks stores the first row's code.
    if (!stored) {
        Config::Instance()->setPasteUrlLang(LanguageCode.code(row));
    }
}

void PasteUrlDialog::initAudioTrack()
{
    const QString code = Config::Instance()->getPasteUrlAudioTrackLanguage();
    m_audioTrackCombo->addItems(AudioTrackCode.displayNames());
    int row = -1;
    for (int i = 0; i < AudioTrackCode.size(); ++i) {
        if (AudioTrackCode.code(i) == code) {
            row = i;
        }
    }
    // Row 0 and no match (-1) both leave m_audioTrack empty. Example: a code missing from the
    // table gives row -1, selects the first row and leaves m_audioTrack empty.
    m_audioTrack = row > 0 ? AudioTrackCode.displayName(row) : QString();
    m_audioTrackCombo->setCurrentIndex(qMax(row, 0));
}

void PasteUrlDialog::setUrls(const QString &text)
{
    m_urlEdit->setPlainText(text);
}

void PasteUrlDialog::setLocationDir(const QString &dir)
{
    // The path is elided in the middle to 240 px, so the start and the folder's own name stay
    // visible.
    m_locationLabel->setText(format_middle_elide_text(dir, m_locationLabel->font(), 240));
    m_locationLabel->repaint();
}

void PasteUrlDialog::setFormat(const QJsonArray &formats)
{
    // Must be set before clearing and adding items: adding the first item to the empty box makes
    // it current and runs onFormatIndexChange, which reads m_formats.
    m_formats = formats;
    m_formatCombo->clear();
    const QString stored = Config::Instance()->getPasteUrlFormat();
    // No stored match selects the first format, MP3.
    int selected = 0;
    for (int i = 0; i < formats.size(); ++i) {
        const QString name = formats.at(i).toObject().value(QStringLiteral("name")).toString();
        m_formatCombo->addItem(name);
        if (name == stored) {
            selected = i;
        }
    }
    // Switches to the stored format and rebuilds the qualities only when that format is not the
    // first one.
    m_formatCombo->setCurrentIndex(selected);
}

void PasteUrlDialog::onFormatIndexChange(int nIndex)
{
    const bool valid = nIndex >= 0 && nIndex < m_formats.size();
    if (valid) {
        const QJsonObject format = m_formats.at(nIndex).toObject();
        const QString name = format.value(QStringLiteral("name")).toString();
        // Written only once the dialog is ready and the name really changed, so filling the box
        // never stores anything.
        if (m_bReady && name != Config::Instance()->getPasteUrlFormat()) {
            Config::Instance()->setPasteUrlFormat(name);
        }
        m_qualities = format.value(QStringLiteral("quality")).toArray();
        const QString type = format.value(QStringLiteral("type")).toString();
        // Video sets 1 and audio sets 2; any other type leaves the previous value.
        if (type == QLatin1String("video")) {
            m_fileType = 1;
        } else if (type == QLatin1String("audio")) {
            m_fileType = 2;
        }
    }
    // Disconnected while the list is refilled: clearing reports index -1 and adding the first item
    // reports 0, and onQualityIndexChange would act on both.
    disconnect(m_qualityCombo,
        QOverload<int>::of(&QComboBox::currentIndexChanged),
        this,
        &PasteUrlDialog::onQualityIndexChange);
    m_qualityCombo->clear();
    auto reconnect = [this] {
        connect(m_qualityCombo,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &PasteUrlDialog::onQualityIndexChange);
    };
    // An invalid index (the -1 from clearing the format box) leaves the quality list empty.
    if (!valid) {
        reconnect();
        return;
    }
    // A stored value that is not a number reads as 0, which matches no quality.
    const int stored = Config::Instance()->getPasteUrlQuality().toInt();
    m_defaultQualityIndex = -1;
    bool matched = false;
    // Example: for MP4 with a stored 1080, "Best" (8640) is taken first, then 1080 at index 4
    // matches and wins. For MP3 with a stored 1080 nothing matches and 320 at index 0 stays.
    for (int i = 0; i < m_qualities.size(); ++i) {
        const QJsonObject quality = m_qualities.at(i).toObject();
        const int value = quality.value(QStringLiteral("value")).toString().toInt();
        // The stored quality wins; until it is found, the first quality the engine can give (at most 8640) stands.
        if (!matched && (value == stored || (m_defaultQualityIndex < 0 && value <= 8640))) {
            matched = value == stored;
            m_defaultQualityIndex = i;
            // Set directly because selecting index 0, which adding the first item already did,
            // emits nothing after reconnecting.
            m_qualityIndex = i;
            m_quality = value;
        }
        m_qualityCombo->addItem(quality.value(QStringLiteral("name")).toString());
    }
    reconnect();
    // Emits a change only when the default is not index 0; with an empty list, -1 is selected.
    m_qualityCombo->setCurrentIndex(m_defaultQualityIndex);
}

void PasteUrlDialog::onQualityIndexChange(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_qualities.size()) {
        // An index outside the list, such as -1 after a clear, puts the last valid choice back.
        m_qualityCombo->setCurrentIndex(m_qualityIndex);
        return;
    }
    m_qualityIndex = nIndex;
    const QString value = m_qualities.at(nIndex).toObject().value(QStringLiteral("value")).toString();
    // The value is stored as text, as the list gives it, such as "720".
    m_quality = value.toInt();
    if (m_bReady) {
        Config::Instance()->setPasteUrlQuality(value);
    }
}

void PasteUrlDialog::onSubtitlesLangIndexChange(int nIndex)
{
    if (m_bReady) {
        // Stores the language code of the selected row once the dialog is ready.
        Config::Instance()->setPasteUrlLang(LanguageCode.code(nIndex));
    }
}

void PasteUrlDialog::onAudioTrackIndexChange(int nIndex)
{
    const QString code = AudioTrackCode.code(nIndex);
    // This handler writes on every change; it is connected after initAudioTrack has made the first
    // selection.
    Config::Instance()->setPasteUrlAudioTrackLanguage(code);
    const int row = AudioTrackCode.rowOfCode(code);
    // The code is looked up back to its row; row 0 leaves the track name empty, as in
    // initAudioTrack.
    m_audioTrack = row > 0 ? AudioTrackCode.displayName(row) : QString();
}

void PasteUrlDialog::onLocationBtnClicked()
{
    // Uses the replaceable chooser, starting in the dialog's current folder; an empty answer means
    // cancelled.
    QString folder = folderChooser()(this, tr("Select Save Location"), m_locationDir);
    if (folder.isEmpty()) {
        return;
    }
    folder += QLatin1Char('/');
    // The folder also becomes the application's save location, not only this dialog's.
    StoragePath::Instance()->useLocationAndGetId(folder);
    m_locationDir = folder;
    setLocationDir(m_locationDir);
}

void PasteUrlDialog::onUrlTextEditChanged()
{
    const QString text = m_urlEdit->toPlainText();
    if (text.isEmpty()) {
        m_downloadBtn->setEnabled(false);
        m_noticeLabel->clear();
        return;
    }
    QString listUrl;
    // Either separate links or a list URL filled in through listUrl is enough to allow the
    // download.
    const QStringList links = format_urls_text(text, &listUrl);
    if (!links.isEmpty() || !listUrl.isEmpty()) {
        m_downloadBtn->setEnabled(true);
        m_noticeLabel->clear();
        return;
    }
    m_downloadBtn->setEnabled(false);
    // The notice turns red only for text that holds no usable URL; the two cases above clear it.
    m_noticeLabel->setStyleSheet(
        QStringLiteral("font-size: 12px; font-weight: 400; color: #FF5555;line-height: 18px;"));
    m_noticeLabel->setText(tr("No valid URL"));
}

void PasteUrlDialog::onParseAutoCheckToggled(bool flag)
{
    // The store holds the opposite of the box: checked means "no auto clipboard" is false.
    Config::Instance()->setPasteUrlNoAutoClipboard(!flag);
}

void PasteUrlDialog::onClose()
{
    reject();
}

bool PasteUrlDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The press is not consumed; it still goes on to the base filter.
    if (watched == m_autoCheckLabel && event->type() == QEvent::MouseButtonPress) {
        m_autoCheck->toggle();
    }
    // Only the drop-downs' popup windows are filtered here as popups; the list's Show disables
    // Escape for the dialog.
    if (m_escape && watched->isWidgetType() && static_cast<QWidget *>(watched)->windowType() == Qt::Popup) {
        if (event->type() == QEvent::Show) {
            m_escape->setEnabled(false);
        } else if (event->type() == QEvent::Hide) {
            // The shortcut is turned back on from the event loop, after the Escape key that closed
            // the list has been handled.
            QTimer::singleShot(0, m_escape, [escape = m_escape] { escape->setEnabled(true); });
        }
    }
    return BaseDialog::eventFilter(watched, event);
}

void PasteUrlDialog::resizeEvent(QResizeEvent *event)
{
    if (m_closeBtn) {
        // Keeps the close button 75 px from the right edge and 15 px from the top at every size.
        m_closeBtn->move(width() - 75, 15);
    }
    BaseDialog::resizeEvent(event);
}
