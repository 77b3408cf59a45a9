// The title bar's option menu and the interface languages.

#include "config/AppColor.h"
#include "config/AppUrl.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "mainwindow/MainTitleWd.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/OptionLangStyle.h"
#include "services/GAnalytics.h"
#include "upgrade/UpgradeChecking.h"
#include "web/CefBridge.h"
#include "widgets/Pages.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

// Holds the thirteen interface languages in menu order, built once on the first call. A code is
// what applyMenuLanguage matches and onUseLang receives, and its analytics value goes out with the
// language event. The "sv" and "nl" entries have a null menuText, so they get no menu item, but
// onMenuLangSv and onMenuLangNe can still apply them.
const QVector<MainTitleWd::MenuLanguage> &MainTitleWd::menuLanguages()
{
    // Menu texts are each language's own name and are not translated.
    static const QVector<MenuLanguage> languages = {
        {"en", "English", "English"},
        {"it", "Italiano", "Italian"},
        {"de", "Deutsch", "German"},
        {"fr", "Français", "French"},
        {"pt", "Português", "Portuguese"},
        {"pl", "Polski", "Polish"},
        {"es", "Español", "Spanish"},
        {"ja", "日本語", "Japanese"},
        {"ko", "한국어", "Korean"},
        {"zh-cn", "中文简体", "Chinese_CN"},
        {"zh-tw", "中文繁體", "Chinese_TC"},
        {"sv", nullptr, "Swedish"},
        {"nl", nullptr, "Dutch"},
    };
    return languages;
}

void MainTitleWd::onOptBtnClicked()
{
    qCDebug(lcMainWindow) << "opt btn clicked";
    QString current = StoragePath::lan(QString());
    // An empty result is read as English, so the English entry carries the check icon.
    if (current.isEmpty()) {
        current = QStringLiteral("en");
    }
    // Each click builds the menu afresh; the previous one, with its submenu, style and actions, goes.
    if (m_pOptionMenu) {
        // Hiding takes an open menu off the screen at once, while the deletion waits for the event
        // loop. m_pOptionMenu is a QPointer and is reassigned just below.
        m_pOptionMenu->hide();
        m_pOptionMenu->deleteLater();
    }
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("option_menu"));
    m_pOptionMenu = menu;

    // The submenu is parented to the option menu, so deleting the option menu deletes the submenu
    // too.
    auto *languages = new QMenu(tr("Language"), menu);
    languages->setObjectName(QStringLiteral("option_menu_lang"));
    languages->setIcon(QIcon(QStringLiteral(":/image/opt_lang@2x.png")));
    auto *style = new OptionLangStyle;
    // QWidget::setStyle does not take ownership of the style. Parenting it to the submenu makes it
    // live exactly as long as the submenu that uses it.
    style->setParent(languages);
    languages->setStyle(style);
    // The rules are appended to the submenu's existing style sheet. %1 and %2 are the checked
    // item's background and hover background from AppColor, and %3 is its text colour.
    languages->setStyleSheet(languages->styleSheet()
        + QStringLiteral("QMenu#option_menu_lang::item:checked { height: 33px; background: %1; font-size: 14px; "
                         "font-family: 'Open Sans'; font-weight: 400; color: %3; }"
                         "QMenu#option_menu_lang::item:checked:hover { background: %2; }")
              .arg(AppColor::Instance()->menuHelpTranslate(),
                  AppColor::Instance()->menuHelpTranslateHover(),
                  QStringLiteral("rgba(28, 141, 252, 1)")));
    const QVector<MenuLanguage> &table = menuLanguages();
    // Visible entries are counted first so that separators go only between items. With eleven
    // visible languages, added runs from 1 to 11 and a separator follows each of the first ten.
    int entries = 0;
    for (const MenuLanguage &language : table) {
        entries += language.menuText ? 1 : 0;
    }
    int added = 0;
    for (const MenuLanguage &language : table) {
        if (!language.menuText) {
            continue;
        }
        // The actions are parented to the top option menu rather than the submenu, so they are
        // freed together with it.
        auto *action = new QAction(QString::fromUtf8(language.menuText), menu);
        action->setData(QString::fromLatin1(language.code));
        if (current == QLatin1String(language.code)) {
            action->setIcon(QIcon(QStringLiteral(":/image/opt_lang_checked@2x.png")));
        }
        const char *code = language.code;
        // The lambda captures a pointer into the static table's string literal, which stays valid
        // after this function returns.
        connect(action, &QAction::triggered, this, [this, code] { applyMenuLanguage(code); });
        languages->addAction(action);
        if (++added < entries) {
            languages->addSeparator();
        }
    }

    auto *settings = new QAction(QIcon(QStringLiteral(":/image/opt_settings@2x.png")), tr("Settings"), menu);
    auto *help = new QAction(QIcon(QStringLiteral(":/image/opt_help@2x.png")), tr("Help Center"), menu);
    auto *update = new QAction(QIcon(QStringLiteral(":/image/opt_update@2x.png")), tr("Check for Updates"), menu);
    const QString aboutText = AppUrl::Instance()->useOemSitePage() ? tr("About %1").arg(QString()) : tr("About");
    auto *about = new QAction(QIcon(QStringLiteral(":/image/opt_about@2x.png")), aboutText, menu);
    settings->setObjectName(QStringLiteral("option_settings"));
    help->setObjectName(QStringLiteral("option_help"));
    update->setObjectName(QStringLiteral("option_update"));
    about->setObjectName(QStringLiteral("option_about"));
    connect(settings, &QAction::triggered, this, &MainTitleWd::onOpenSettingPage);
    connect(help, &QAction::triggered, this, &MainTitleWd::onOpenHelpCenter);
    connect(update, &QAction::triggered, this, &MainTitleWd::onOptCheckUpdate);
    connect(about, &QAction::triggered, this, &MainTitleWd::onOptAbout);

    menu->addMenu(languages);
    menu->addSeparator();
    menu->addAction(settings);
    menu->addSeparator();
    menu->addAction(help);
    menu->addSeparator();
    menu->addAction(update);
    menu->addSeparator();
    menu->addAction(about);

    const QRect button = m_optBtn->geometry();
    // The menu opens 140 px left of the option button's left edge and 30 px below its bottom, with
    // the point mapped through m_userWd.
    menu->popup(m_userWd->mapToGlobal(QPoint(button.x() - 140, button.bottom() + 30)));
}

void MainTitleWd::applyMenuLanguage(const char *code)
{
    // A code not in the table does nothing. A match applies the language and then sends the
    // table's analytics value; for example, "pt" sends "Portuguese".
    for (const MenuLanguage &language : menuLanguages()) {
        if (qstrcmp(language.code, code) == 0) {
            onUseLang(QString::fromLatin1(code));
            GAnalytics::instance()->sendEvent(QStringLiteral("User"),
                QStringLiteral("set_language"),
                QStringLiteral("language_id"),
                QString::fromLatin1(language.analyticsValue));
            return;
        }
    }
}

void MainTitleWd::onUseLang(QString code)
{
    // An empty request means English, which is then checked like any other code.
    if (code.isEmpty()) {
        code = QStringLiteral("en");
    }
    // Only the languages the application ships are saved and applied; anything else would otherwise fall back to
    // English without being asked for.
    code = StoragePath::lan(code);
    // An empty answer from StoragePath::lan means the code was refused, so nothing is changed and
    // no event is sent.
    if (code.isEmpty()) {
        qCWarning(lcMainWindow) << "interface language refused";
        return;
    }
    // The link translator changes first, then the browser side if a bridge instance exists. The
    // language event is sent even when there is no bridge.
    LinkTranslatorManage::Instance()->changeLanguage(code);
    if (CefBridge *bridge = CefBridge::Instance()) {
        bridge->changeLanguage(code);
    }
    CefBridge::collectGaEvent(GA_LANGUAGE, code);
}

// Each of these slots sends a fixed code through applyMenuLanguage, so direct calls send the same
// analytics as the menu. Note that onMenuLangPr maps to "pt" and onMenuLangPo to "pl".
void MainTitleWd::onMenuLangEng()
{
    applyMenuLanguage("en");
}

void MainTitleWd::onMenuLangIt()
{
    applyMenuLanguage("it");
}

void MainTitleWd::onMenuLangDe()
{
    applyMenuLanguage("de");
}

void MainTitleWd::onMenuLangFr()
{
    applyMenuLanguage("fr");
}

void MainTitleWd::onMenuLangPr()
{
    applyMenuLanguage("pt");
}

void MainTitleWd::onMenuLangPo()
{
    applyMenuLanguage("pl");
}

void MainTitleWd::onMenuLangEs()
{
    applyMenuLanguage("es");
}

void MainTitleWd::onMenuLangJp()
{
    applyMenuLanguage("ja");
}

void MainTitleWd::onMenuLangKorean()
{
    applyMenuLanguage("ko");
}

void MainTitleWd::onMenuLangSimplifiedChina()
{
    applyMenuLanguage("zh-cn");
}

void MainTitleWd::onMenuLangTraditionalChina()
{
    applyMenuLanguage("zh-tw");
}

void MainTitleWd::onMenuLangSv()
{
    applyMenuLanguage("sv");
}

void MainTitleWd::onMenuLangNe()
{
    applyMenuLanguage("nl");
}

void MainTitleWd::onOpenSettingPage()
{
    // This only emits the signal; the main window connects it to the middle area's settings page.
    emit sShowSettingPage();
}

void MainTitleWd::onOpenHelpCenter()
{
    Pages::Instance()->gotoHelp();
}

void MainTitleWd::onOptCheckUpdate()
{
    // This is the same call the menu bar's Check For Updates makes through
    // MainWindow::onShowUpgradeChecking.
    UpgradeChecking::checkForUpdates(this);
}

void MainTitleWd::onOptAbout()
{
    Pages::Instance()->openAboutDialog();
}
