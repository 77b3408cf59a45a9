/*
 * Builds and runs the main window's title bar: logo with name and version, a search box, a paste
 * button, login or account, help, a menu button and the window buttons. The constructor builds the
 * form left to right through the build helpers. It then skins the window buttons, wires the
 * buttons and search box to slots or re-emitted signals, and polls the clipboard every two
 * seconds. Where the desktop draws no buttons for a frameless window, the bar shows its own. It
 * also becomes the window's drag handle and double-click-to-maximise area, using press and drag
 * flags and a saved normal geometry.
 */
#include "mainwindow/MainTitleWd.h"

#include "account/User.h"
#include "accountui/UcNormal.h"
#include "common/TextFormat.h"
#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "config/EditionSettings.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "system/WindowButtons.h"
#include "web/CefBridge.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/IconRedPointButton.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace
{
// Translates under the TitleWd context, matching the QT_TRANSLATE_NOOP markers used with it below.
QString formText(const char *text)
{
    return QCoreApplication::translate("TitleWd", text);
}

// The text is HTML-escaped first, so a < or & in a translation shows as written instead of being
// read as markup.
QString richTooltip(const QString &text)
{
    return QStringLiteral("<html><head/><body><p><span style=\" font-family:'Open Sans','Arial'; font-size:8pt; "
                          "color:#333333;\">%1</span></p></body></html>")
        .arg(text.toHtmlEscaped());
}

// A picture name for a style sheet: there "@" would start an at-rule unless escaped.
QString sheetUrl(const char *name, const QString &key)
{
    // Fills %1 with the key, then turns each '@' into '\@', so an '@2x' file name survives the
    // style sheet parser.
    return QString::fromLatin1(name).arg(key).replace(QLatin1Char('@'), QLatin1String("\\@"));
}

QSpacerItem *fixedSpacer(int width)
{
    // The gap keeps its width exactly; vertically it asks for 20 px and may grow to the row's
    // height.
    return new QSpacerItem(width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}
} // namespace

MainTitleWd::MainTitleWd(QWidget *parent)
    : QWidget(parent)
    , m_pParent(parent)
    , m_pClipboardTimer(new QTimer)
{
    // Runs first, because every later step touches widgets made here.
    buildForm();
    setMouseTracking(true);

    // All four start hidden, and only minimise, maximise and close are shown when the bar owns the
    // window buttons. Restore appears later through onWindowShowState.
    for (QPushButton *button : {m_minBtn, m_resBtn, m_maxBtn, m_closeBtn}) {
        button->hide();
    }
    // Where the desktop draws no buttons for a frameless window, the bar's own are the only way to minimise,
    // maximise or close it with the mouse; the restore button replaces the maximise button while maximised.
    m_ownWindowButtons = !platformDrawsFramelessWindowButtons();
    if (m_ownWindowButtons) {
        m_minBtn->show();
        m_maxBtn->show();
        m_closeBtn->show();
    }
    initSkin();
    setCursor(Qt::ArrowCursor);
    // Sets the first login or account button visibility from the current user; the argument is
    // ignored.
    onUserInfoUpdate(0);
    // Only sets a flag; nothing is read from the clipboard in this handler.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { m_clipboardChanged = true; });
    // Links copied before the application started are not offered.
    saveClipboardTextToPastedUrl();
    m_searchEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // One picture for every state, so the paste icon stays the same on hover, press and when
    // disabled.
    const QPixmap pasteIcon(QStringLiteral(":/image/nav_paste.png"));
    m_pasteBtn->setNormalIcon(pasteIcon);
    m_pasteBtn->setHoverIcon(pasteIcon);
    m_pasteBtn->setClickedIcon(pasteIcon);
    m_pasteBtn->setDisableIcon(pasteIcon);

    m_appTitle->setText(AppInfo::Instance()->appName());
    m_appVersion->setText(AppInfo::Instance()->appVersion());
    connect(m_pClipboardTimer, &QTimer::timeout, this, &MainTitleWd::onReadClipboard);
    m_pClipboardTimer->start(2000);

    if (AppInfo::Instance()->hideUser()) {
        m_loginBtn->hide();
    }

    connect(m_pasteBtn, &QPushButton::clicked, this, &MainTitleWd::onPasteAndQuery);
    connect(m_optBtn, &QPushButton::clicked, this, &MainTitleWd::onOptBtnClicked);
    connect(m_enterBtn, &QPushButton::clicked, this, &MainTitleWd::onSearchEditReturnPressed);
    // The enter button and the Return key run the same search slot.
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &MainTitleWd::onSearchEditReturnPressed);
    connect(m_clearBtn, &QPushButton::clicked, this, &MainTitleWd::onClearSearchEdit);
    // textEdited fires only for user typing, not for setText, so filling the box from code starts
    // no keyword search.
    connect(m_searchEdit, &QLineEdit::textEdited, this, &MainTitleWd::onSearchKeyword);
    // Both focus and a click run the focus slot, so clicking a box that already has focus still
    // reaches it.
    connect(m_searchEdit, &FocusLineEdit::sFocus, this, &MainTitleWd::onSearchEditFocused);
    connect(m_searchEdit, &FocusLineEdit::clicked, this, &MainTitleWd::onSearchEditFocused);
    connect(m_searchEdit, &FocusLineEdit::sUnfocus, this, &MainTitleWd::onSearchEditUnfocused);
    connect(m_loginBtn, &QPushButton::clicked, this, &MainTitleWd::sLoginBtnClicked);
    connect(m_userBtn, &QPushButton::clicked, this, &MainTitleWd::onUserBtnClicked);
    connect(m_questionBtn, &QPushButton::clicked, this, &MainTitleWd::onHelpClicked);
    connect(m_minBtn, &QPushButton::clicked, this, &MainTitleWd::onMinBtnClicked);
    connect(m_maxBtn, &QPushButton::clicked, this, &MainTitleWd::onMaxBtnClicked);
    connect(m_resBtn, &QPushButton::clicked, this, &MainTitleWd::onResBtnClicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &MainTitleWd::onCloseBtnClicked);
    connect(User::Instance(), &User::sUserInfoUpdate, this, &MainTitleWd::onUserInfoUpdate);
    if (CefBridge *bridge = CefBridge::Instance()) {
        connect(bridge, &CefBridge::sShowCurrentPageHistory, this, &MainTitleWd::onShowCurrentPageHistory);
        connect(bridge, &CefBridge::pageActionChanged, this, &MainTitleWd::onPageActionChanged);
    }
    m_clearBtn->hide();
    // Run once here so every text and tooltip is set before any language change arrives.
    onLanguageChangedNotify();
    // Appended to the widget's existing sheet instead of replacing it. Normal and hover share one
    // background, and the text colour comes from AppColor.
    m_pasteWidget->setStyleSheet(m_pasteWidget->styleSheet()
        + QStringLiteral("QPushButton#title_pasteBtn { background: %1; color: %3;font-size:14px;font-weight:460;;}"
                         "QPushButton#title_pasteBtn:hover { background: %2; }")
              .arg(QStringLiteral("rgba(83, 170, 255, 1)"),
                  QStringLiteral("rgba(83, 170, 255, 1)"),
                  AppColor::Instance()->navPasteButtonText()));
    // The help block is built and laid out but kept hidden.
    m_helpWd->hide();
}

MainTitleWd::~MainTitleWd()
{
    // Stopped before the deferred deletion, so no further timeout fires while the deletion is
    // pending.
    m_pClipboardTimer->stop();
    m_pClipboardTimer->deleteLater();
    if (m_pOptionMenu) {
        delete m_pOptionMenu;
    }
}

void MainTitleWd::buildForm()
{
    // The bar is fixed at 48 px tall and is at least 1024 px wide.
    setMinimumSize(1024, 48);
    setFixedHeight(48);
    setFocusPolicy(Qt::StrongFocus);
    auto *barLayout = new QHBoxLayout(this);
    barLayout->setObjectName(QStringLiteral("horizontalLayout_8"));
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 0, 0);

    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("widget_3"));
    strip->setMinimumSize(1024, 48);
    strip->setMaximumHeight(48);
    strip->setMouseTracking(true);
    // Without WA_StyledBackground a plain QWidget would not draw the style sheet's bottom border.
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("QWidget#widget_3{\nborder-bottom: 1px solid #EFEFEF;}"));
    barLayout->addWidget(strip);
    auto *row = new QHBoxLayout(strip);
    row->setObjectName(QStringLiteral("horizontalLayout_4"));
    row->setSpacing(0);
    row->setContentsMargins(16, 0, 16, 0);

    // Each helper appends to the same row, so this call order is the left-to-right order on
    // screen.
    buildLogoBlock(strip, row);
    buildSearchEdit(strip, row);
    buildPasteButton(strip, row);
    buildAccountAndHelp(strip, row);
    buildWindowButtons(strip, row);
}

// The logo with the application's name and version, and the gap after it.
void MainTitleWd::buildLogoBlock(QWidget *strip, QHBoxLayout *row)
{
    auto *logoBlock = new QWidget(strip);
    logoBlock->setObjectName(QStringLiteral("widget_2"));
    logoBlock->setMinimumSize(120, 34);
    logoBlock->setMaximumSize(130, 34);
    auto *logoRow = new QHBoxLayout(logoBlock);
    logoRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    logoRow->setSpacing(8);
    logoRow->setContentsMargins(0, 0, 0, 0);
    auto *appLogo = new QWidget(logoBlock);
    appLogo->setObjectName(QStringLiteral("appLogo"));
    appLogo->setFixedSize(34, 34);
    auto *logoColumn = new QVBoxLayout(appLogo);
    logoColumn->setContentsMargins(0, 0, 0, 0);
    m_logo = new QLabel(appLogo);
    m_logo->setObjectName(QStringLiteral("label_logo"));
    m_logo->setFixedSize(32, 32);
    m_logo->setScaledContents(true);
    // The logo picture is picked by the edition key.
    m_logo->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/title_logo.png").arg(EditionSettings::productKey())));
    logoColumn->addWidget(m_logo);
    logoRow->addWidget(appLogo);
    auto *names = new QWidget(logoBlock);
    names->setObjectName(QStringLiteral("widget"));
    names->setMaximumHeight(34);
    auto *nameColumn = new QVBoxLayout(names);
    nameColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(0);
    m_appTitle = new QLabel(names);
    m_appTitle->setObjectName(QStringLiteral("appTitle"));
    m_appTitle->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 460; color: #101417;"));
    m_appVersion = new QLabel(names);
    m_appVersion->setObjectName(QStringLiteral("appVersion"));
    m_appVersion->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 400; color: #9C9C9C;"));
    nameColumn->addWidget(m_appTitle);
    nameColumn->addWidget(m_appVersion);
    logoRow->addWidget(names);
    row->addWidget(logoBlock);
    // The short-video edition shows a larger logo, closer to the left edge.
    if (AppInfo::Instance()->appName() == QLatin1String("Pimbly")) {
        // In this edition the logo grows from 32 to 44 px and the left margin drops from 16 to 6
        // px. The gap after the logo becomes 44 px instead of 38.
        logoBlock->setMinimumHeight(44);
        logoBlock->setMaximumHeight(44);
        appLogo->setFixedSize(44, 44);
        m_logo->setFixedSize(44, 44);
        row->setContentsMargins(6, 0, 16, 0);
        logoRow->setSpacing(4);
        row->addItem(new QSpacerItem(44, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));
    } else {
        row->addItem(fixedSpacer(38));
    }
}

// The search box with its clear and enter buttons inside it.
void MainTitleWd::buildSearchEdit(QWidget *strip, QHBoxLayout *row)
{
    m_searchEdit = new FocusLineEdit(strip);
    m_searchEdit->setObjectName(QStringLiteral("title_searchedit"));
    m_searchEdit->setFixedSize(240, 28);
    // The 50 px right padding keeps typed text from running under the clear and enter buttons laid
    // over the box.
    m_searchEdit->setStyleSheet(QStringLiteral(
        "QLineEdit#title_searchedit { background: #F1F4F8; border: 0; border-radius: 14px; padding: 0 50px 0 12px; "
        "color: #101417; font-size: 12px; font-weight: 400; }"));
    // A layout set on the line edit itself puts the buttons inside the box; the expanding spacer
    // pushes them to its right end.
    auto *editRow = new QHBoxLayout(m_searchEdit);
    editRow->setObjectName(QStringLiteral("horizontalLayout_9"));
    editRow->setContentsMargins(0, 0, 12, 0);
    editRow->setSpacing(0);
    editRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_clearBtn = new QPushButton(m_searchEdit);
    m_clearBtn->setObjectName(QStringLiteral("title_clearbtn"));
    m_clearBtn->setFixedSize(16, 16);
    m_clearBtn->setIcon(QIcon(QStringLiteral(":/image/title_tool/nav_search_delete@2x.png")));
    m_clearBtn->setIconSize(QSize(16, 16));
    m_clearBtn->setCursor(Qt::PointingHandCursor);
    editRow->addWidget(m_clearBtn);
    editRow->addItem(fixedSpacer(8));
    m_enterBtn = new QPushButton(m_searchEdit);
    m_enterBtn->setObjectName(QStringLiteral("title_enterbtn"));
    m_enterBtn->setFixedSize(16, 16);
    m_enterBtn->setIcon(QIcon(QStringLiteral(":/image/title_tool/nav_search@2x.png")));
    m_enterBtn->setIconSize(QSize(16, 16));
    m_enterBtn->setCursor(Qt::PointingHandCursor);
    editRow->addWidget(m_enterBtn);
    row->addWidget(m_searchEdit);
    row->addItem(fixedSpacer(16));
}

void MainTitleWd::buildPasteButton(QWidget *strip, QHBoxLayout *row)
{
    m_pasteWidget = new QWidget(strip);
    m_pasteWidget->setObjectName(QStringLiteral("title_pasteWidget"));
    auto *pasteRow = new QHBoxLayout(m_pasteWidget);
    pasteRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    pasteRow->setSpacing(16);
    pasteRow->setContentsMargins(0, 0, 0, 0);
    m_pasteBtn = new IconRedPointButton(m_pasteWidget);
    m_pasteBtn->setObjectName(QStringLiteral("title_pasteBtn"));
    m_pasteBtn->setMinimumSize(108, 30);
    m_pasteBtn->setMaximumHeight(30);
    m_pasteBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pasteBtn->setCursor(Qt::PointingHandCursor);
    m_pasteBtn->setFocusPolicy(Qt::StrongFocus);
    m_pasteBtn->setIconSize(QSize(16, 16));
    pasteRow->addWidget(m_pasteBtn);
    row->addWidget(m_pasteWidget);
    // This expanding spacer takes all spare width, pushing the account, help and window buttons to
    // the right edge.
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addItem(fixedSpacer(24));
}

// The login text or the account button, then the help button.
void MainTitleWd::buildAccountAndHelp(QWidget *strip, QHBoxLayout *row)
{
    m_userWd = new QWidget(strip);
    m_userWd->setObjectName(QStringLiteral("title_userwd"));
    m_userWd->setMouseTracking(true);
    auto *userRow = new QHBoxLayout(m_userWd);
    userRow->setObjectName(QStringLiteral("horizontalLayout"));
    userRow->setSpacing(0);
    userRow->setContentsMargins(0, 0, 0, 0);
    m_loginBtn = new QPushButton(m_userWd);
    m_loginBtn->setObjectName(QStringLiteral("title_login2btn"));
    m_loginBtn->setCursor(Qt::PointingHandCursor);
    m_loginBtn->setStyleSheet(QStringLiteral("QPushButton#title_login2btn { border: 0; background: transparent; color: "
                                             "#999999; font-size: 14px; font-weight: 460; line-height: 16px; }"));
    userRow->addWidget(m_loginBtn);
    m_userBtn = new QPushButton(m_userWd);
    m_userBtn->setObjectName(QStringLiteral("title_userbtn"));
    m_userBtn->setFixedSize(28, 28);
    m_userBtn->setCursor(Qt::PointingHandCursor);
    m_userBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_userBtn->setIcon(QIcon(QStringLiteral(":/image/uc_normal@2x.png")));
    m_userBtn->setIconSize(QSize(28, 28));
    userRow->addWidget(m_userBtn);
    row->addWidget(m_userWd);

    m_helpWd = new QWidget(strip);
    m_helpWd->setObjectName(QStringLiteral("widget_4"));
    // 40 px is the 16 px left margin plus the 24 px help button.
    m_helpWd->setFixedWidth(40);
    auto *helpRow = new QHBoxLayout(m_helpWd);
    helpRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    helpRow->setContentsMargins(16, 0, 0, 0);
    m_questionBtn = new QPushButton(m_helpWd);
    m_questionBtn->setObjectName(QStringLiteral("title_question_btn"));
    m_questionBtn->setFixedSize(24, 24);
    m_questionBtn->setCursor(Qt::PointingHandCursor);
    m_questionBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_questionBtn->setIcon(QIcon(QStringLiteral(":/image/opt_help@2x.png")));
    m_questionBtn->setIconSize(QSize(24, 24));
    helpRow->addWidget(m_questionBtn);
    row->addWidget(m_helpWd);
    row->addItem(fixedSpacer(16));
}

// The menu, minimise, restore, maximise and close buttons.
void MainTitleWd::buildWindowButtons(QWidget *strip, QHBoxLayout *row)
{
    m_sysWd = new QWidget(strip);
    m_sysWd->setObjectName(QStringLiteral("title_syswd"));
    m_sysWd->setMouseTracking(true);
    auto *sysRow = new QHBoxLayout(m_sysWd);
    sysRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    sysRow->setSpacing(10);
    sysRow->setContentsMargins(0, 0, 0, 0);
    // Every window button is 24 by 24 px with a pointer cursor and takes focus. Buttons are added
    // to the row in the order they are made.
    auto windowButton = [this, sysRow](const char *name) {
        auto *button = new QPushButton(m_sysWd);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(24, 24);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::StrongFocus);
        sysRow->addWidget(button);
        return button;
    };
    m_optBtn = windowButton("title_optbtn");
    // The menu button alone takes no keyboard focus.
    m_optBtn->setFocusPolicy(Qt::NoFocus);
    m_minBtn = windowButton("title_minbtn");
    // Restore sits between minimise and maximise; onWindowShowState shows only one of the two at a
    // time.
    m_resBtn = windowButton("title_resbtn");
    m_maxBtn = windowButton("title_maxbtn");
    m_closeBtn = windowButton("title_closebtn");
    row->addWidget(m_sysWd);
}

void MainTitleWd::initSkin()
{
    struct Skin {
        QPushButton *button;
        const char *normal;
        const char *hover;
        const char *pressed;
    };
    // Each path has %1 for the edition key, and the three pictures of a button go into one sheet.
    const Skin skins[] = {
        {m_optBtn,
            ":/image/title_tool/%1/nav_option@2x.png",
            ":/image/title_tool/%1/nav_option_hover@2x.png",
            ":/image/title_tool/%1/nav_option_hover_main@2x.png"},
        {m_minBtn,
            ":/image/title_tool/%1/nav_min@2x.png",
            ":/image/title_tool/%1/nav_min_hover@2x.png",
            ":/image/title_tool/%1/nav_min_hover_main@2x.png"},
        {m_resBtn,
            ":/image/title_tool/%1/nav_restore@2x.png",
            ":/image/title_tool/%1/nav_restore_hover@2x.png",
            ":/image/title_tool/%1/nav_restore_hover_main@2x.png"},
        {m_maxBtn,
            ":/image/title_tool/%1/nav_max@2x.png",
            ":/image/title_tool/%1/nav_max_hover@2x.png",
            ":/image/title_tool/%1/nav_max_hover_main@2x.png"},
        {m_closeBtn,
            ":/image/title_tool/%1/nav_close@2x.png",
            ":/image/title_tool/%1/nav_close_hover@2x.png",
            ":/image/title_tool/%1/nav_close_hover_main@2x.png"},
    };
    // The pictures lie in the edition's own folder.
    const QString key = EditionSettings::productKey();
    for (const Skin &skin : skins) {
        // The selector names the button's object name, so the rules apply to that button only and
        // not to any children.
        skin.button->setStyleSheet(QStringLiteral("QPushButton#%1 {border-radius:4px; background: transparent; image: "
                                                  "url(%2); } QPushButton#%1:hover {image: url(%3); } "
                                                  "QPushButton#%1:pressed {image: url(%4);}")
                                       .arg(skin.button->objectName(),
                                           sheetUrl(skin.normal, key),
                                           sheetUrl(skin.hover, key),
                                           sheetUrl(skin.pressed, key)));
    }
}

void MainTitleWd::onLanguageChangedNotify()
{
    m_searchEdit->setPlaceholderText(formText(QT_TRANSLATE_NOOP("TitleWd", "Search or Paste URL")));
    m_pasteBtn->setText(formText(QT_TRANSLATE_NOOP("TitleWd", "Paste URL")));
    m_userBtn->setToolTip(richTooltip(formText(QT_TRANSLATE_NOOP("TitleWd", "Account"))));
    m_questionBtn->setToolTip(richTooltip(formText(QT_TRANSLATE_NOOP("TitleWd", "Help"))));
    m_optBtn->setToolTip(richTooltip(formText(QT_TRANSLATE_NOOP("TitleWd", "Menu"))));
    // The window buttons show only pictures, so any text is cleared.
    for (QPushButton *button : {m_minBtn, m_resBtn, m_maxBtn, m_closeBtn}) {
        button->setText(QString());
    }
    m_loginText = tr("Login");
    // Falls back to the TitleWd translation of Login only when the tr result is empty.
    m_loginBtn->setText(m_loginText.isEmpty() ? formText(QT_TRANSLATE_NOOP("TitleWd", "Login"))
                                              : formText(m_loginText.toUtf8().constData()));
    m_pasteBtn->setToolTip(format_tooltip_text(tr("Paste URL")));
    m_minBtn->setToolTip(format_tooltip_text(tr("Minimize")));
    m_maxBtn->setToolTip(format_tooltip_text(tr("Maximize")));
    m_resBtn->setToolTip(format_tooltip_text(tr("Restore")));
    m_closeBtn->setToolTip(format_tooltip_text(tr("Close")));
}

void MainTitleWd::setVersion(const QString &text)
{
    m_appVersion->setText(text);
}

void MainTitleWd::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    if (AppInfo::Instance()->hideUser()) {
        m_loginBtn->hide();
        m_userBtn->hide();
    } else if (User::Instance()->m_memberType == 1) {
        m_loginBtn->hide();
        m_userBtn->show();
    } else {
        m_loginBtn->show();
        m_userBtn->hide();
    }
}

void MainTitleWd::onUserBtnClicked()
{
    // Parented to the title bar, so a popup still open is destroyed with the bar.
    auto *popup = new UcNormal(this);
    // Each click makes a new popup; a closed one goes.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    connect(popup, &UcNormal::sChangePwd, this, &MainTitleWd::sChangePwd);
    const QPoint p = m_userWd->mapToGlobal(m_userBtn->pos());
    // Placed 160 px left of the account button and 10 px below its bottom edge.
    popup->move(p.x() - 160, p.y() + m_userBtn->height() + 10);
    popup->show();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Measured against the primary screen's available width. Example: a right edge at 2000 on a
    // 1920 px work area gives overflow 80, so the popup moves 80 px left.
    const int overflow = popup->geometry().right() - (screen ? screen->availableGeometry().width() : 0);
    if (screen && overflow > 0) {
        popup->move(popup->x() - overflow, popup->y());
    }
}

void MainTitleWd::onHelpClicked()
{
}

void MainTitleWd::resizeEvent(QResizeEvent *event)
{
    // Re-applying a language re-translates every window; a resize does it only when the stored language is not
    // the one in use (it may have been changed from elsewhere), never on every step of a drag.
    const QString stored = StoragePath::getLang();
    const QString current = LinkTranslatorManage::Instance()->currentLanguage();
    // An empty value counts as English, so an empty stored language and 'en' in use compare equal
    // and nothing is re-applied.
    const QString storedCode = stored.isEmpty() ? QStringLiteral("en") : stored;
    const QString currentCode = current.isEmpty() ? QStringLiteral("en") : current;
    if (storedCode != currentCode) {
        // The stored value is passed as it is, even when empty.
        onUseLang(stored);
    }
    // An open option menu is closed on any resize.
    if (m_pOptionMenu && m_pOptionMenu->isVisible()) {
        m_pOptionMenu->hide();
    }
    QWidget::resizeEvent(event);
}

void MainTitleWd::onShowCurrentPageHistory(int pageId, bool show)
{
    Q_UNUSED(pageId)
    Q_UNUSED(show)
}

void MainTitleWd::onPageActionChanged(int page, int pageAction)
{
    Q_UNUSED(page)
    Q_UNUSED(pageAction)
}

void MainTitleWd::onPreBtnEnable(bool enable)
{
    Q_UNUSED(enable)
}

void MainTitleWd::onBackBtnEnable(bool enable)
{
    Q_UNUSED(enable)
}

void MainTitleWd::onMinBtnClicked()
{
    // Acts on the top-level window that holds the parent, not on the parent itself.
    m_pParent->window()->showMinimized();
}

void MainTitleWd::onMaxBtnClicked()
{
    QWidget *window = m_pParent->window();
    if (window->isMaximized()) {
        // Maximise on an already maximised window acts as restore.
        onResBtnClicked();
        return;
    }
    // Saved before maximising so restore can put the window back where it was.
    m_normalGeometry = window->geometry();
    window->showMaximized();
    // Without a window manager nothing resizes a maximised window: it takes the screen's work area itself.
    if (const QScreen *screen = window->screen()) {
        window->setGeometry(screen->availableGeometry());
    }
    // Swaps the maximise button for the restore button.
    onWindowShowState(true);
}

void MainTitleWd::onResBtnClicked()
{
    QWidget *window = m_pParent->window();
    window->showNormal();
    // Only a geometry saved by an earlier maximise is re-applied; before any maximise, showNormal
    // alone decides.
    if (m_normalGeometry.isValid()) {
        window->setGeometry(m_normalGeometry);
    }
    onWindowShowState(false);
}

void MainTitleWd::onCloseBtnClicked()
{
    // The window's close runs its close sequence: the questions, the tray, or quitting.
    m_pParent->window()->close();
}

void MainTitleWd::onWindowShowState(bool showmax)
{
    // When the desktop draws the buttons the bar's are never shown, so there is nothing to swap.
    if (!m_ownWindowButtons) {
        return;
    }
    m_resBtn->setVisible(showmax);
    m_maxBtn->setVisible(!showmax);
}

// ---- Moving the window by the bar ------------------------------------------------------------------------------

void MainTitleWd::mousePressEvent(QMouseEvent *event)
{
    // The window has no frame of its own; where the desktop does not draw one, the bar's free space is its handle.
    if (!m_ownWindowButtons || event->button() != Qt::LeftButton || m_pParent->window()->isMaximized()) {
        // Other buttons, a maximised window, or a desktop-drawn frame all get the default handling
        // and start no drag.
        QWidget::mousePressEvent(event);
        return;
    }
    // The press is only recorded here; moving waits until the pointer has travelled the drag
    // distance in mouseMoveEvent.
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = event->globalPos();
    // The pointer's offset from the window's top-left corner, so the same spot of the window stays
    // under the pointer while dragging.
    m_dragOffset = event->globalPos() - m_pParent->window()->pos();
}

void MainTitleWd::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    QWidget *window = m_pParent->window();
    if (!m_dragging) {
        // A press alone is not a move: a double click must still reach the bar.
        if ((event->globalPos() - m_pressPoint).manhattanLength() < QApplication::startDragDistance()) {
            return;
        }
        // The window manager moves the window where it can (and snaps it to edges); without one the bar does.
        QWindow *handle = window->windowHandle();
        // Once the system move starts, the window manager owns the drag, so the press is dropped
        // and later moves fall through to the default handler.
        if (handle && handle->startSystemMove()) {
            m_pressed = false;
            return;
        }
        // From now on the bar itself moves the window on every move event until release.
        m_dragging = true;
    }
    // Example: a press at (500,20) with the window at (400,0) gives offset (100,20). The pointer
    // at (700,300) then puts the window at (600,280).
    window->move(event->globalPos() - m_dragOffset);
}

void MainTitleWd::mouseReleaseEvent(QMouseEvent *event)
{
    // Ends both a pending press and a drag in progress.
    m_pressed = false;
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void MainTitleWd::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_ownWindowButtons && event->button() == Qt::LeftButton) {
        // Clears the press state so the second press of the double click starts no drag.
        // onMaxBtnClicked then toggles between maximised and restored.
        m_pressed = false;
        m_dragging = false;
        onMaxBtnClicked();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}
