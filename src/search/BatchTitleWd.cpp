/*
 * Builds and runs the batch download bar. buildForm lays out a format row, a folder row and an
 * action row, retranslate fills their texts, and applyLook styles them by object name. The format
 * combo drives the quality combo, whose current item qualityOf turns into the type and quality
 * that Download sends with sDownload. The shown folder comes from StoragePath and follows its
 * sGlobalLocationChange, while a folder picked here is also kept as the bar's own download path.
 * The skip box mirrors the Config setting both ways, and tests can swap the folder dialog and the
 * clock through two function-local statics shared by all bars.
 */
#include "search/BatchTitleWd.h"

#include "common/TextFormat.h"
#include "config/AppInfo.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "services/GAnalytics.h"
#include "widgets/Button.h"
#include "widgets/FolderDialog.h"
#include "widgets/Pages.h"
#include "widgets/StdIconDropdown.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
// Width in pixels that the folder path is fitted to in its label; the tooltip keeps the full path.
constexpr int kElideWidth = 400;
// Clicks on Download closer than this many milliseconds to the last accepted one are dropped.
constexpr int kDebounceMs = 1000;

// One chooser serves every bar; it stays empty until setFolderChooser sets it, and while it is
// empty the folder dialog is used.
BatchTitleWd::FolderChooser &folderChooser()
{
    static BatchTitleWd::FolderChooser chooser;
    return chooser;
}

std::function<qint64()> &clockFunction()
{
    static std::function<qint64()> now;
    return now;
}

// Uses the test clock when one is set, otherwise wall time in milliseconds since the epoch.
qint64 nowMs()
{
    return clockFunction() ? clockFunction()() : QDateTime::currentMSecsSinceEpoch();
}

QLabel *label(QWidget *parent, const char *name)
{
    // The object name is what the style sheets and findChild look the label up by.
    auto *text = new QLabel(parent);
    text->setObjectName(QLatin1String(name));
    return text;
}

QString comboSheet(const QString &name)
{
    // %1 becomes the combo's object name, so each sheet's rules match only that one combo, for
    // example QComboBox#fmtCombox.
    return QStringLiteral(
        "QComboBox#%1 { background: #FFFFFF; color: #101417; border: 1px solid #DEE3EF; border-radius: 4px; "
        "padding-left: 12px; font-size: 14px; font-weight: 460; line-height: 20px; }"
        "QComboBox#%1::drop-down { border: 0; width: 22px; }"
        "QComboBox#%1::down-arrow { image: url(:/image/paste_url/dropdown.png); width: 16px; height: 16px; "
        "margin-right: 6px; margin-top: 6px; }"
        "QComboBox#%1 QAbstractItemView { background: #FFFFFF; border: 1px solid #DEE3EF; border-radius: 4px; "
        "margin-top: 5px; outline: 0; }"
        "QComboBox#%1 QAbstractItemView::item { height: 28px; padding: 0 15px 0 9px; color: #101417; "
        "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); }"
        "QComboBox#%1 QAbstractItemView::item:selected { background: #F1F4F8; color: #101417; }")
        .arg(name);
}

// Every selector names an object name set in buildForm; a widget renamed there loses its style.
const char kBarSheet[] =
    "QWidget#widget { background: #EAEFF3; }"
    "QPushButton#batch_title_download_btn { background: rgba(28, 141, 252, 1); border: 0; border-radius: 6px; "
    "color: #FFFFFF; font-size: 16px; font-weight: 460; }"
    "QPushButton#batch_title_download_btn:hover { background: rgba(28, 141, 252, 0.7); }"
    "QPushButton#batch_title_download_btn:disabled { background: rgba(28, 141, 252, 0.3); }"
    "QPushButton#batch_title_close_btn, QPushButton#batch_title_close_btn_2 { background: transparent; "
    "border: 1px solid rgba(28, 141, 252, 1); border-radius: 6px; }"
    "QPushButton#batch_title_close_btn:hover, QPushButton#batch_title_close_btn_2:hover { "
    "background: rgba(28, 141, 252, 0.3); }"
    "QLabel#batch_title_close_label, QLabel#batch_title_close_label_2 { color: rgba(28, 141, 252, 1); "
    "font-size: 14px; font-weight: 460; background: transparent; }"
    "QPushButton#batch_title_path_btn { border: 0; background: transparent; font-size: 12px; "
    "color: rgba(28, 141, 252, 1); }"
    "QPushButton#batch_title_path_btn:hover { color: rgba(28, 141, 252, 0.7); }"
    "QLabel#label_2, QLabel#label_3 { font-size: 14px; font-weight: 460; color: rgba(121, 121, 121, 1); }"
    "QLabel#label { font-size: 12px; color: rgba(121, 121, 121, 1); }"
    "QLabel#batch_title_path_label { font-size: 12px; font-weight: 400; color: #9C9C9C; }"
    "QCheckBox#skipDownCheckbox { font-size: 14px; color: #101417; }";
} // namespace

BatchTitleWd::BatchTitleWd(QWidget *parent)
    : QWidget(parent)
{
    // buildForm creates every child that the lines below use, so it must run first.
    buildForm();
    // initUi: the folder, the look, the lists (filled before any connection, so nothing is reported), the skip box.
    m_lastDownloadTime = 0;
    m_location = StoragePath::Instance()->path(false);
    applyLook();
    m_fmtCombox->addItems({QStringLiteral("MP3"), QStringLiteral("MP4")});
    m_qualityCombox->addItems({QStringLiteral("320K"), QStringLiteral("192K"), QStringLiteral("128K")});
    // Set before the stateChanged connect, so reading the setting does not write it back.
    m_skipDownCheckbox->setChecked(Config::Instance()->getSkipDownloaded());
    m_closeBtn2->hide();
    setFixedHeight(kFullHeight);
    m_formatRow->show();
    showLocation();

    connect(
        m_fmtCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &BatchTitleWd::onFmtComboxIndexChanged);
    connect(m_skipDownCheckbox, &QCheckBox::stateChanged, this, [](int state) {
        Config::Instance()->setSkipDownloaded(state == Qt::Checked);
    });
    // A change made elsewhere reaches the box through onSkipDownloadedChange, which blocks the
    // box's signals so the value does not loop back to Config.
    connect(Config::Instance(), &Config::sSkipDownloadChange, this, &BatchTitleWd::onSkipDownloadedChange);
    connect(StoragePath::Instance(), &StoragePath::sGlobalLocationChange, this, &BatchTitleWd::onGlobalLocationChange);
    connect(m_closeBtn, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitleCloseBtnClicked);
    connect(m_closeBtn2, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitleCloseBtnClicked);
    connect(m_pathBtn, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitlePathBtnClicked);
    connect(m_downloadBtn, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitleDownloadBtnClicked);

    // This runs after the format connect: index 1 switches the quality list to the video items and
    // emits sUpdateRepeatDownState with mp4, while index 0 is already current, so no signal fires
    // and the audio list filled above stays.
    if (AppInfo::Instance()->appName() == QLatin1String("Pimbly")) {
        m_fmtCombox->setCurrentIndex(1);
    } else {
        m_fmtCombox->setCurrentIndex(0);
    }
}

// Both labels ignore the mouse, so a click on the icon or text reaches the button; labelName is
// what retranslate and changeEvent find the text by.
Button *BatchTitleWd::makeCloseButton(QWidget *parent, const char *name, const char *iconName, const char *labelName)
{
    auto *button = new Button(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(98, 28);
    button->setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(button);
    layout->setSpacing(10);
    layout->setContentsMargins(16, 0, 16, 0);
    auto *icon = label(button, iconName);
    icon->setFixedSize(16, 16);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/back_blue@2x_%1.png").arg(EditionSettings::productKey()))
                        .scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(icon);
    auto *text = label(button, labelName);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(text);
    return button;
}

void BatchTitleWd::buildForm()
{
    setObjectName(QStringLiteral("BatchTitleWd"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("widget"));
    // A plain QWidget paints its style sheet background only with this attribute, which gives the
    // bar its fill through QWidget#widget.
    inner->setAttribute(Qt::WA_StyledBackground, true);
    outer->addWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setSpacing(0);
    column->setContentsMargins(24, 16, 24, 16);

    // Format row.
    m_formatRow = new QWidget(inner);
    m_formatRow->setObjectName(QStringLiteral("widget_2"));
    auto *formatLayout = new QHBoxLayout(m_formatRow);
    formatLayout->setSpacing(8);
    formatLayout->setContentsMargins(0, 0, 0, 0);
    m_formatLabel = label(m_formatRow, "label_2");
    formatLayout->addWidget(m_formatLabel);
    m_fmtCombox = new StdIconDropdown(m_formatRow);
    m_fmtCombox->setObjectName(QStringLiteral("fmtCombox"));
    m_fmtCombox->setFixedSize(180, 28);
    m_fmtCombox->setCursor(Qt::PointingHandCursor);
    formatLayout->addWidget(m_fmtCombox);
    formatLayout->addSpacing(40);
    m_qualityLabel = label(m_formatRow, "label_3");
    formatLayout->addWidget(m_qualityLabel);
    m_qualityCombox = new StdIconDropdown(m_formatRow);
    m_qualityCombox->setObjectName(QStringLiteral("qualityCombox"));
    m_qualityCombox->setFixedSize(180, 28);
    m_qualityCombox->setCursor(Qt::PointingHandCursor);
    formatLayout->addWidget(m_qualityCombox);
    formatLayout->addStretch(1);
    formatLayout->addSpacing(25);
    m_closeBtn =
        makeCloseButton(m_formatRow, "batch_title_close_btn", "batch_title_close_icon", "batch_title_close_label");
    formatLayout->addWidget(m_closeBtn);
    formatLayout->addSpacing(13);
    column->addWidget(m_formatRow);

    // Kept so showThinState can shrink the gap to nothing and later restore it; a 20 by 14 spacer
    // that may grow vertically.
    m_rowGap = new QSpacerItem(20, 14, QSizePolicy::Minimum, QSizePolicy::Expanding);
    column->addItem(m_rowGap);

    // Folder row.
    auto *pathRow = new QWidget(inner);
    pathRow->setObjectName(QStringLiteral("batch_title_path_wd"));
    pathRow->setMinimumHeight(28);
    auto *pathLayout = new QHBoxLayout(pathRow);
    pathLayout->setSpacing(0);
    pathLayout->setContentsMargins(0, 0, 0, 0);
    m_locationTitle = label(pathRow, "label");
    pathLayout->addWidget(m_locationTitle);
    pathLayout->addSpacing(9);
    m_pathLabel = label(pathRow, "batch_title_path_label");
    pathLayout->addWidget(m_pathLabel);
    pathLayout->addStretch(1);
    m_pathBtn = new QPushButton(pathRow);
    m_pathBtn->setObjectName(QStringLiteral("batch_title_path_btn"));
    m_pathBtn->setCursor(Qt::PointingHandCursor);
    pathLayout->addWidget(m_pathBtn);
    pathLayout->addStretch(1);
    m_closeBtn2 =
        makeCloseButton(pathRow, "batch_title_close_btn_2", "batch_title_close_icon_2", "batch_title_close_label_2");
    pathLayout->addWidget(m_closeBtn2);
    pathLayout->addSpacing(13);
    column->addWidget(pathRow);

    column->addSpacing(15);

    // Action row.
    auto *actionRow = new QWidget(inner);
    actionRow->setObjectName(QStringLiteral("widget_3"));
    auto *actionLayout = new QHBoxLayout(actionRow);
    actionLayout->setSpacing(0);
    actionLayout->setContentsMargins(0, 0, 0, 0);
    m_downloadBtn = new QPushButton(actionRow);
    m_downloadBtn->setObjectName(QStringLiteral("batch_title_download_btn"));
    m_downloadBtn->setMinimumSize(164, 34);
    m_downloadBtn->setCursor(Qt::PointingHandCursor);
    actionLayout->addWidget(m_downloadBtn);
    actionLayout->addSpacing(40);
    m_skipDownCheckbox = new QCheckBox(actionRow);
    m_skipDownCheckbox->setObjectName(QStringLiteral("skipDownCheckbox"));
    m_skipDownCheckbox->setCursor(Qt::PointingHandCursor);
    actionLayout->addWidget(m_skipDownCheckbox);
    actionLayout->addStretch(1);
    column->addWidget(actionRow);

    // Texts are set here, after every widget exists, and again on each language change.
    retranslate();
}

void BatchTitleWd::applyLook()
{
    setStyleSheet(QString::fromLatin1(kBarSheet));
    // Each combo gets its own sheet on itself, keyed to its object name.
    m_fmtCombox->setStyleSheet(comboSheet(m_fmtCombox->objectName()));
    m_qualityCombox->setStyleSheet(comboSheet(m_qualityCombox->objectName()));
}

void BatchTitleWd::retranslate()
{
    m_formatLabel->setText(tr("Format"));
    m_qualityLabel->setText(tr("Quality"));
    m_locationTitle->setText(tr("File Location:"));
    m_pathBtn->setText(tr("Change"));
    m_downloadBtn->setText(tr("Download"));
    m_skipDownCheckbox->setText(tr("Skip downloaded"));
    // Relies on the label names given in makeCloseButton.
    for (Button *button : {m_closeBtn, m_closeBtn2}) {
        button
            ->findChild<QLabel *>(button == m_closeBtn ? QStringLiteral("batch_title_close_label")
                                                       : QStringLiteral("batch_title_close_label_2"))
            ->setText(tr("Close"));
    }
}

void BatchTitleWd::showLocation()
{
    // The label's font comes from the bar's style sheet.
    m_pathLabel->ensurePolished();
    // The tooltip carries m_location as is.
    m_pathLabel->setText(format_middle_elide_text(m_location, m_pathLabel->font(), kElideWidth));
    m_pathLabel->setToolTip(m_location);
}

void BatchTitleWd::setAllDownBtnEnable(bool enable)
{
    m_downloadBtn->setEnabled(enable);
}

bool BatchTitleWd::isAllDownBtnEnabled() const
{
    return m_downloadBtn->isEnabled();
}

void BatchTitleWd::showThinState(bool thin)
{
    // The thin form hides the format row and the skip box, collapses the gap to 0 by 0 and shows
    // the second Close; invalidating the layout makes the spacer's new size count.
    m_thin = thin;
    m_formatRow->setVisible(!thin);
    if (thin) {
        m_rowGap->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        m_rowGap->changeSize(20, 14, QSizePolicy::Minimum, QSizePolicy::Expanding);
    }
    m_closeBtn2->setVisible(thin);
    m_skipDownCheckbox->setVisible(!thin);
    if (layout()) {
        layout()->invalidate();
    }
}

QString BatchTitleWd::getCheckedFormat() const
{
    // For example MP4 gives mp4; the text comes straight from the combo's items.
    return m_fmtCombox->currentText().toLower();
}

void BatchTitleWd::setDownloadFormat()
{
    const bool mp3 = Config::Instance()->getSettingDownloadFormat() == QLatin1String("mp3");
    m_fmtCombox->setCurrentIndex(m_fmtCombox->findText(mp3 ? QStringLiteral("MP3") : QStringLiteral("MP4")));
}

// Looks the item up case-sensitively: 720P gives type 3 and 720p, and Best gives type 3 and 8640p,
// while 720p or an empty text matches no row, returns false and leaves both outputs untouched.
bool BatchTitleWd::qualityOf(const QString &item, int *type, QString *quality)
{
    static const struct {
        const char *item;
        int type;
        const char *quality;
    } table[] = {
        {"320K", 1, "320k"},
        {"192K", 1, "192k"},
        {"128K", 1, "128k"},
        {"Best", 3, "8640p"},
        {"1080P", 3, "1080p"},
        {"720P", 3, "720p"},
        {"360P", 3, "360p"},
    };
    for (const auto &row : table) {
        if (item == QLatin1String(row.item)) {
            *type = row.type;
            *quality = QLatin1String(row.quality);
            return true;
        }
    }
    return false;
}

void BatchTitleWd::setFolderChooser(const FolderChooser &chooser)
{
    folderChooser() = chooser;
}

void BatchTitleWd::setClock(const std::function<qint64()> &now)
{
    clockFunction() = now;
}

void BatchTitleWd::onFmtComboxIndexChanged(int index)
{
    Q_UNUSED(index)
    m_qualityCombox->clear();
    if (m_fmtCombox->currentText() != QLatin1String("MP3")) {
        m_qualityCombox->addItems(
            {QStringLiteral("Best"), QStringLiteral("1080P"), QStringLiteral("720P"), QStringLiteral("360P")});
        // The format is sent in lower case, matching getCheckedFormat.
        emit sUpdateRepeatDownState(QStringLiteral("mp4"));
    } else {
        m_qualityCombox->addItems({QStringLiteral("320K"), QStringLiteral("192K"), QStringLiteral("128K")});
        emit sUpdateRepeatDownState(QStringLiteral("mp3"));
    }
    m_qualityCombox->setCurrentIndex(0);
}

void BatchTitleWd::onBatchTitlePathBtnClicked()
{
    const QString caption = tr("Change saved Folder");
    const QString start = StoragePath::Instance()->path(false);
    // An empty result counts as a cancel and changes nothing.
    const QString chosen =
        folderChooser() ? folderChooser()(this, caption, start) : FolderDialog::choose(this, caption, start);
    if (chosen.isEmpty()) {
        return;
    }
    // A trailing slash is added, so a chosen folder music becomes music/.
    const QString folder = chosen + QLatin1Char('/');
    // The folder becomes the save location of every download; the bars and lists hear of it through
    // sGlobalLocationChange.
    StoragePath::Instance()->useLocationAndGetId(folder);
    GAnalytics::instance()->sendEvent(QStringLiteral("set_chage_location_Search"));
    m_location = folder;
    showLocation();
    // m_bSelfLocation stays set only when the storage path read back after useLocationAndGetId
    // differs from the chosen folder; then Download sends this folder as its path, otherwise an
    // empty one.
    m_bSelfLocation = true;
    m_selfLocation = folder;
    if (folder == StoragePath::Instance()->path(false)) {
        m_bSelfLocation = false;
        m_selfLocation.clear();
    }
}

void BatchTitleWd::onGlobalLocationChange(QString path)
{
    // Only the shown folder follows; m_bSelfLocation and m_selfLocation are left as they are.
    m_location = path;
    showLocation();
}

void BatchTitleWd::onSkipDownloadedChange()
{
    // blockSignals returns the old state, which is restored afterwards, so a caller that had
    // signals blocked keeps them blocked; while they are blocked, stateChanged does not reach the
    // lambda that writes Config.
    const bool blocked = m_skipDownCheckbox->blockSignals(true);
    m_skipDownCheckbox->setChecked(Config::Instance()->getSkipDownloaded());
    m_skipDownCheckbox->blockSignals(blocked);
}

void BatchTitleWd::onBatchTitleDownloadBtnClicked()
{
    // A second click within a second is a double click, not a second batch; an ignored click does not move the
    // window.
    const qint64 now = nowMs();
    // Zero means no click yet. For example, after a click accepted at 5000 ms, a click at 5600 is
    // dropped and one at 6200 passes, since it is measured from 5000.
    if (m_lastDownloadTime != 0 && now - m_lastDownloadTime < kDebounceMs) {
        return;
    }
    // Stored before the quality lookup and the disk check, so a click that stops at either still
    // opens a new one-second window.
    m_lastDownloadTime = now;

    int type = 0;
    QString quality;
    // An item outside the table sends nothing.
    if (!qualityOf(m_qualityCombox->currentText(), &type, &quality)) {
        return;
    }
    // The path sent is empty unless the user picked a folder of their own here; the disk check
    // then falls back to the global folder, and whitespace alone counts as empty.
    const QString path = m_bSelfLocation ? m_selfLocation : QString();
    const QString folder = path.trimmed().isEmpty() ? StoragePath::Instance()->path(false) : path;
    // The warning shows only when no disk-full dialog is open, the folder lacks free space and the
    // user has not turned the warning off; any result other than Accepted goes on to the download.
    if (!DiskFullDialog::m_bOpened && !DiskFullDialog::hasFreeSpace(folder)
        && !Config::Instance()->getDiskFullNeverShow()) {
        DiskFullDialog warning(nullptr);
        if (DialogRunner::exec(&warning) == QDialog::Accepted) {
            // The user wants another download folder first: nothing is sent.
            Pages::Instance()->openSettingDialog();
            return;
        }
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_batch_download"));
    emit sDownload(type, quality, path);
}

void BatchTitleWd::onBatchTitleCloseBtnClicked()
{
    // Close re-enables Download before the page hears sClose, so the bar is usable when it comes
    // back.
    setAllDownBtnEnable(true);
    emit sClose();
}

void BatchTitleWd::changeEvent(QEvent *event)
{
    // Close texts differ in length between languages, so each close button is resized to its text
    // width plus 60; 40 pixels of text gives 100. Until the first language change they keep the 98
    // set in makeCloseButton.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        for (Button *button : {m_closeBtn, m_closeBtn2}) {
            auto *text =
                button->findChild<QLabel *>(button == m_closeBtn ? QStringLiteral("batch_title_close_label")
                                                                 : QStringLiteral("batch_title_close_label_2"));
            button->setFixedWidth(QFontMetrics(text->font()).horizontalAdvance(text->text()) + 60);
        }
    }
    // Passed on in every case, so QWidget still handles the other change events.
    QWidget::changeEvent(event);
}
