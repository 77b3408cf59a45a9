/*
 * A floating panel that parses one web page URL through the Brelvox engine and shows one of three
 * states: a spinner, a failure view with Retry, or the page's title, thumbnail and download
 * options. attachTo seats it in a MultiCefBrowser's float area and wires the browser's parseUrl to
 * setUrl; each parse stores its callback id in m_parseCallId, and onParseUtubedlUrl accepts only
 * the answer carrying that id. A good answer goes through fillData, which fills the page
 * information and builds the quality options into m_optionGroup with SearchOptionBuilder; a login
 * answer opens a web login instead. Download turns the checked option, subtitle and audio track
 * into a DataManage request, or a one-entry batch for a URL-less mp3 option.
 */
#include "search/WebParseWd.h"

#include "common/JsonHelpers.h"
#include "common/TextFormat.h"
#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/NetworkErrorCode.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "search/SearchInsListItemWd.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchLog.h"
#include "search/SearchOptionBuilder.h"
#include "services/GAnalytics.h"
#include "web/CefCookiesManage.h"
#include "web/MultiCefBrowser.h"
#include "widgets/IconDropdown.h"
#include "widgets/Pages.h"
#include "widgets/StdLoading.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
// The accent and its hover shade colour the loading text, the Change button and both filled
// buttons.
const char kAccent[] = "rgba(28, 141, 252, 1)";
const char kAccentHover[] = "rgba(28, 141, 252, 0.7)";
// Pixel widths the folder path and the title are elided to.
constexpr int kFolderWidth = 356;
constexpr int kTitleWidth = 480;

QFrame *makeBlock(QWidget *parent, QVBoxLayout *into, const char *name)
{
    // Each panel state is one such block; it joins the column at once, so blocks stack in the
    // order they are made.
    auto *block = new QFrame(parent);
    block->setObjectName(QLatin1String(name));
    block->setFrameShape(QFrame::NoFrame);
    into->addWidget(block);
    return block;
}

QLabel *makeSeparator(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedHeight(1);
    // The 44px margin insets the line from both panel edges.
    line->setStyleSheet(QStringLiteral("background: #E1E1E1; margin: 0 44px;"));
    return line;
}

QLabel *makeText(QWidget *parent, const char *name, const QString &style, Qt::Alignment align = Qt::AlignCenter)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Plain text, so a page title or path holding angle brackets is shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style);
    label->setAlignment(align);
    return label;
}

// A filled 214x40 button with an icon and a text, as Retry and Download.
QPushButton *makeFilledButton(QWidget *parent, const char *name, const QString &icon, QLabel **text)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(214, 40);
    button->setCursor(Qt::PointingHandCursor);
    // White is used when no AppColor instance exists.
    const QString textColour = AppColor::Instance() ? AppColor::Instance()->appButtonText() : QStringLiteral("#FFFFFF");
    // The object-name selector keeps the fill and radius on the button itself, not on its child
    // labels.
    button->setStyleSheet(QStringLiteral("QPushButton#%1 { background: %2; border-radius: 8px; border: 0; }"
                                         "QPushButton#%1:hover { background: %3; }")
                              .arg(QLatin1String(name), QLatin1String(kAccent), QLatin1String(kAccentHover)));
    auto *layout = new QHBoxLayout(button);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(8);
    // The stretches on both sides centre the icon and text as a pair.
    layout->addStretch(1);
    auto *iconLabel = new QLabel(button);
    iconLabel->setFixedSize(16, 16);
    iconLabel->setScaledContents(true);
    iconLabel->setPixmap(QPixmap(icon));
    // Icon and text let mouse events through so a click on them still presses the button.
    iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    iconLabel->setStyleSheet(QStringLiteral("background: none;"));
    layout->addWidget(iconLabel);
    *text = new QLabel(button);
    (*text)->setAttribute(Qt::WA_TransparentForMouseEvents);
    (*text)->setStyleSheet(QStringLiteral("background: none; font-size: 16px; color: %1;").arg(textColour));
    layout->addWidget(*text);
    layout->addStretch(1);
    return button;
}

} // namespace

WebParseWd::WebParseWd(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("WebParseWd"));
    // Exclusive: checking one quality option unchecks the rest; SearchOptionBuilder adds the
    // buttons in fillData.
    m_optionGroup = new QButtonGroup(this);
    m_optionGroup->setExclusive(true);
    buildForm();
    // retranslate writes into labels buildForm makes, so it must follow it.
    retranslate();
    showState(State::Loading);
    showFolder(StoragePath::Instance()->path(false));

    connect(m_searchItemRetryBtn, &QPushButton::clicked, this, &WebParseWd::onSearchItemRetryBtnClicked);
    connect(m_searchItemChangeBtn, &QPushButton::clicked, this, &WebParseWd::onSearchItemChangeBtnClicked);
    connect(m_searchItemQualityDownloadBtn,
        &QPushButton::clicked,
        this,
        &WebParseWd::onSearchItemQualityDownloadBtnClicked);
    // A folder chosen elsewhere in the program reaches the panel's path row through this.
    connect(StoragePath::Instance(), &StoragePath::sUseLocation, this, &WebParseWd::onUseLocation);
    Brelvox *engine = Brelvox::Instance();
    connect(engine, &Brelvox::sParseUtubedlUrl, this, &WebParseWd::onParseUtubedlUrl);
    connect(engine, &Brelvox::sResetParseCallbackIdChange, this, &WebParseWd::onResetParseCallbackIdChange);
    // Thumbnails come back by callback id; onUpdateImage keeps only the one this panel asked for.
    connect(Search::Instance(), &Search::sUpdateImageV2, this, &WebParseWd::onUpdateImage);
}

WebParseWd *WebParseWd::attachTo(MultiCefBrowser *page)
{
    // With no page, or a page without a float area, nothing is built and null is returned.
    QWidget *seat = page ? page->parseFloatWd() : nullptr;
    if (!seat) {
        return nullptr;
    }
    auto *panel = new WebParseWd(seat);
    // The panel fills its seat with no margins; the seat owns both.
    auto *layout = new QVBoxLayout(seat);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    // The browser drives parsing through setUrl; the panel's hide signals go back to the browser.
    connect(page, &MultiCefBrowser::parseUrl, panel, &WebParseWd::setUrl);
    connect(panel, &WebParseWd::sHideWd, page, &MultiCefBrowser::onHideWebParseWd);
    connect(panel, &WebParseWd::sHideAndStopParse, page, &MultiCefBrowser::onHideAndStopParse);
    return panel;
}

void WebParseWd::buildForm()
{
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QFrame#WebParseWd { background: #FAFAFA; border-radius: 8px; }"));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setOffset(2, 4);
    shadow->setColor(QColor(0, 0, 0, 50));
    setGraphicsEffect(shadow);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    // Page information.
    m_mainBlock = makeBlock(this, column, "mainBlock");
    m_mainBlock->setMaximumHeight(108);
    auto *main = new QHBoxLayout(m_mainBlock);
    main->setContentsMargins(16, 15, 0, 12);
    main->setSpacing(12);
    m_searchItemSnapshot = new QLabel(m_mainBlock);
    m_searchItemSnapshot->setObjectName(QStringLiteral("searchItemSnapshot"));
    m_searchItemSnapshot->setFixedSize(150, 84);
    m_searchItemSnapshot->setScaledContents(true);
    m_searchItemSnapshot->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    // Overlay on the picture: the column stretch pushes the duration row down and the row stretch
    // pushes the label right, so the duration sits in the lower right corner.
    auto *overlay = new QVBoxLayout(m_searchItemSnapshot);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->addStretch(1);
    auto *durationRow = new QHBoxLayout;
    durationRow->addStretch(1);
    m_searchItemDuration = makeText(m_searchItemSnapshot,
        "searchItemDuration",
        QStringLiteral("color: #FFFFFF; font-size: 14px; background: rgba(0,0,0,0.5); padding: 0 2px;"));
    durationRow->addWidget(m_searchItemDuration);
    overlay->addLayout(durationRow);
    main->addWidget(m_searchItemSnapshot, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_searchItemTitle = makeText(m_mainBlock,
        "searchItemTitle",
        QStringLiteral("font-size: 16px; color: #000000;"),
        Qt::AlignLeft | Qt::AlignTop);
    m_searchItemTitle->setWordWrap(true);
    m_searchItemTitle->setMinimumHeight(40);
    texts->addWidget(m_searchItemTitle);
    m_searchViewsLabel = makeText(m_mainBlock,
        "searchViewsLabel",
        QStringLiteral("font-size: 14px; color: #9C9C9C;"),
        Qt::AlignLeft | Qt::AlignTop);
    texts->addWidget(m_searchViewsLabel);
    texts->addStretch(1);
    main->addLayout(texts, 1);

    // Waiting for the answer.
    m_loadingBlock = makeBlock(this, column, "loadingBlock");
    auto *loading = new QVBoxLayout(m_loadingBlock);
    loading->addWidget(makeSeparator(m_loadingBlock));
    loading->addStretch(1);
    m_loadingLabel = new StdLoading(m_loadingBlock);
    m_loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    m_loadingLabel->setFixedSize(32, 32);
    m_loadingLabel->setMaxDiameter(6.0f);
    m_loadingLabel->setMinDiameter(1.0f);
    loading->addWidget(m_loadingLabel, 0, Qt::AlignHCenter);
    m_loadingText = makeText(
        m_loadingBlock, "loadingText", QStringLiteral("font-size: 14px; color: %1;").arg(QLatin1String(kAccent)));
    loading->addWidget(m_loadingText);
    loading->addStretch(1);
    // showState starts and stops the spinner from here on.
    m_loadingLabel->start();

    // Failed.
    m_retryBlock = makeBlock(this, column, "retryBlock");
    m_retryBlock->setMinimumHeight(234);
    auto *retry = new QVBoxLayout(m_retryBlock);
    retry->setSpacing(8);
    retry->addWidget(makeSeparator(m_retryBlock));
    retry->addStretch(1);
    auto *failedPicture = new QLabel(m_retryBlock);
    failedPicture->setFixedSize(120, 86);
    failedPicture->setScaledContents(true);
    failedPicture->setPixmap(QPixmap(QStringLiteral(":/image/parse_failed@2x.png")));
    retry->addWidget(failedPicture, 0, Qt::AlignHCenter);
    m_failedTitle = makeText(m_retryBlock, "failedTitle", QStringLiteral("font-size: 20px; color: #000000;"));
    retry->addWidget(m_failedTitle);
    m_failedHint = makeText(m_retryBlock, "failedHint", QStringLiteral("font-size: 14px; color: #000000;"));
    // A code's own text can be longer than the panel is wide.
    m_failedHint->setWordWrap(true);
    m_failedHint->setContentsMargins(16, 0, 16, 0);
    retry->addWidget(m_failedHint);
    m_searchItemRetryBtn =
        makeFilledButton(m_retryBlock, "searchItemRetryBtn", QStringLiteral(":/image/parse_retry.png"), &m_retryText);
    retry->addWidget(m_searchItemRetryBtn, 0, Qt::AlignHCenter);
    retry->addStretch(1);

    // The options.
    m_detailBlock = makeBlock(this, column, "detailBlock");
    m_detailBlock->setMinimumHeight(357);
    auto *detail = new QVBoxLayout(m_detailBlock);
    detail->setContentsMargins(0, 0, 0, 12);
    detail->setSpacing(6);
    detail->addWidget(makeSeparator(m_detailBlock));
    m_qualityWd = new QWidget(m_detailBlock);
    m_qualityWd->setObjectName(QStringLiteral("qualityWd"));
    auto *quality = new QHBoxLayout(m_qualityWd);
    quality->setContentsMargins(30, 6, 16, 0);
    quality->setSpacing(12);
    // Stretch 1 gives the quality row the spare height of the detail block.
    detail->addWidget(m_qualityWd, 1);

    const QString smallText = QStringLiteral("font-size: 12px; color: rgba(16, 20, 23, 1);");
    m_subtitleRow = new QWidget(m_detailBlock);
    m_subtitleRow->setObjectName(QStringLiteral("subtitleRow"));
    m_subtitleRow->setFixedHeight(30);
    auto *subtitleLayout = new QHBoxLayout(m_subtitleRow);
    subtitleLayout->setContentsMargins(30, 0, 16, 0);
    m_subtitleLab = makeText(m_subtitleRow, "subtitleLab", smallText, Qt::AlignLeft | Qt::AlignVCenter);
    subtitleLayout->addWidget(m_subtitleLab);
    m_subtitlesCombo = new IconDropdown(m_subtitleRow);
    m_subtitlesCombo->setObjectName(QStringLiteral("subtitlesCombo"));
    m_subtitlesCombo->setMinimumWidth(90);
    m_subtitlesCombo->setMaximumWidth(148);
    m_subtitlesCombo->view()->setMinimumSize(100, 64);
    subtitleLayout->addWidget(m_subtitlesCombo);
    subtitleLayout->addStretch(1);
    detail->addWidget(m_subtitleRow);

    m_audioTrackWd = new QWidget(m_detailBlock);
    m_audioTrackWd->setObjectName(QStringLiteral("audioTrackWd"));
    m_audioTrackWd->setFixedHeight(30);
    auto *trackLayout = new QHBoxLayout(m_audioTrackWd);
    trackLayout->setContentsMargins(30, 0, 16, 0);
    m_audioTrackLab = makeText(m_audioTrackWd, "audioTrackLab", smallText, Qt::AlignLeft | Qt::AlignVCenter);
    trackLayout->addWidget(m_audioTrackLab);
    m_audioTrackCom = new IconDropdown(m_audioTrackWd);
    m_audioTrackCom->setObjectName(QStringLiteral("audioTrackCom"));
    m_audioTrackCom->setMinimumWidth(90);
    m_audioTrackCom->view()->setMinimumSize(100, 64);
    trackLayout->addWidget(m_audioTrackCom);
    trackLayout->addStretch(1);
    detail->addWidget(m_audioTrackWd);

    auto *pathRow = new QWidget(m_detailBlock);
    pathRow->setObjectName(QStringLiteral("pathRow"));
    pathRow->setFixedHeight(30);
    auto *pathLayout = new QHBoxLayout(pathRow);
    pathLayout->setContentsMargins(30, 0, 16, 0);
    m_searchItemPathLabel = makeText(pathRow,
        "searchItemPathLabel",
        QStringLiteral("font-size: 12px; color: #9C9C9C;"),
        Qt::AlignLeft | Qt::AlignVCenter);
    pathLayout->addWidget(m_searchItemPathLabel);
    m_searchItemChangeBtn = new QPushButton(pathRow);
    m_searchItemChangeBtn->setObjectName(QStringLiteral("searchItemChangeBtn"));
    m_searchItemChangeBtn->setFlat(true);
    m_searchItemChangeBtn->setCursor(Qt::PointingHandCursor);
    m_searchItemChangeBtn->setStyleSheet(
        QStringLiteral("border: 0; background: transparent; font-size: 12px; color: %1;").arg(QLatin1String(kAccent)));
    pathLayout->addWidget(m_searchItemChangeBtn);
    pathLayout->addStretch(1);
    detail->addWidget(pathRow);

    m_searchItemQualityDownloadBtn = makeFilledButton(
        m_detailBlock, "searchItemQualityDownloadBtn", QStringLiteral(":/image/Download@2x.png"), &m_downloadText);
    detail->addWidget(m_searchItemQualityDownloadBtn, 0, Qt::AlignHCenter);
    // Keeps the visible blocks at the top when the panel is taller than they are.
    column->addStretch(1);
}

void WebParseWd::retranslate()
{
    m_loadingText->setText(tr("Loading..."));
    m_failedTitle->setText(tr("Parsing failed"));
    // m_failedCode is nonzero only when NetworkErrorCode has a message for it, so the hint is
    // either that code's text or the generic line; a language change redoes both.
    m_failedHint->setText(
        m_failedCode != 0 ? NetworkErrorCode::Instance()->codeMessage(m_failedCode) : tr("Please try again later."));
    m_retryText->setText(tr("Retry"));
    m_subtitleLab->setText(tr("Subtitles/Lyrics"));
    m_audioTrackLab->setText(tr("Audio Track"));
    m_searchItemChangeBtn->setText(tr("Change"));
    m_downloadText->setText(tr("Download"));
}

void WebParseWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QFrame::changeEvent(event);
}

void WebParseWd::showState(State state)
{
    // The page information and the options show together only in Details; Loading and Failed show
    // neither.
    m_loadingBlock->setVisible(state == State::Loading);
    m_retryBlock->setVisible(state == State::Failed);
    m_mainBlock->setVisible(state == State::Details);
    m_detailBlock->setVisible(state == State::Details);
    if (state == State::Loading) {
        m_loadingLabel->start();
    } else {
        m_loadingLabel->stop();
    }
}

WebParseWd::State WebParseWd::state() const
{
    // Reads the state back from visibility, detail block first; isHidden, unlike isVisible,
    // answers correctly even while the panel itself is not shown.
    if (!m_detailBlock->isHidden()) {
        return State::Details;
    }
    return m_retryBlock->isHidden() ? State::Loading : State::Failed;
}

void WebParseWd::showFolder(const QString &folder)
{
    // The full path is kept for the folder dialog; the label holds only the middle-elided text,
    // which folderText returns.
    m_shownFolder = folder;
    m_searchItemPathLabel->setText(format_middle_elide_text(folder, m_searchItemPathLabel->font(), kFolderWidth));
}

QString WebParseWd::folderText() const
{
    return m_searchItemPathLabel->text();
}

QString WebParseWd::viewText() const
{
    return m_searchViewsLabel->text();
}

// ---- Parsing --------------------------------------------------------------------------------------------------

void WebParseWd::setUrl(const QString &url)
{
    // A repeated URL does nothing, so it neither restarts the parse nor discards the shown
    // options.
    if (url == m_url) {
        return;
    }
    show();
    m_url = url;
    // A new URL shows the default storage path again before its parse starts.
    showFolder(StoragePath::Instance()->path(false));
    onSearchItemRetryBtnClicked();
}

void WebParseWd::onSearchItemRetryBtnClicked()
{
    showState(State::Loading);
    // The URL is read in QUrl's tolerant mode from its encoded bytes and turned back into a string
    // before it goes to the engine.
    const QString normalised = QUrl::fromEncoded(m_url.toUtf8(), QUrl::TolerantMode).toString();
    // The new id replaces any earlier one, so onParseUtubedlUrl drops answers to earlier parses.
    m_parseCallId = Brelvox::Instance()->ParseUtubedlUrl(normalised, 0, 0, true);
}

void WebParseWd::processFailed()
{
    processFailed(0);
}

void WebParseWd::processFailed(int code)
{
    NetworkErrorCode *codes = NetworkErrorCode::Instance();
    // Codes without a message are stored as 0: an httpcode with no entry in NetworkErrorCode shows
    // "Please try again later."
    m_failedCode = codes && codes->hasMessage(code) ? code : 0;
    retranslate();
    showState(State::Failed);
}

QString WebParseWd::failedHintText() const
{
    return m_failedHint->text();
}

void WebParseWd::onParseUtubedlUrl(int callbackId, int httpcode, const QString &response, int page, int downloadIdx)
{
    // An id of -1 marks a parse that failed; with the id at or below 0 no answer is accepted.
    if (callbackId != m_parseCallId || m_parseCallId <= 0) {
        return;
    }
    if (httpcode != 200) {
        // Cleared so a late answer carrying the same id is ignored.
        m_parseCallId = -1;
        processFailed(httpcode);
        return;
    }
    QJsonObject answer;
    // isObject holds when parse_json returns 0; the code object is read either way and is empty on
    // a bad answer, so error is empty too.
    const bool isObject = parse_json(response, &answer) == 0;
    const QJsonObject code = answer.value(QLatin1String("code")).toObject();
    const QString error = code.value(QLatin1String("error")).toString();
    // The two login error values open a web login; m_parseCallId is left set so the re-sent parse
    // can be matched through onResetParseCallbackIdChange.
    if (isObject && (error == QLatin1String("10003") || error == QLatin1String("100032"))) {
        const QString loginUrl = code.value(QLatin1String("redirect_url")).toString();
        const QString sourceUrl = code.value(QLatin1String("source_url")).toString();
        // Only a login page of the parsed page's own site opens in the browser.
        if (!SearchListItemWd::isTrustedLoginUrl(loginUrl, m_url)) {
            qCWarning(lcAppSearch) << "[Login] login page off the page's site refused:" << QUrl(loginUrl).host();
            processFailed();
            return;
        }
        QString param;
        // The answer's page and downloadIdx travel in param with the login, together with the
        // panel as operator and the current call id.
        CefCookiesManage::serail(page, param);
        CefCookiesManage::serail(downloadIdx, param);
        CefCookiesManage::Instance()->openWebLogin(
            loginUrl, sourceUrl, param, CefCookiesManage::OperateParsePanel, m_parseCallId);
        return;
    }
    if (!isObject || error != QLatin1String("0000")) {
        // The engine names some failures by a status code of the download list's table, such as its refusal of a
        // page elsewhere that leads to this machine: the panel says what that code says.
        bool numeric = false;
        const int errorCode = error.toInt(&numeric);
        // For example an error "10005" that NetworkErrorCode knows shows that code's text; a
        // non-numeric error, or a reply that isn't a JSON object, gives 0 and the generic hint.
        processFailed(isObject && numeric ? errorCode : 0);
        return;
    }
    // A "0000" answer with no audios, videos or images still ends as a failure.
    if (!fillData(answer.value(QLatin1String("data")).toObject())) {
        processFailed();
    }
}

void WebParseWd::onResetParseCallbackIdChange(int newCallbackId, int oldCallbackId)
{
    // -1 marks a parse that already failed; nothing re-sent can belong to it.
    if (oldCallbackId > 0 && oldCallbackId == m_parseCallId) {
        m_parseCallId = newCallbackId;
    }
}

// ---- The answer -----------------------------------------------------------------------------------------------

void WebParseWd::fillMeta(const QJsonObject &answerData)
{
    // Kept for the download request built from this page.
    m_meta = SearchOptionBuilder::metaText(answerData);
}

void WebParseWd::sortSubtitleArry(QJsonArray subtitles)
{
    // Replaced, not appended: the panel takes in every page's answer.
    m_subtitles = SearchOptionBuilder::subtitlesInDisplayOrder(subtitles);
}

void WebParseWd::setTitle(const QString &title)
{
    m_title = title;
    // The full title stays in m_title for the download request; the label shows it elided to
    // kTitleWidth.
    m_searchItemTitle->setText(format_elide_text(title, m_searchItemTitle->font(), kTitleWidth));
    // The tool tip is rich text; format_tooltip_text escapes the title, so it never turns into markup there.
    m_searchItemTitle->setToolTip(title.isEmpty() ? QString() : format_tooltip_text(title));
}

void WebParseWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    // The placeholder goes up first so the previous page's picture never stays while the new one
    // loads; an empty URL sets id -1, which onUpdateImage refuses.
    m_searchItemSnapshot->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    m_thumbnailCallId = url.isEmpty() ? -1 : Search::Instance()->downloadThumbnail(url);
}

void WebParseWd::onUpdateImage(int callbackId, const QString &filePath)
{
    if (m_thumbnailCallId < 0 || callbackId != m_thumbnailCallId) {
        return;
    }
    // Letterboxed to the picture's shape; a file that doesn't load leaves the placeholder.
    const QPixmap picture = SearchInsListItemWd::letterbox(QImage(filePath));
    if (!picture.isNull()) {
        m_searchItemSnapshot->setPixmap(picture);
    }
}

bool WebParseWd::fillData(QJsonObject answerData)
{
    // Runs before the emptiness check, so even a rejected answer replaces m_meta.
    fillMeta(answerData);
    const QJsonArray audios = answerData.value(QLatin1String("audios")).toArray();
    const QJsonArray videos = answerData.value(QLatin1String("videos")).toArray();
    const QJsonArray images = answerData.value(QLatin1String("images")).toArray();
    if (audios.isEmpty() && videos.isEmpty() && images.isEmpty()) {
        return false;
    }
    // The state switches before the labels fill; a later step can't fall back to Failed.
    showState(State::Details);

    const QJsonObject info = answerData.value(QLatin1String("info")).toObject();
    setTitle(info.value(QLatin1String("title")).toString().simplified());
    setThumbnail(info.value(QLatin1String("thumbnail")).toString());
    m_duration = info.value(QLatin1String("duration")).toString();
    m_searchItemDuration->setText(m_duration);
    // The duration badge shows only when the answer names a duration.
    m_searchItemDuration->setVisible(!m_duration.isEmpty());
    // A page that names no view count shows no bare " views".
    const QString views = info.value(QLatin1String("view_count")).toString();
    QString line = views.isEmpty() ? QString() : views + tr(" views");
    const QString published = info.value(QLatin1String("publishedAt")).toString();
    if (!published.isEmpty()) {
        // view_count "1200" with publishedAt "yesterday" gives "1200 views - yesterday"; only
        // publishedAt gives "yesterday" alone.
        line += line.isEmpty() ? published : tr(" - ") + published;
    }
    m_searchViewsLabel->setText(line);

    sortSubtitleArry(answerData.value(QLatin1String("subtitles")).toArray());
    fillSubtitles();

    // The previous page's options go first; without this they would pile up in m_qualityWd and
    // stay in m_optionGroup.
    clearOptions();
    m_videoFirst = SearchOptionBuilder::videoFirst(AppInfo::Instance()->appName());
    SearchOptionBuilder builder(SearchOptionBuilder::Look::ParsePanel, m_qualityWd, m_optionGroup, m_audioTrackCom);
    builder.build(videos, audios, AppInfo::Instance()->appName());
    m_audioTrackNames = builder.trackNames();
    // The track row shows only when the builder found track names.
    m_audioTrackWd->setVisible(!m_audioTrackNames.isEmpty());
    // A trailing stretch keeps the options packed to the left; clearOptions removes it with the
    // rest.
    static_cast<QHBoxLayout *>(m_qualityWd->layout())->addStretch(1);
    return true;
}

void WebParseWd::fillSubtitles()
{
    // With no subtitles the whole row hides, label and dropdown too.
    const bool any = !m_subtitles.isEmpty();
    m_subtitlesCombo->setVisible(any);
    m_subtitleLab->setVisible(any);
    m_subtitleRow->setVisible(any);
    // A panel that never stored a language chooses English (or the first subtitle), not "None".
    SearchOptionBuilder::fillSubtitles(m_subtitlesCombo,
        m_subtitles,
        Config::Instance()->getSearchSubtitleLanguage(),
        SearchOptionBuilder::NothingRemembered::ChooseEnglish);
}

void WebParseWd::clearOptions()
{
    QLayout *layout = m_qualityWd->layout();
    // takeAt(0) until null empties the layout, spacer items included; those have no widget and go
    // with their item.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Its option buttons leave the group as they go.
            for (QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
                m_optionGroup->removeButton(button);
            }
            // The widget is deleted later through the event loop; the layout item is deleted at
            // once.
            widget->deleteLater();
        }
        delete item;
    }
}

QList<SearchListItemQualityWd *> WebParseWd::options() const
{
    // Both read the options through the group, so they see exactly what the last fillData built.
    return SearchOptionBuilder::options(m_optionGroup);
}

SearchListItemQualityWd *WebParseWd::checkedOption() const
{
    return SearchOptionBuilder::checkedOption(m_optionGroup);
}

// ---- Folder and downloads -------------------------------------------------------------------------------------

void WebParseWd::onUseLocation(int locationId, const QString &location)
{
    Q_UNUSED(locationId)
    showFolder(location);
}

void WebParseWd::onSearchItemChangeBtnClicked()
{
    const QString chosen = SearchListItemWd::chooseFolder(this, tr("Change saved Folder"), m_shownFolder);
    // An empty result means the dialog was cancelled and nothing changes.
    if (chosen.isEmpty()) {
        return;
    }
    // A trailing slash is added so the folder compares equal to StoragePath's path form.
    const QString folder = chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
    StoragePath::Instance()->useLocationAndGetId(folder);
    GAnalytics::instance()->sendEvent(
        QStringLiteral("User"), QStringLiteral("set_chage_location"), QStringLiteral("id"), QStringLiteral("Browse"));
    showFolder(folder);
    m_explicitFolder = folder;
    m_explicitFolderChosen = true;
    // A folder equal to the default path after useLocationAndGetId is not kept as explicit, so the
    // request carries no folder of its own.
    if (folder == StoragePath::Instance()->path(false)) {
        m_explicitFolderChosen = false;
        m_explicitFolder.clear();
    }
}

void WebParseWd::onSearchItemQualityDownloadBtnClicked()
{
    // The panel hides first, even when the download stops below.
    emit sHideWd();
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads_browse"));
    const QString ownFolder = m_explicitFolderChosen ? m_explicitFolder : QString();
    const QString checkedFolder =
        ownFolder.trimmed().isEmpty() ? StoragePath::Instance()->path(false) : ownFolder.trimmed();
    // The dialog shows only when none is open, space is short and it wasn't turned off; accepting
    // opens settings and drops the download, rejecting continues.
    if (!DiskFullDialog::m_bOpened && !DiskFullDialog::hasFreeSpace(checkedFolder)
        && !Config::Instance()->getDiskFullNeverShow()) {
        DiskFullDialog dialog(nullptr);
        if (DialogRunner::exec(&dialog) == QDialog::Accepted) {
            Pages::Instance()->openSettingDialog();
            return;
        }
    }
    // With no option checked nothing is downloaded.
    if (!checkedOption()) {
        return;
    }
    const SearchOptionBuilder::Choice choice =
        SearchOptionBuilder::choice(m_optionGroup, m_subtitlesCombo, m_audioTrackCom);
    GAnalytics::instance()->sendEvent(
        choice.trackUrl.isEmpty() ? QStringLiteral("dl_original_audio") : QStringLiteral("dl_other_audio"));
    // The same quality rule as the result row's: "1080p60" is 1080, not 0.
    const int quality = SearchListItemWd::qualityNumber(choice.quality, choice.optionType);
    // A URL-less mp3 option goes through quickDownload as a one-entry batch instead of a request.
    if (choice.url.isEmpty() && choice.format == QLatin1String("mp3")) {
        quickDownload(1, quality);
        return;
    }
    SearchListItemWd::ResultInfo page;
    page.title = m_title;
    page.duration = m_duration;
    page.url = m_url;
    page.thumbnail = m_thumbnailUrl;
    page.meta = m_meta;
    QJsonObject request = SearchListItemWd::downloadRequest(page, choice, ownFolder);
    // The panel's request carries no list head and no size.
    request.remove(QStringLiteral("playlistTitle"));
    request.remove(QStringLiteral("searchType"));
    request.insert(QStringLiteral("totalSize"), 0);
    qCDebug(lcAppSearch) << "[downloadInfo] ext" << choice.format << "from" << QUrl(choice.url).host();
    // The chosen track and subtitle become the defaults for the next panel or result row.
    Config::Instance()->setSearchAudioTrackLanguage(choice.trackCode);
    Config::Instance()->setSearchSubtitleLanguage(choice.subtitleCode);
    DataManage::Instance()->download(request, false);
}

void WebParseWd::quickDownload(int type, int quality)
{
    // type isn't read; the entry is always music in mp3.
    Q_UNUSED(type)
    QJsonObject entry{
        {QStringLiteral("checkedTitle"), m_title},
        {QStringLiteral("checkedUrl"), m_url},
        {QStringLiteral("checkedQuality"), QString::number(quality)},
        {QStringLiteral("checkedType"), QStringLiteral("music")},
        {QStringLiteral("checkedExt"), QStringLiteral("mp3")},
        {QStringLiteral("needChangeLocation"), m_explicitFolderChosen},
        {QStringLiteral("checkedLocation"), m_explicitFolder},
        {QStringLiteral("checkedNeedSubtitles"), false},
        {QStringLiteral("checkedFavicon"), SearchListItemWd::faviconUrl(m_url)},
        {QStringLiteral("checkedDuration"), m_duration},
        // The batch download reads the duration under this key.
        {QStringLiteral("duration"), SearchListItemWd::formatTime(m_duration)},
        {QStringLiteral("checkedThumbnail"), m_thumbnailUrl},
    };
    Config *config = Config::Instance();
    // Subtitles are added only when the settings ask for them, in the settings' language, not the
    // panel's dropdown.
    if (config->isSettingsDownloadSubtitles()) {
        entry.insert(QStringLiteral("subtitleLanguage"), config->getSettingSubtitleLanguage());
    }
    // The entry goes as a one-item array under "url".
    DataManage::Instance()->batchDownload(QJsonObject{{QStringLiteral("url"), QJsonArray{entry}}}, true);
}
