// The detail panel of an ordinary result row: its form, the intake of a parse answer and the option sections,
// subtitle and audio-track choices it turns into, and the banner of the first row.

#include "common/JsonHelpers.h"
#include "common/TextFormat.h"
#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "engine/DataManage.h"
#include "search/SearchListItemDetailUi.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchOptionBuilder.h"
#include "services/Ad.h"
#include "services/GAnalytics.h"
#include "widgets/BubbleTipsWidget.h"
#include "widgets/IconDropdown.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLoading.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The accent blue of the panel's labels and filled buttons; the hover variant below is the same
// colour at 0.7 opacity.
const char kAccent[] = "rgba(28, 141, 252, 1)";
const char kAccentHover[] = "rgba(28, 141, 252, 0.7)";
// The caption style shared by the subtitle and audio-track labels.
const char kSmallText[] = "\nfont-size: 12px;\ncolor:rgba(16, 20, 23, 1)\n\n\n";

// Every section of the panel starts hidden, so nothing shows until other code makes one section
// visible.
QFrame *makeBlock(QWidget *parent, QLayout *into, const char *name)
{
    auto *block = new QFrame(parent);
    block->setObjectName(QLatin1String(name));
    block->setFrameShape(QFrame::NoFrame);
    block->hide();
    into->addWidget(block);
    return block;
}

// A 1-pixel grey separator, inset 44 pixels from each side by the margin in its style.
QLabel *makeLine(QWidget *parent, const char *name)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("height: 1px;\nbackground: #E1E1E1;\nmargin: 0 44px;"));
    return line;
}

QLabel *makeText(QWidget *parent, const char *name, const QString &style, Qt::Alignment align = Qt::AlignCenter)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    label->setAlignment(align);
    return label;
}

// A filled button with a centred icon and text, as the retry and download buttons of the panel.
QPushButton *makeFilledButton(
    QWidget *parent, const char *name, QSize size, const QString &icon, QLabel **iconLabel, QLabel **textLabel)
{
    // The caller gets the icon and text labels back through the two out-pointers; both labels let
    // mouse events pass, so a click anywhere on the button reaches the button itself, and the
    // outer stretches centre the pair.
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(size);
    button->setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(button);
    layout->setSpacing(9);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addStretch(1);
    *iconLabel = new QLabel(button);
    (*iconLabel)->setFixedSize(16, 16);
    (*iconLabel)->setScaledContents(true);
    (*iconLabel)->setPixmap(QPixmap(icon));
    (*iconLabel)->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(*iconLabel);
    *textLabel = new QLabel(button);
    (*textLabel)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    (*textLabel)->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(*textLabel);
    layout->addStretch(1);
    return button;
}
} // namespace

// Builds the panel the first time it is needed; onParseUtubedlUrl and onAdInfoUpdate call this
// before touching m_detailUi, so any later call does nothing.
void SearchListItemWd::initUiDetail()
{
    if (m_detailUi) {
        return;
    }
    buildDetailForm();
}

// Fills m_detailBlockWd with the description, loading, retry, options, preview and banner sections
// in that order. Each widget is parented into that block, and DetailUi only keeps pointers to
// them. retranslateDetail needs m_audioTrackTip, so the tip has to be created before the texts are
// set.
void SearchListItemWd::buildDetailForm()
{
    m_detailUi = std::make_unique<DetailUi>();
    DetailUi &ui = *m_detailUi;
    auto *root = new QVBoxLayout(m_detailBlockWd);
    root->setObjectName(QStringLiteral("verticalLayout_2"));
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    // Description: part of the form, never shown.
    ui.descBlock = makeBlock(m_detailBlockWd, root, "descBlock");
    auto *descLayout = new QHBoxLayout(ui.descBlock);
    auto *descTitle = new QLabel(ui.descBlock);
    descTitle->setObjectName(QStringLiteral("label_2"));
    descTitle->setMaximumWidth(165);
    descLayout->addWidget(descTitle);
    ui.searchItemDescLabel = makeText(ui.descBlock,
        "searchItemDescLabel",
        QStringLiteral("font-size: 14px;\n\n\ncolor: #9C9C9C;"),
        Qt::AlignLeft | Qt::AlignTop);
    ui.searchItemDescLabel->setTextFormat(Qt::PlainText);
    descLayout->addWidget(ui.searchItemDescLabel);

    // Loading.
    ui.loadingBlock = makeBlock(m_detailBlockWd, root, "loadingBlock");
    // The loading section has a fixed height of 85: the separator, a 32x32 spinner and the
    // "Loading..." text.
    ui.loadingBlock->setFixedHeight(85);
    auto *loading = new QVBoxLayout(ui.loadingBlock);
    loading->setContentsMargins(0, 9, 0, 15);
    loading->addWidget(makeLine(ui.loadingBlock, "label"));
    auto *spinnerRow = new QHBoxLayout;
    spinnerRow->addStretch(1);
    ui.loadingLabel = new StdLoading(ui.loadingBlock);
    ui.loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    ui.loadingLabel->setFixedSize(32, 32);
    ui.loadingLabel->setMaxDiameter(6.0f);
    ui.loadingLabel->setMinDiameter(1.0f);
    spinnerRow->addWidget(ui.loadingLabel);
    spinnerRow->addStretch(1);
    loading->addLayout(spinnerRow);
    // The text comes from retranslateDetail; its accent colour is set further down.
    ui.label_3 = makeText(ui.loadingBlock, "label_3", QString());
    loading->addWidget(ui.label_3);

    // Retry or log in.
    ui.retryBlock = makeBlock(m_detailBlockWd, root, "retryBlock");
    // The retry section is pinned at 234 pixels, whichever of its two hints is visible.
    ui.retryBlock->setFixedHeight(234);
    auto *retry = new QVBoxLayout(ui.retryBlock);
    retry->setSpacing(6);
    retry->addWidget(makeLine(ui.retryBlock, "label_5"));
    ui.label_6 = new QLabel(ui.retryBlock);
    ui.label_6->setObjectName(QStringLiteral("label_6"));
    ui.label_6->setFixedSize(120, 86);
    ui.label_6->setScaledContents(true);
    ui.label_6->setPixmap(QPixmap(QStringLiteral(":/image/parse_failed@2x.png")));
    retry->addWidget(ui.label_6, 0, Qt::AlignHCenter);
    ui.label_8 =
        makeText(ui.retryBlock, "label_8", QStringLiteral("font-size: 20px;\nfont-weight:460;\n\ncolor: #000000;"));
    retry->addWidget(ui.label_8);
    const QString hintStyle = QStringLiteral("font-size: 14px;\n\n\ncolor: #000000;");
    ui.label_10 = makeText(ui.retryBlock, "label_10", hintStyle);
    retry->addWidget(ui.label_10);
    ui.label_7 = makeText(ui.retryBlock, "label_7", hintStyle);
    retry->addWidget(ui.label_7);
    // The icon label goes into mp3BtnTitle_3 and the text label into mp3BtnIcon_3. setRetryState
    // and retranslateDetail depend on that assignment: the first toggles the icon, the second sets
    // the text.
    ui.searchItemRetryBtn = makeFilledButton(ui.retryBlock,
        "searchItemRetryBtn",
        QSize(214, 40),
        QStringLiteral(":/image/parse_retry.png"),
        &ui.mp3BtnTitle_3,
        &ui.mp3BtnIcon_3);
    ui.mp3BtnTitle_3->setObjectName(QStringLiteral("mp3BtnTitle_3"));
    ui.mp3BtnIcon_3->setObjectName(QStringLiteral("mp3BtnIcon_3"));
    ui.mp3BtnIcon_3->setStyleSheet(
        QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans Semibold\";\n\ncolor: #FFFFFF;\nbackground: none;"));
    retry->addWidget(ui.searchItemRetryBtn, 0, Qt::AlignHCenter);

    // The options.
    ui.detailBlock = makeBlock(m_detailBlockWd, root, "detailBlock");
    // The options section starts at a fixed 357 pixels; onParseUtubedlUrl works out the panel
    // height separately in m_detailHeight.
    ui.detailBlock->setFixedHeight(357);
    auto *detail = new QVBoxLayout(ui.detailBlock);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->setSpacing(0);
    detail->addWidget(makeLine(ui.detailBlock, "label_9"));
    auto *detailRow = new QHBoxLayout;
    // The options column is indented 70 pixels from the left and left-aligned by the trailing
    // stretch.
    detailRow->addSpacing(70);
    auto *column = new QWidget(ui.detailBlock);
    column->setObjectName(QStringLiteral("widget_12"));
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setSpacing(8);
    columnLayout->setContentsMargins(0, 0, 0, 6);
    detailRow->addWidget(column);
    detailRow->addStretch(1);
    detail->addLayout(detailRow);

    ui.qualityWd = new QWidget(column);
    ui.qualityWd->setObjectName(QStringLiteral("qualityWd"));
    // The starting height of 100 is replaced by the measured height of the options once an answer
    // has been built into them.
    ui.qualityWd->setFixedHeight(100);
    auto *qualityLayout = new QHBoxLayout(ui.qualityWd);
    qualityLayout->setObjectName(QStringLiteral("horizontalLayout_12"));
    qualityLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(ui.qualityWd);

    ui.subtitleConWd = new QWidget(column);
    ui.subtitleConWd->setObjectName(QStringLiteral("subtitleConWd"));
    // The subtitle row starts at 22 pixels; onParseUtubedlUrl raises it to 30 when the answer has
    // subtitles.
    ui.subtitleConWd->setFixedHeight(22);
    // A transparent border keeps the drop-down where it belongs.
    ui.subtitleConWd->setStyleSheet(QStringLiteral("QWidget#subtitleConWd {\nborder: 1px solid transparent\n}"));
    auto *subtitleRow = new QHBoxLayout(ui.subtitleConWd);
    subtitleRow->setContentsMargins(0, 0, 0, 0);
    ui.label_4 = makeText(ui.subtitleConWd, "label_4", QLatin1String(kSmallText), Qt::AlignLeft | Qt::AlignVCenter);
    subtitleRow->addWidget(ui.label_4);
    ui.subtitlesCombo = new IconDropdown(ui.subtitleConWd);
    ui.subtitlesCombo->setObjectName(QStringLiteral("subtitlesCombo"));
    ui.subtitlesCombo->setMinimumSize(90, 16);
    ui.subtitlesCombo->setCursor(Qt::PointingHandCursor);
    ui.subtitlesCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    subtitleRow->addWidget(ui.subtitlesCombo);
    subtitleRow->addStretch(1);
    columnLayout->addWidget(ui.subtitleConWd);

    ui.audioTrackWd = new QWidget(column);
    ui.audioTrackWd->setObjectName(QStringLiteral("audioTrackWd"));
    ui.audioTrackWd->setFixedHeight(22);
    ui.audioTrackWd->setStyleSheet(QStringLiteral("QWidget#audioTrackWd {\nborder: 1px solid transparent\n}"));
    auto *trackRow = new QHBoxLayout(ui.audioTrackWd);
    trackRow->setContentsMargins(0, 0, 0, 0);
    ui.audioTrackLab =
        makeText(ui.audioTrackWd, "audioTrackLab", QLatin1String(kSmallText), Qt::AlignLeft | Qt::AlignVCenter);
    trackRow->addWidget(ui.audioTrackLab);
    // The question-mark button that m_audioTrackTip is anchored to.
    ui.helpBtn = new QPushButton(ui.audioTrackWd);
    ui.helpBtn->setObjectName(QStringLiteral("helpBtn"));
    ui.helpBtn->setFixedSize(20, 20);
    ui.helpBtn->setCursor(Qt::PointingHandCursor);
    ui.helpBtn->setStyleSheet(QStringLiteral(
        "QPushButton#helpBtn{ border-radius: 4px; image: \n                url(:/image/paste_url/help.png);"
        "background-repeat: no-repeat; background-position: center; padding: 0px 0px;} \n                \n\n"
        "QPushButton#helpBtn:hover{ border-radius: 4px; image:  url(:/image/paste_url/help_hover.png);"
        "background-repeat: no-repeat; background-position: center; padding: 0px 0px;}"));
    trackRow->addWidget(ui.helpBtn);
    ui.audioTrackCombo = new IconDropdown(ui.audioTrackWd);
    ui.audioTrackCombo->setObjectName(QStringLiteral("audioTrackCombo"));
    ui.audioTrackCombo->setMinimumSize(90, 16);
    ui.audioTrackCombo->setCursor(Qt::PointingHandCursor);
    ui.audioTrackCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    trackRow->addWidget(ui.audioTrackCombo);
    trackRow->addStretch(1);
    columnLayout->addWidget(ui.audioTrackWd);

    auto *folderRow = new QWidget(column);
    folderRow->setObjectName(QStringLiteral("widget_16"));
    folderRow->setFixedHeight(20);
    auto *folderLayout = new QHBoxLayout(folderRow);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    // Plain text, so characters in a folder path are never read as rich-text markup.
    ui.searchItemPathLabel = makeText(
        folderRow, "searchItemPathLabel", QStringLiteral("font-size: 12px;\n\n\ncolor: #9C9C9C;"), Qt::AlignLeft);
    ui.searchItemPathLabel->setTextFormat(Qt::PlainText);
    ui.searchItemPathLabel->setMinimumHeight(16);
    folderLayout->addWidget(ui.searchItemPathLabel);
    ui.searchItemChangeBtn = new QPushButton(folderRow);
    ui.searchItemChangeBtn->setObjectName(QStringLiteral("searchItemChangeBtn"));
    ui.searchItemChangeBtn->setMinimumHeight(16);
    ui.searchItemChangeBtn->setCursor(Qt::PointingHandCursor);
    folderLayout->addWidget(ui.searchItemChangeBtn);
    folderLayout->addStretch(1);
    columnLayout->addWidget(folderRow);

    auto *downloadRow = new QWidget(column);
    downloadRow->setObjectName(QStringLiteral("widget_14"));
    downloadRow->setFixedHeight(40);
    auto *downloadLayout = new QHBoxLayout(downloadRow);
    downloadLayout->setContentsMargins(0, 0, 0, 0);
    // The icon label only gets an object name; the text label is kept as mp3BtnIcon_2 so
    // retranslateDetail can set "Download".
    QLabel *downloadIcon = nullptr;
    ui.searchItemQualityDownloadBtn = makeFilledButton(downloadRow,
        "searchItemQualityDownloadBtn",
        QSize(148, 40),
        QStringLiteral(":/image/Download@2x.png"),
        &downloadIcon,
        &ui.mp3BtnIcon_2);
    downloadIcon->setObjectName(QStringLiteral("mp3BtnTitle_2"));
    ui.mp3BtnIcon_2->setObjectName(QStringLiteral("mp3BtnIcon_2"));
    ui.mp3BtnIcon_2->setStyleSheet(
        QStringLiteral("font-size: 14px;\nfont-weight:460;\n\ncolor: #FFFFFF;\nbackground: none;"));
    downloadLayout->addWidget(ui.searchItemQualityDownloadBtn);
    downloadLayout->addStretch(1);
    columnLayout->addWidget(downloadRow);
    columnLayout->addStretch(1);

    // The preview and the banner.
    ui.moviePlayerBlock = makeBlock(m_detailBlockWd, root, "moviePlayerBlock");
    // The preview block is fixed at 737 pixels wide, with its content indented 49 pixels and a
    // 12-pixel bottom margin.
    ui.moviePlayerBlock->setFixedWidth(737);
    auto *playerLayout = new QVBoxLayout(ui.moviePlayerBlock);
    playerLayout->setContentsMargins(49, 0, 0, 12);
    ui.adBlock = makeBlock(m_detailBlockWd, root, "adBlock");
    // adPic is not put into a layout: placeBanner positions it by geometry inside adBlock.
    ui.adPic = new StdLabel(ui.adBlock);
    ui.adPic->setObjectName(QStringLiteral("adPic"));
    ui.adPic->setCursor(Qt::PointingHandCursor);
    ui.adPic->setFocusPolicy(Qt::StrongFocus);
    // The closing stretch keeps the visible section at the top of the panel.
    root->addStretch(1);

    // Styles and connections.
    ui.subtitlesCombo->view()->setMinimumSize(100, 64);
    ui.audioTrackCombo->view()->setMinimumSize(100, 64);
    ui.label_3->setStyleSheet(QStringLiteral("font-size: 14px;  color: %1;").arg(QLatin1String(kAccent)));
    ui.searchItemChangeBtn->setStyleSheet(
        QStringLiteral("border: 0; font-size: 12px;  color: %1; text-align:bottom;").arg(QLatin1String(kAccent)));
    // With no AppColor instance, the filled buttons fall back to white text.
    const QString buttonText = AppColor::Instance() ? AppColor::Instance()->appButtonText() : QStringLiteral("#FFFFFF");
    // The rule is appended to any existing style rather than replacing it. The three arguments
    // fill %1 (normal), %2 (hover) and %3 (text colour).
    ui.retryBlock->setStyleSheet(ui.retryBlock->styleSheet()
        + QStringLiteral("QPushButton#searchItemRetryBtn { background: %1; border-radius: 8px;\tfont-size: 16px;  "
                         "color: %3; }QPushButton#searchItemRetryBtn:hover { background: %2; }")
              .arg(QLatin1String(kAccent), QLatin1String(kAccentHover), buttonText));
    // The rule is set on the button's parent row, where the object-name selector still matches the
    // button.
    ui.searchItemQualityDownloadBtn->parentWidget()->setStyleSheet(
        ui.searchItemQualityDownloadBtn->parentWidget()->styleSheet()
        + QStringLiteral("QPushButton#searchItemQualityDownloadBtn { background: %1; border-radius: 8px; font-size: "
                         "16px; color: %3; }QPushButton#searchItemQualityDownloadBtn:hover { background: %2; }")
              .arg(QLatin1String(kAccent), QLatin1String(kAccentHover), buttonText));
    connect(ui.searchItemRetryBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemRetryBtnClicked);
    connect(ui.searchItemChangeBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemChangeBtnClicked);
    connect(ui.searchItemQualityDownloadBtn,
        &QPushButton::clicked,
        this,
        &SearchListItemWd::onSearchItemQualityDownloadBtnClicked);
    connect(ui.adPic, &StdLabel::sClicked, this, &SearchListItemWd::onAdPicClicked);

    // The panel starts with StoragePath's folder, shown middle-elided to 310 pixels until the user
    // picks another one.
    m_saveLocation = StoragePath::Instance()->path(false);
    showPathLabel(m_saveLocation, 310);

    // The help bubble opens below helpBtn and is 360 pixels wide; retranslateDetail supplies its
    // text.
    m_audioTrackTip = new BubbleTipsWidget(this, false);
    m_audioTrackTip->setObjectTip(ui.helpBtn);
    m_audioTrackTip->setDirect(ENDIRECT_BOTTOM, 0.46);
    m_audioTrackTip->setFixWidth(360);
    retranslateDetail();
    // A fresh form shows the retry icon and both hints until an answer picks one.
    ui.mp3BtnTitle_3->show();
    ui.label_10->show();
    ui.label_7->show();
}

// Needs a built panel. The form texts use the "searchItemDetailInfo" translation context, while
// the bubble text uses this class's tr context. This also resets the retry button to "Retry", even
// when setRetryState had set "Login".
void SearchListItemWd::retranslateDetail()
{
    DetailUi &ui = *m_detailUi;
    ui.label_4->setText(QCoreApplication::translate("searchItemDetailInfo", "subtitles/lyrics"));
    ui.audioTrackLab->setText(QCoreApplication::translate("searchItemDetailInfo", "Audio Track"));
    ui.label_3->setText(QCoreApplication::translate("searchItemDetailInfo", "Loading..."));
    ui.label_8->setText(QCoreApplication::translate("searchItemDetailInfo", "Parsing failed"));
    ui.label_7->setText(QCoreApplication::translate("searchItemDetailInfo", "Please try again later."));
    ui.label_10->setText(
        QCoreApplication::translate("searchItemDetailInfo", "Please log in to your YouTube account and try again."));
    ui.mp3BtnIcon_3->setText(QCoreApplication::translate("searchItemDetailInfo", "Retry"));
    ui.searchItemChangeBtn->setText(QCoreApplication::translate("searchItemDetailInfo", "Change "));
    ui.mp3BtnIcon_2->setText(QCoreApplication::translate("searchItemDetailInfo", "Download"));
    m_audioTrackTip->setContent(
        tr("The video has multiple language versions (audio tracks). Just choose your preferred one."),
        QColor(Qt::white),
        true);
}

// Middle elision keeps both the start and the end of the path inside the given pixel width.
void SearchListItemWd::showPathLabel(const QString &folder, int width)
{
    m_detailUi->searchItemPathLabel->setText(
        format_middle_elide_text(folder, m_detailUi->searchItemPathLabel->font(), width));
}

// With login true, the retry icon and the "try again later" hint are hidden, the log-in hint is
// shown and the button reads "Login". With false, it is the other way round and the button reads
// "Retry".
void SearchListItemWd::setRetryState(bool login)
{
    DetailUi &ui = *m_detailUi;
    ui.mp3BtnTitle_3->setVisible(!login);
    ui.mp3BtnIcon_3->setText(login ? tr("Login") : tr("Retry"));
    ui.label_10->setVisible(login);
    ui.label_7->setVisible(!login);
}

// ---- Parse answers --------------------------------------------------------------------------------------------

void SearchListItemWd::onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx)
{
    // The answer is taken only when it belongs to the current parse call and no earlier answer was
    // accepted. Every failure branch clears m_parseCallId, so any answer arriving after a failure
    // is dropped as well.
    Q_UNUSED(page)
    Q_UNUSED(downloadIdx)
    if (callbackId != m_parseCallId || m_hasParseResult) {
        return;
    }
    // Cleared first, so a failed answer leaves the row unparsed with a detail height of 0.
    m_isParsed = false;
    m_detailHeight = 0;
    // The panel may never have been opened, so it is built here before its widgets are filled.
    initUiDetail();
    DetailUi &ui = *m_detailUi;

    // Read once, before anything changes: the failure view is only switched in when the panel was
    // showing the parsing state.
    const bool parsing = isDetailShowParsing();
    // An HTTP failure shows the failure view with the Retry wording.
    if (httpcode != 200) {
        m_parseCallId = 0;
        if (parsing) {
            showParseFailed(true);
            setRetryState(false);
        }
        return;
    }
    QJsonObject answer;
    // A body that cannot be read as JSON shows the failure view but leaves the retry wording as it
    // was.
    if (parse_json(response, &answer) != 0) {
        m_parseCallId = 0;
        if (parsing) {
            showParseFailed(true);
        }
        return;
    }
    const QString error = answer.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString();
    // "0000" means success. The codes 10003 and 100032 switch the retry section to the log-in
    // wording and any other code to Retry; the wording is set even when the failure view is not
    // being shown.
    if (error != QLatin1String("0000")) {
        m_parseCallId = 0;
        if (parsing) {
            showParseFailed(true);
        }
        setRetryState(error == QLatin1String("10003") || error == QLatin1String("100032"));
        return;
    }
    const QJsonObject payload = answer.value(QLatin1String("data")).toObject();
    fillMeta(payload);
    const QJsonArray audios = payload.value(QLatin1String("audios")).toArray();
    const QJsonArray videos = payload.value(QLatin1String("videos")).toArray();
    const QJsonArray images = payload.value(QLatin1String("images")).toArray();
    // A kind of -1 is resolved from the media present: videos win, then audios, then images. For
    // example, an answer with audios and images but no videos gives 1.
    if (m_bit == -1) {
        if (!videos.isEmpty()) {
            m_bit = 3;
        } else if (!audios.isEmpty()) {
            m_bit = 1;
        } else if (!images.isEmpty()) {
            m_bit = 4;
        }
    }
    // An answer with no media of any kind counts as a failure, and m_bit may stay -1.
    if (audios.isEmpty() && videos.isEmpty() && images.isEmpty()) {
        m_parseCallId = 0;
        if (parsing) {
            showParseFailed(true);
        }
        return;
    }

    // From here on, the guard at the top rejects every further answer.
    m_hasParseResult = true;
    sortSubtitleArry(payload.value(QLatin1String("subtitles")).toArray());
    // Height accounting starts at 90. It adds 22 plus 30 when there are subtitles, 52 when there
    // are audio tracks, and then the measured options height. For example, with subtitles, tracks
    // and options 100 pixels tall: 90 + 22 + 30 + 52 + 100 = 294.
    m_detailHeight = 90;
    if (!m_subtitles.isEmpty()) {
        // The combo's selection comes from the subtitle language remembered in Config, with
        // NothingRemembered::ChooseNone passed for the case where nothing is remembered.
        SearchOptionBuilder::fillSubtitles(ui.subtitlesCombo,
            m_subtitles,
            Config::Instance()->getSearchSubtitleLanguage(),
            SearchOptionBuilder::NothingRemembered::ChooseNone);
        m_detailHeight += 22;
    }
    // The subtitle row stays hidden when the app name is "Pimbly" or when there are no subtitles.
    ui.subtitleConWd->setVisible(AppInfo::Instance()->appName() != QLatin1String("Pimbly") && !m_subtitles.isEmpty());
    if (!m_subtitles.isEmpty()) {
        ui.subtitleConWd->setFixedHeight(30);
        m_detailHeight += 30;
    }

    // The builder creates the option buttons inside qualityWd, registers them in m_qualityGroup
    // and fills the audio-track combo; the app name is passed to build.
    SearchOptionBuilder builder(SearchOptionBuilder::Look::ResultRow, ui.qualityWd, m_qualityGroup, ui.audioTrackCombo);
    builder.build(videos, audios, AppInfo::Instance()->appName());
    if (builder.trackNames().isEmpty()) {
        ui.audioTrackWd->hide();
    } else {
        ui.audioTrackWd->show();
        // The track row is 30 pixels tall when a banner item is set and 41 otherwise, while
        // m_detailHeight always adds 52.
        ui.audioTrackWd->setFixedHeight(m_adItem ? 30 : 41);
        m_detailHeight += 22 + 30;
    }
    auto *qualityLayout = ui.qualityWd->layout();
    // A trailing expanding spacer packs the options to the left before the layout is measured;
    // qualityWd is then pinned to the measured height.
    qualityLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    const int optionsHeight = qualityLayout->totalSizeHint().height();
    m_detailHeight += optionsHeight;
    ui.qualityWd->setFixedHeight(optionsHeight);
    // Marked parsed before the success view is switched in.
    m_isParsed = true;
    if (isDetailShowParsing()) {
        showParseSuccess(true);
    }
    // When the builder chose an option, the row asks DataManage whether this URL was already
    // downloaded in that option's format and sets its repeat-download state from the answer.
    if (SearchListItemQualityWd *chosen = builder.chosenOption()) {
        setRepeatDown(DataManage::Instance()->isFilesDownloaded(m_url, chosen->getFormat()));
    }
}

void SearchListItemWd::fillMeta(const QJsonObject &answerData)
{
    m_meta = SearchOptionBuilder::metaText(answerData);
}

// Subtitles are stored in the display order given by SearchOptionBuilder.
void SearchListItemWd::sortSubtitleArry(QJsonArray subtitles)
{
    // Appended: the row takes in one answer in its life.
    for (const QJsonValue &subtitle : SearchOptionBuilder::subtitlesInDisplayOrder(subtitles)) {
        m_subtitles.append(subtitle);
    }
}

// Both readers go through m_qualityGroup, so they see the buttons of the last build.
SearchListItemQualityWd *SearchListItemWd::checkedOption() const
{
    return SearchOptionBuilder::checkedOption(m_qualityGroup);
}

QList<SearchListItemQualityWd *> SearchListItemWd::options() const
{
    return SearchOptionBuilder::options(m_qualityGroup);
}

// ---- Banner ---------------------------------------------------------------------------------------------------

void SearchListItemWd::onAdInfoUpdate()
{
    // Only the row whose m_row is 1 carries the banner; every other row ignores ad updates.
    if (m_row != 1) {
        return;
    }
    // With no Ad instance, or no "SearchResultList" item, the row keeps its current banner state.
    Ad *ad = Ad::existing();
    const QSharedPointer<AdItem> slot = ad ? ad->getAdByType(QStringLiteral("SearchResultList")) : nullptr;
    if (!slot) {
        return;
    }
    m_adItem = slot;
    // The general view event goes out once per row, guarded by m_adViewSent, even when the banner
    // turns out to have no picture.
    const bool firstView = !m_adViewSent;
    m_adViewSent = true;
    if (firstView) {
        GAnalytics::instance()->sendEvent(QStringLiteral("ad_view_search_result_banner"));
    }
    // An item without a banner path hides the banner section.
    if (slot->newProductBannerUrl.isEmpty()) {
        showAd(false);
        return;
    }
    initUiDetail();
    placeBanner();
    showAd(true);
    // On the first view only, a second event records whether the results came from a keyword
    // search or from a URL.
    if (firstView) {
        GAnalytics::instance()->sendEvent(ad->m_isSearchKeyword
                ? QStringLiteral("ad_view_search_keywords_result_banner")
                : QStringLiteral("ad_view_search_url_result_banner"));
    }
}

void SearchListItemWd::placeBanner()
{
    // A width of 0 stretches the banner from x to the row's right edge. For example, a row 900
    // pixels wide with x 20 gives a width of 880.
    const int width = m_adItem->width == 0 ? this->width() - m_adItem->x : m_adItem->width;
    const int height = m_adItem->height;
    // The picture is only set when a file exists at that path; the section keeps its reserved
    // height either way.
    if (QFile::exists(m_adItem->newProductBannerUrl)) {
        m_detailUi->adPic->setGeometry(m_adItem->x, m_adItem->y, width, height);
        m_detailUi->adPic->setFixedSize(width, height);
        m_detailUi->adPic->setScaledContents(true);
        m_detailUi->adPic->setPixmap(QPixmap(m_adItem->newProductBannerUrl));
    }
    // The section is pinned to the banner height plus its y offset. For example, y 10 and height
    // 80 give 90.
    m_detailUi->adBlock->setMinimumHeight(height + m_adItem->y);
    m_detailUi->adBlock->setMaximumHeight(height + m_adItem->y);
}

// A change of user info re-runs the banner logic; the int argument is ignored.
void SearchListItemWd::onUserInfoUpdate(int)
{
    onAdInfoUpdate();
}
