/*
 * The general page of the settings dialog: the download location, a cache-size line that doubles
 * as a clear link, the run-on-startup box and the hide-adult-sites box. The constructor builds the
 * widgets, translates them, reads the stored values, connects the controls and applies styles, in
 * that order, because each step uses what the one before it made. The location and startup values
 * are kept as a saved/current pair, and save() writes only what differs; the adult flag is written
 * as soon as the box is toggled. The cache line is redrawn from a rich-text template, its size
 * comes from background walks that run one at a time, and clearing goes through the shared
 * CacheClearing object, whose signals update any page that is open.
 */
#include "setting/GeneralSetting.h"

#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "config/AppInfo.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "dialogs/StdMessageBox.h"
#include "services/GAnalytics.h"
#include "setting/SettingStyles.h"
#include "system/PrivateFiles.h"
#include "web/CacheClearing.h"
#include "web/WebCache.h"
#include "web/WebFunctions.h"
#include "widgets/FolderDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// The translation context of this window's texts.
class generalSettingFrame
{
    // Gives the class a static tr() whose context is the class name, so every text on this page is
    // looked up under generalSettingFrame.
    Q_DECLARE_TR_FUNCTIONS(generalSettingFrame)
};
} // namespace

Q_DECLARE_LOGGING_CATEGORY(lcSetting)

namespace
{
// The chooser is a function-local static, built on first use and shared by every GeneralSetting.
// The default one opens FolderDialog::choose. It is returned by reference so that setFolderChooser
// can replace it by assignment.
GeneralSetting::FolderChooser &folderChooser()
{
    static GeneralSetting::FolderChooser chooser = [](QWidget *parent, const QString &caption, const QString &start) {
        return FolderDialog::choose(parent, caption, start);
    };
    return chooser;
}

// The comparison is exact and case-sensitive. For any other app name the box is hidden, but
// readDefaultSettings still sets its state.
bool showsAdultBox()
{
    const QString appName = AppInfo::Instance()->appName();
    return appName == QLatin1String("Quadrove") || appName == QLatin1String("Clipvane")
        || appName == QLatin1String("Drevant");
}

QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Used both for the background of the Change button and for the colour of the "clear now>" link
// text.
const char kLinkColor[] = "rgba(28, 141, 252, 1)";
} // namespace

// Because the chooser is static, replacing it affects every page, including pages that already
// exist.
void GeneralSetting::setFolderChooser(const FolderChooser &chooser)
{
    folderChooser() = chooser;
}

QString GeneralSetting::chooseFolder(QWidget *parent, const QString &caption, const QString &start)
{
    return folderChooser()(parent, caption, start);
}

// Converts bytes to MiB with two decimals. For example, 98566144 bytes gives "94.00" and 0 bytes
// gives "0.00".
QString GeneralSetting::cacheSizeText(qint64 bytes)
{
    return QString::number(double(bytes) / 1048576.0, 'f', 2);
}

// buildForm must come first because retranslate and readDefaultSettings use its widgets.
// applyStyles comes last because it installs the cache template and starts the first measurement.
GeneralSetting::GeneralSetting(QWidget *parent)
    : QFrame(parent)
{
    buildForm();
    retranslate();
    m_adultBox->setVisible(showsAdultBox());
    m_stack->setCurrentIndex(0);
    readDefaultSettings();
    connect(m_changeLocation, &QPushButton::clicked, this, &GeneralSetting::onChangeLocationBtnClicked);
    connect(m_autoStartup, &QCheckBox::toggled, this, &GeneralSetting::onAutoSystemStartup);
    connect(m_adultBox, &QCheckBox::toggled, this, &GeneralSetting::onShowAdult);
    // A clearing outlives the page that asked for it; this page shows one under way, whoever started it.
    CacheClearing *clearing = CacheClearing::instance();
    // A size measured by the clearing is taken as it is, without going through the m_measuring
    // queue of measureCache().
    connect(clearing, &CacheClearing::measured, this, [this](qint64 bytes) {
        m_cacheBytes = bytes;
        showCacheLine();
    });
    connect(clearing, &CacheClearing::finished, this, &GeneralSetting::onClearingFinished);
    applyStyles();
}

void GeneralSetting::buildForm()
{
    setObjectName(QStringLiteral("generalSettingFrame"));
    auto *frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stack_wgt"));
    frameLayout->addWidget(m_stack);

    auto *page = new QWidget(m_stack);
    page->setObjectName(QStringLiteral("general_page"));
    auto *rows = new QVBoxLayout(page);
    rows->setContentsMargins(24, 24, 24, 24);
    rows->setSpacing(12);

    m_locationTitle = makeLabel(page, "gen_title_label");
    rows->addWidget(m_locationTitle);
    auto *locationRow = new QHBoxLayout;
    locationRow->setSpacing(16);
    m_locationLabel = makeLabel(page, "settingDownloadLocation");
    m_locationLabel->setTextFormat(Qt::PlainText);
    // The label takes what the button leaves; the path is elided to that, at most 380 px.
    m_locationLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_changeLocation = new QPushButton(page);
    m_changeLocation->setObjectName(QStringLiteral("settingChangeLocation"));
    m_changeLocation->setFixedHeight(28);
    m_changeLocation->setCursor(Qt::PointingHandCursor);
    // Stretch factor 1 lets the label take all the width the fixed-height button leaves over.
    locationRow->addWidget(m_locationLabel, 1);
    locationRow->addWidget(m_changeLocation);
    rows->addLayout(locationRow);
    rows->addSpacing(20);

    m_clearTitle = makeLabel(page, "gen_clear_label");
    rows->addWidget(m_clearTitle);
    m_cacheTip = makeLabel(page, "cacheTip");
    m_cacheTip->setWordWrap(true);
    rows->addWidget(m_cacheTip);
    m_cacheLine = makeLabel(page, "claear_label");
    m_cacheLine->setCursor(Qt::PointingHandCursor);
    rows->addWidget(m_cacheLine);
    // An empty strip that marks where the short notices appear; tipArea() maps it to screen
    // coordinates.
    m_tipWd = new QWidget(page);
    m_tipWd->setObjectName(QStringLiteral("tip_wd"));
    m_tipWd->setFixedHeight(36);
    rows->addWidget(m_tipWd);

    m_autoStartup = new QCheckBox(page);
    m_autoStartup->setObjectName(QStringLiteral("autoStartup"));
    rows->addWidget(m_autoStartup);
    m_adultBox = new QCheckBox(page);
    m_adultBox->setObjectName(QStringLiteral("sdult_box"));
    rows->addWidget(m_adultBox);
    rows->addStretch(1);
    m_stack->addWidget(page);

    // The audio-tag options of another edition; never shown here.
    auto *tags = new QWidget(m_stack);
    tags->setObjectName(QStringLiteral("id3_tags"));
    m_stack->addWidget(tags);
}

void GeneralSetting::retranslate()
{
    m_locationTitle->setText(generalSettingFrame::tr("Download Location"));
    m_changeLocation->setText(generalSettingFrame::tr("Change"));
    m_clearTitle->setText(generalSettingFrame::tr("Clear Cache"));
    m_cacheTip->setText(generalSettingFrame::tr("Save disk space without deleting the downloaded files."));
    m_autoStartup->setText(generalSettingFrame::tr("Program runs on startup"));
    m_adultBox->setText(generalSettingFrame::tr("Hide adult websites within the program"));
    // Once applyStyles has installed the template, the line is redrawn through set_underlineState,
    // which also starts a new measurement. Before that, a plain placeholder text stands in the
    // label until the template replaces it.
    if (!m_cacheLineTemplate.isEmpty()) {
        set_underlineState(m_cacheUnderlined);
    } else {
        m_cacheLine->setText(generalSettingFrame::tr("94.00 MB of cache, clear now>"));
    }
}

void GeneralSetting::applyStyles()
{
    // Each title's style sheet is built from its own object name.
    for (QLabel *title : {m_locationTitle, m_clearTitle}) {
        title->setStyleSheet(SettingStyles::titleSheet(title->objectName()));
    }
    m_locationLabel->setStyleSheet(
        QStringLiteral("QLabel#settingDownloadLocation{font-size: 14px; color: #5C5C5C; background: transparent;}"));
    m_changeLocation->setStyleSheet(
        QStringLiteral("QPushButton#settingChangeLocation{background: %1; color: #ffffff; font-size: 12px; "
                       "border: 0; border-radius: 4px;}")
            .arg(QLatin1String(kLinkColor)));
    m_cacheTip->setStyleSheet(
        QStringLiteral("QLabel#cacheTip{font-size: 14px; font-weight: 400; line-height: 18px; color: #797979;}"));
    SettingStyles::styleCheckBox(m_autoStartup);
    SettingStyles::styleCheckBox(m_adultBox);

    // The filter handles hover and click on the cache line, and resize of the location label,
    // which triggers a new elision.
    m_cacheLine->installEventFilter(this);
    m_locationLabel->installEventFilter(this);
    // Rich text is needed so that the span and underline markup in the template render.
    m_cacheLine->setTextFormat(Qt::RichText);
    // %1 is the size, %2 is "of cache" and %3 is the link, which showCacheLine fills in.
    m_cacheLineTemplate = QStringLiteral(
        "\n            <span style=\"font-weight: 400; font-size: 14px; line-height: 18px; color: #797979;\">\n"
        "                %1 MB %2, %3\n            </span>\n        ");
    // The first call draws the line and starts the first cache walk.
    set_underlineState(true);
}

void GeneralSetting::set_underlineState(bool underline)
{
    // The state is stored before the early return so that the first draw after the template is set
    // uses it.
    m_cacheUnderlined = underline;
    if (m_cacheLineTemplate.isEmpty()) {
        return;
    }
    // Every hover change redraws the line and also asks for a new walk.
    showCacheLine();
    measureCache();
}

void GeneralSetting::showCacheLine()
{
    // The link is underlined while the pointer is away from the line (Leave) and plain while it
    // hovers or presses.
    const QString link = m_cacheUnderlined
        ? QStringLiteral("<u><span style = \"color: %1;font-size:14px;\"> %2</span></u>")
        : QStringLiteral("<span style=\"color: %1; font-size:14px;\">%2</span>");
    // Until the first measurement is in, the size is not known.
    const QString size = m_cacheBytes >= 0 ? cacheSizeText(m_cacheBytes) : QStringLiteral("\u2026");
    // The action text is HTML-escaped because it is inserted into markup. A running clearing turns
    // it into "clearing...".
    const QString action = CacheClearing::instance()->isRunning() ? generalSettingFrame::tr("clearing...")
                                                                  : generalSettingFrame::tr("clear now>");
    // With 98566144 bytes and no clearing running, the line reads "94.00 MB of cache, clear now>".
    m_cacheLine->setText(m_cacheLineTemplate.arg(
        size, generalSettingFrame::tr("of cache"), link.arg(QLatin1String(kLinkColor), action.toHtmlEscaped())));
}

// Calls the given member function on this page once the walk reports its size.
void GeneralSetting::measureThen(void (GeneralSetting::*done)(qint64 bytes))
{
    WebCache::measureCacheFolder(this, [this, done](qint64 bytes) { (this->*done)(bytes); });
}

void GeneralSetting::measureCache()
{
    // The cache folder is walked on the pool; one walk at a time, and one more when asked meanwhile.
    if (m_measuring) {
        m_measureAgain = true;
        return;
    }
    m_measuring = true;
    measureThen(&GeneralSetting::onCacheMeasured);
}

void GeneralSetting::onCacheMeasured(qint64 bytes)
{
    // Suppose a hover arrives during a walk: m_measureAgain is set, this walk's result is dropped,
    // and a fresh walk starts.
    m_measuring = false;
    if (m_measureAgain) {
        // A hover or a clearing came after this walk began: only a later walk counts.
        m_measureAgain = false;
        measureCache();
        return;
    }
    m_cacheBytes = bytes;
    showCacheLine();
}

void GeneralSetting::onClearingFinished(qint64 freedBytes, qint64 leftBytes)
{
    // The size left after clearing replaces the shown size at once; a walk that is still pending
    // may overwrite it later.
    m_cacheBytes = leftBytes;
    showCacheLine();
    if (!isVisible()) {
        return;
    }
    AutoCloseMessageBox::show(generalSettingFrame::tr("%1 MB of cache cleaned.").arg(cacheSizeText(freedBytes)),
        tipArea(),
        m_tipWd,
        0,
        400,
        true,
        true);
}

// Each pair is set equal, so isNeedSave() is false right after reading.
void GeneralSetting::readDefaultSettings()
{
    Config *config = Config::Instance();
    m_savedLocation = StoragePath::Instance()->locationDirV2();
    m_currentLocation = m_savedLocation;
    showLocation();

    m_savedStartup = config->getAutoSystemStartup();
    m_currentStartup = m_savedStartup;
    // Signals are blocked so that setChecked does not run onAutoSystemStartup, which would call
    // the OS and save. The earlier blocked state is restored, not forced to false.
    const bool blocked = m_autoStartup->blockSignals(true);
    m_autoStartup->setChecked(m_currentStartup);
    m_autoStartup->blockSignals(blocked);

    // When no adult setting is stored, adult sites are shown and true is written back.
    if (!config->hasAdultConfig()) {
        m_showAdult = true;
        config->setSettingAdult(true);
    } else {
        m_showAdult = config->getSettingAdult();
    }
    const bool adultBlocked = m_adultBox->blockSignals(true);
    // The box means "hide", so it shows the inverse of m_showAdult.
    m_adultBox->setChecked(!m_showAdult);
    m_adultBox->blockSignals(adultBlocked);
}

void GeneralSetting::showLocation()
{
    // The width is the label's width capped at 380 px, or 380 when the label has no width yet. A
    // 250 px label elides to 250 px; a 500 px label elides to 380 px.
    const int width = m_locationLabel->width() > 0 ? qMin(380, m_locationLabel->width()) : 380;
    m_locationLabel->setText(format_middle_elide_text(m_currentLocation, m_locationLabel->font(), width));
    m_locationLabel->setToolTip(m_currentLocation);
}

bool GeneralSetting::isNeedSave()
{
    // The adult flag is not compared here because onShowAdult stores it immediately.
    return m_currentLocation != m_savedLocation || m_currentStartup != m_savedStartup;
}

void GeneralSetting::save()
{
    if (m_currentLocation != m_savedLocation) {
        // The analytics event is sent only when the location actually changes.
        StoragePath::Instance()->useLocationAndGetId(m_currentLocation);
        m_savedLocation = m_currentLocation;
        GAnalytics::instance()->sendEvent(QStringLiteral("User"),
            QStringLiteral("set_chage_location"),
            QStringLiteral("id"),
            QStringLiteral("Setting"));
    }
    if (m_currentStartup != m_savedStartup) {
        Config::Instance()->setAutoSystemStartup(m_currentStartup);
        m_savedStartup = m_currentStartup;
    }
}

QRect GeneralSetting::tipArea() const
{
    return QRect(m_tipWd->mapToGlobal(QPoint(0, 0)), m_tipWd->size());
}

void GeneralSetting::onChangeLocationBtnClicked()
{
    // The dialog opens at the current location. An empty result means the user cancelled, and
    // nothing changes.
    QString folder = chooseFolder(this, generalSettingFrame::tr("Select Save Location"), m_currentLocation);
    if (folder.isEmpty()) {
        return;
    }
    // Normalises the path, for example "C:\Users\me\Downloads\" becomes "C:/Users/me/Downloads",
    // so the comparison with the saved location is not thrown off by separators or a trailing
    // slash.
    folder = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    // Downloads must be able to land there: a folder that cannot be written keeps the old location.
    if (!QFileInfo(folder).isDir() || !canReadAndWrite(folder)) {
        qCWarning(lcSetting) << "[settings] save location not writable";
        AutoCloseFailedBox::show(
            generalSettingFrame::tr("Files can't be saved in this folder. Please choose another one."),
            tipArea(),
            m_tipWd,
            false);
        return;
    }
    m_currentLocation = folder;
    showLocation();
    // Repaints the label again after 300 ms.
    QTimer::singleShot(300, this, [this] { m_locationLabel->update(); });
    // This has to be computed before save(), which sets the saved value equal to the current one.
    const bool changed = m_currentLocation != m_savedLocation;
    // Writes the location at once, and the startup value too if it differs.
    save();
    if (changed) {
        // Nothing is moved: say so, so that nobody looks for the older files in the new folder.
        AutoCloseMessageBox::show(generalSettingFrame::tr("New downloads go here; older files are not moved."),
            tipArea(),
            m_tipWd,
            0,
            4000,
            true,
            false);
    }
}

void GeneralSetting::onAutoSystemStartup(bool bFlag)
{
    Q_UNUSED(bFlag)
    m_currentStartup = m_autoStartup->isChecked();
    // The code treats a non-zero return as failure.
    if (auto_os_start_up(m_currentStartup) != 0) {
        // The login item is as it was: keep the box and the stored value in step with it.
        m_currentStartup = m_savedStartup;
        const bool blocked = m_autoStartup->blockSignals(true);
        m_autoStartup->setChecked(m_savedStartup);
        m_autoStartup->blockSignals(blocked);
        AutoCloseFailedBox::show(m_savedStartup
                ? generalSettingFrame::tr("Couldn't stop the program from running on startup.")
                : generalSettingFrame::tr("Couldn't make the program run on startup."),
            tipArea(),
            m_tipWd,
            false);
        return;
    }
    // On success the new value is stored right away.
    save();
}

void GeneralSetting::onShowAdult(bool bFlag)
{
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_hide_adult"), QString(), QString());
    // bFlag means "hide", so the stored flag is its inverse. Toggles made by readDefaultSettings
    // send no event, because its signals are blocked.
    m_showAdult = !bFlag;
    Config::Instance()->setSettingAdult(m_showAdult);
    WebFunctions::setHideAdult(bFlag);
}

void GeneralSetting::onClearWebCache()
{
    // Only one clearing runs at a time; a click while one is running is ignored.
    if (CacheClearing::instance()->isRunning()) {
        return;
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("set_clear_cache"));
    // The browser's data-clearing page: what goes, and what it costs the user. The question stands over the whole
    // settings window (this page is only its right part), and takes none of the page's styles.
    if (!StdMessageBox::show(
            generalSettingFrame::tr("Clear the browser's cached files and cookies? Sites you signed in to within the "
                                    "program will ask you to sign in again."),
            generalSettingFrame::tr("Clear"),
            generalSettingFrame::tr("Cancel"),
            window())) {
        return;
    }
    // Carried out whether or not this page is still open when the cache has been measured; what the notice reports
    // is measured against the size taken before, off this thread, whether or not the line has its first size yet.
    CacheClearing::instance()->start();
    // Redraws the line so the link now reads "clearing...".
    showCacheLine();
}

void GeneralSetting::onLockID3Field()
{
    // Writes "yes" or "no" under each box's key, from the box's checked state.
    for (auto it = m_tagFieldBoxes.cbegin(); it != m_tagFieldBoxes.cend(); ++it) {
        Config::Instance()->setConfigKeyValue(
            it.key(), it.value()->isChecked() ? QStringLiteral("yes") : QStringLiteral("no"));
    }
}

bool GeneralSetting::eventFilter(QObject *watched, QEvent *event)
{
    // On resize, the path is elided again to the label's new width.
    if (watched == m_locationLabel && event->type() == QEvent::Resize) {
        showLocation();
    }
    if (watched == m_cacheLine) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Only a left press starts clearing. The event is not consumed, because it falls
            // through to the base filter.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                set_underlineState(false);
                onClearWebCache();
            }
            break;
        case QEvent::Enter:
            set_underlineState(false);
            break;
        case QEvent::Leave:
            set_underlineState(true);
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void GeneralSetting::resizeEvent(QResizeEvent *event)
{
    // The button gets its text width plus 30 px once the text is 80 px or wider, and 96 px
    // otherwise. For example, 60 px of text gives 96 px and 100 px gives 130 px. This runs on each
    // resize, so the width follows translated text.
    const int textWidth = QFontMetrics(m_changeLocation->font()).horizontalAdvance(m_changeLocation->text());
    m_changeLocation->setFixedWidth(textWidth >= 80 ? textWidth + 30 : 96);
    QFrame::resizeEvent(event);
}

void GeneralSetting::changeEvent(QEvent *event)
{
    // On a language change, retranslate redraws the cache line, and that also starts a new cache
    // walk.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QFrame::changeEvent(event);
}
