#pragma once

// The 48-pixel title bar of the main window: logo, name and version; the search box; the paste button with its
// badge and the clipboard watcher behind it; the Login or account button; the option button with its menu and
// the interface languages. It never navigates itself: it emits signals that the main window and the middle area
// act on. GUI thread only.
//
// The clipboard is read only when the main window's timer asks (timeOut), when the paste button is pressed, and
// after a paste dialog closes; its text is never logged.

#include "config/LanguageNotify.h"

#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class FocusLineEdit;
class IconRedPointButton;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class UcNormal;

class MainTitleWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainTitleWd)

public:
    // One interface language of the option menu (or, without a menu text, only reachable by code).
    struct MenuLanguage {
        const char *code;
        const char *menuText; // null: no menu entry
        const char *analyticsValue;
    };
    static const QVector<MenuLanguage> &menuLanguages();

    explicit MainTitleWd(QWidget *parent);
    ~MainTitleWd() override;

    void onLanguageChangedNotify() override;

    void setVersion(const QString &text);
    FocusLineEdit *searchEditWd() const { return m_searchEdit; }
    QMenu *optionMenu() const { return m_pOptionMenu; }
    QString pastedUrls() const { return m_pastedUrls; }
    bool isSearchExpanded() const { return m_searchExpanded; }
    // The bar shows its own minimise, maximise (or restore) and close buttons.
    bool hasOwnWindowButtons() const { return m_ownWindowButtons; }

    // The normalised link list of a text: its links without repeats, in text order, each followed by "\n".
    static QString normalizedLinks(const QString &text);

signals:
    void searchKeyword(const QString &keyword);
    void showAssociate(bool show);
    void sLoginBtnClicked();
    void sShowSettingPage();
    // Links pasted into the paste dialog were handed over for download.
    void sPasteLinksStarted();
    void sChangePwd();
    // Declared for the main window's connections; the title bar has no control that emits them.
    void sUserBtnClicked();
    void prePageClicked();
    void backPageCkciked();
    void sKillSearchText(const QString &text);

public slots:
    // Clipboard watcher and paste button.
    void timeOut();
    void saveClipboardTextToPastedUrl();
    void onPasteAndQuery();
    void onReadClipboard();

    // Search box.
    void onSearchEditFocused();
    void onSearchEditUnfocused();
    void onSearchKeyword(const QString &text);
    void onSearchEditReturnPressed();
    void onClearSearchEdit();
    void setSearchText(const QString &text);
    void onOtherSearchTextChanged(const QString &text);
    void onSearchPlaylistUrl(const QString &url);
    void focusSearchEditWd(bool focused);

    // Account area.
    void onUserInfoUpdate(int type);
    void onUserBtnClicked();
    void onHelpClicked();

    // Option menu and languages.
    void onOptBtnClicked();
    void onUseLang(QString code);
    void onMenuLangEng();
    void onMenuLangIt();
    void onMenuLangDe();
    void onMenuLangFr();
    void onMenuLangPr();
    void onMenuLangPo();
    void onMenuLangEs();
    void onMenuLangJp();
    void onMenuLangKorean();
    void onMenuLangSimplifiedChina();
    void onMenuLangTraditionalChina();
    void onMenuLangSv();
    void onMenuLangNe();
    void onOpenSettingPage();
    void onOpenHelpCenter();
    void onOptCheckUpdate();
    void onOptAbout();

    // The bar has no page-history buttons. Its window buttons show only where the desktop draws none for a
    // frameless window (hasOwnWindowButtons); the maximise and restore buttons follow the window's state.
    void onShowCurrentPageHistory(int pageId, bool show);
    void onPageActionChanged(int page, int pageAction);
    void onPreBtnEnable(bool enable);
    void onBackBtnEnable(bool enable);
    void onMinBtnClicked();
    void onMaxBtnClicked();
    void onResBtnClicked();
    void onCloseBtnClicked();
    void onWindowShowState(bool showmax);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void buildForm();
    void buildLogoBlock(QWidget *strip, QHBoxLayout *row);
    void buildSearchEdit(QWidget *strip, QHBoxLayout *row);
    void buildPasteButton(QWidget *strip, QHBoxLayout *row);
    void buildAccountAndHelp(QWidget *strip, QHBoxLayout *row);
    void buildWindowButtons(QWidget *strip, QHBoxLayout *row);
    void initSkin();
    void readClipboardIfChanged();
    void applyMenuLanguage(const char *code);

    QWidget *m_pParent;
    QTimer *m_pClipboardTimer;
    QString m_loginText;
    QPointer<QMenu> m_pOptionMenu;
    QString m_pastedUrls;
    // The clipboard's text and its normalised links as last read; read again once the clipboard reports a change.
    QString m_clipboardText;
    QString m_clipboardLinks;
    bool m_clipboardChanged = true;
    bool m_searchExpanded = false;
    bool m_ownWindowButtons = false;
    // The window's place before the maximise button was pressed, given back by the restore button.
    QRect m_normalGeometry;
    // A left press on the bar's free space, and whether it has become a move of the window.
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressPoint;
    QPoint m_dragOffset;

    QLabel *m_logo = nullptr;
    QLabel *m_appTitle = nullptr;
    QLabel *m_appVersion = nullptr;
    FocusLineEdit *m_searchEdit = nullptr;
    QPushButton *m_clearBtn = nullptr;
    QPushButton *m_enterBtn = nullptr;
    QWidget *m_pasteWidget = nullptr;
    IconRedPointButton *m_pasteBtn = nullptr;
    QWidget *m_userWd = nullptr;
    QPushButton *m_loginBtn = nullptr;
    QPushButton *m_userBtn = nullptr;
    QWidget *m_helpWd = nullptr;
    QPushButton *m_questionBtn = nullptr;
    QWidget *m_sysWd = nullptr;
    QPushButton *m_optBtn = nullptr;
    QPushButton *m_minBtn = nullptr;
    QPushButton *m_resBtn = nullptr;
    QPushButton *m_maxBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
};
