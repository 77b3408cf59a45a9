/*
 * Builds the settings dialog: a title bar with a close button, over a navigation column and a
 * stack of four scrollable pages (download, general, notification, account). Each navigation
 * button's toggled signal switches the stack to its page. The buttons are auto-exclusive, so
 * checking one unchecks the last. When no one is signed in the account button is hidden, and the
 * column's buttons are placed by hand so the rest close up. Closing, by the close button or
 * onConfirmClicked, saves the download and general pages; the notification page writes its own
 * changes as they happen.
 */
#include "setting/SettingDialog.h"

#include "account/User.h"
#include "setting/DownloadSetting.h"
#include "setting/GeneralSetting.h"
#include "setting/NotificationSttting.h"
#include "setting/SettingAccountPage.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// The translation context of this window's texts.
class settingFrame
{
    // tr() texts in this file use the context "settingFrame".
    Q_DECLARE_TR_FUNCTIONS(settingFrame)
};
} // namespace

namespace
{
// The frame's fixed size and the navigation buttons' size; the menu column is exactly one button
// wide.
const int kFrameWidth = 660;
const int kFrameHeight = 490;
const int kNavWidth = 172;
const int kNavHeight = 30;
} // namespace

SettingDialog::SettingDialog(QWidget *parent)
    : BaseDialog(parent, true)
{
    setObjectName(QStringLiteral("SettingDialog"));
    setWindowTitle(settingFrame::tr("Settings"));
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(kFrameHeight);

    buildForm();
    useFrameSize();
    setBorderRadius(8);
    setMouseTracking(true);

    // Member type 1 counts as signed in, and type 0 hides the account button. Any other type
    // leaves the button visible, but layOutNavigation skips placing it.
    const bool loggedIn = User::Instance()->m_memberType == 1;
    if (User::Instance()->m_memberType == 0) {
        // Nobody to show: the button leaves the column at once, not after a visible blink.
        m_navAccount->hide();
        QTimer::singleShot(100, this, [this] { m_navAccount->hide(); });
    }

    m_stack->setCurrentWidget(m_stackGeneralPage);

    // The close button runs onCancelClicked, which saves before closing.
    connect(m_closeBtn, &QPushButton::clicked, this, &SettingDialog::onCancelClicked);
    connect(m_navGeneral, &QPushButton::toggled, this, &SettingDialog::onNavGeneralClicked);
    connect(m_navDownload, &QPushButton::toggled, this, &SettingDialog::onNavDownloadClicked);
    connect(m_navAccount, &QPushButton::toggled, this, &SettingDialog::onNavAccountClicked);
    connect(m_navNotification, &QPushButton::toggled, this, &SettingDialog::onNavNotificationClicked);

    // The layout step comes last because it reads the account button's hidden state set above.
    styleNavigation();
    layOutNavigation(loggedIn);
}

void SettingDialog::buildForm()
{
    QFrame *frame = m_pMainFrame;
    frame->setFixedSize(kFrameWidth, kFrameHeight);
    frame->setMouseTracking(true);
    frame->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *title = new QWidget(frame);
    title->setObjectName(QStringLiteral("title_wd"));
    title->setFixedHeight(40);
    title->setAttribute(Qt::WA_StyledBackground);
    title->setStyleSheet(QStringLiteral("QWidget#title_wd{\nborder-bottom: 1px solid #EFEFEF;\n}"));
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setSpacing(4);
    titleLayout->setContentsMargins(16, 0, 8, 0);
    auto *icon = new QLabel(title);
    icon->setObjectName(QStringLiteral("label_2"));
    icon->setFixedSize(24, 24);
    icon->setScaledContents(true);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/setting/setting.png")));
    auto *titleLabel = new QLabel(settingFrame::tr("Settings"), title);
    titleLabel->setObjectName(QStringLiteral("title_label"));
    titleLabel->setStyleSheet(QStringLiteral(
        "QLabel#title_label{font-size: 16px; font-weight:460; color: #101417; background: transparent; }"));
    m_closeBtn = new QPushButton(title);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(24, 24);
    m_closeBtn->setIconSize(QSize(24, 24));
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("image: url(:/image/setting/close.png);\nborder: 0;"));
    titleLayout->addWidget(icon);
    titleLayout->addWidget(titleLabel);
    titleLayout->addStretch(1);
    titleLayout->addWidget(m_closeBtn);
    layout->addWidget(title);

    auto *body = new QWidget(frame);
    body->setObjectName(QStringLiteral("setting_wd"));
    body->setMinimumSize(100, 40);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);

    m_menu = new QWidget(body);
    m_menu->setObjectName(QStringLiteral("menuWd"));
    m_menu->setFixedWidth(kNavWidth);
    m_menu->setMouseTracking(true);
    m_menu->setAttribute(Qt::WA_StyledBackground);
    m_menu->setStyleSheet(
        QStringLiteral("QWidget#menuWd {\n    background-color: #F1F4F8;\nborder-bottom-left-radius: 8px;\n}\n\n"));
    auto *menuLayout = new QVBoxLayout(m_menu);
    m_navGeneral = navButton("settingsNavGeneralBtn", settingFrame::tr("General"));
    m_navDownload = navButton("settingsNavDownloadBtn", settingFrame::tr("Download"));
    m_navDownload->setChecked(true);
    m_navAccount = navButton("settingsNavAccountBtn", settingFrame::tr("Account"));
    m_navNotification = navButton("settingsNotificationBtn", settingFrame::tr("Notification"));
    for (QPushButton *button : {m_navGeneral, m_navDownload, m_navAccount, m_navNotification}) {
        menuLayout->addWidget(button);
    }
    menuLayout->addStretch(1);
    bodyLayout->addWidget(m_menu);

    m_stack = new QStackedWidget(body);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setStyleSheet(QStringLiteral("border-bottom-right-radius: 8px;"));
    // Pages start without a parent; scrollPage's setWidget and the stack's addWidget give them
    // one.
    m_downloadPage = new DownloadSetting;
    m_downloadPage->setObjectName(QStringLiteral("downloadPage"));
    m_stackDownloadPage = scrollPage("stackDownloadPage", "scrollArea", m_downloadPage, QString());
    m_generalPage = new GeneralSetting;
    m_generalPage->setObjectName(QStringLiteral("generalPage"));
    m_stackGeneralPage = scrollPage(
        "stackGeneralPage", "scrollArea_2", m_generalPage, QStringLiteral("border: 0;\nbackground: #FAFAFA;"));
    m_notificationPage = new NotificationSttting;
    m_stackNotificationPage = scrollPage("stackNotificationPage",
        "scrollArea_5",
        m_notificationPage,
        QStringLiteral("border: 0;\nbackground-color: #ffffff;"));
    m_accountPage = new SettingAccountPage;
    m_stackAccountPage = scrollPage(
        "stackAccountPage", "scrollArea_3", m_accountPage, QStringLiteral("border: 0;\nbackground: #FAFAFA;"));
    // The stack order sets the indexes currentPage() returns: 0 download, 1 general, 2
    // notification, 3 account.
    for (QWidget *page : {m_stackDownloadPage, m_stackGeneralPage, m_stackNotificationPage, m_stackAccountPage}) {
        m_stack->addWidget(page);
    }
    bodyLayout->addWidget(m_stack, 1);
    layout->addWidget(body, 1);
}

QPushButton *SettingDialog::navButton(const char *name, const QString &text)
{
    auto *button = new QPushButton(text, m_menu);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    // Auto-exclusive among siblings: all four buttons share m_menu as parent, so at most one is
    // checked at a time.
    button->setAutoExclusive(true);
    button->setFixedSize(kNavWidth, kNavHeight);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QWidget *SettingDialog::scrollPage(
    const char *pageName, const char *areaName, QWidget *content, const QString &areaStyle)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(pageName));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea(page);
    area->setObjectName(QLatin1String(areaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With an empty style the area keeps its default look and only its vertical bar gets this
    // sheet; a given style goes on the whole area instead. Only the download page passes an empty
    // one.
    if (areaStyle.isEmpty()) {
        area->verticalScrollBar()->setStyleSheet(
            QStringLiteral("QScrollBar:vertical { width: 10px; background: #FFFFFF; border: 0; margin: 0; }"
                           "QScrollBar::handle:vertical { background: #D9D9D9; border-radius: 5px; min-height: 30px; }"
                           "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: 0; }"
                           "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: #FFFFFF; }"));
    } else {
        area->setStyleSheet(areaStyle);
    }
    area->setWidget(content);
    layout->addWidget(area);
    return page;
}

void SettingDialog::styleNavigation()
{
    // %1 fills the checked background, and %2 the hover background of an unchecked button.
    const QString style = QStringLiteral(
        "QPushButton:checked{ color: #FFFFFF; background-color: %1; }QPushButton:hover:!checked{color: #5c5c5c; "
        "background-color: %2;}QPushButton{margin: 0px; padding: 0px;font-size: 14px; font-weight:460;color: "
        "#5c5c5c; padding-left: 16px;  border: 0;  text-align: left;}")
                              .arg(QStringLiteral("rgba(83, 170, 255, 1)"), QStringLiteral("rgba(217, 236, 255, 1)"));
    for (QPushButton *button : {m_navGeneral, m_navDownload, m_navAccount, m_navNotification}) {
        button->setStyleSheet(style);
    }
}

void SettingDialog::layOutNavigation(bool loggedIn)
{
    // The column is placed by hand: its layout goes, the buttons stay.
    if (QLayout *layout = m_menu->layout()) {
        // takeAt only detaches items: deleting a widget item leaves its button alive under m_menu,
        // and deleting the layout frees only the layout.
        while (QLayoutItem *item = layout->takeAt(0)) {
            delete item;
        }
        delete layout;
    }
    int i = 0;
    for (QPushButton *button : {m_navGeneral, m_navDownload, m_navAccount, m_navNotification}) {
        // Hidden buttons, and the account button when signed out, are skipped without taking a
        // row.
        if (button->isHidden() || (button == m_navAccount && !loggedIn)) {
            continue;
        }
        // Rows are 38px apart, 30px of button and 8px of gap, starting 24px down. With the account
        // button skipped, Notification lands at 24 + 38 × 2 = 100.
        button->setGeometry(0, 24 + 38 * i, kNavWidth, kNavHeight);
        ++i;
    }
}

int SettingDialog::currentPage() const
{
    return m_stack->currentIndex();
}

void SettingDialog::toGeneralPage()
{
    // In an auto-exclusive set, toggle() cannot uncheck a button that is already checked, so the
    // page stays as it is; otherwise checking the button runs onNavGeneralClicked.
    m_navGeneral->toggle();
}

void SettingDialog::toOneClickDownloadPage()
{
    m_navDownload->toggle();
}

void SettingDialog::toAccountPage()
{
    // Toggling does not depend on visibility, so this checks the account button and shows its page
    // even while the button is hidden.
    m_navAccount->toggle();
}

void SettingDialog::onNavGeneralClicked(bool bToggled)
{
    // The flag is not read, so the slot also runs, with false, when another button takes the
    // check.
    Q_UNUSED(bToggled)
    m_stack->setCurrentWidget(m_stackGeneralPage);
}

void SettingDialog::onNavDownloadClicked(bool bToggled)
{
    Q_UNUSED(bToggled)
    m_stack->setCurrentWidget(m_stackDownloadPage);
}

void SettingDialog::onNavAccountClicked(bool bToggled)
{
    Q_UNUSED(bToggled)
    m_stack->setCurrentWidget(m_stackAccountPage);
}

void SettingDialog::onNavNotificationClicked(bool bToggled)
{
    Q_UNUSED(bToggled)
    m_stack->setCurrentWidget(m_stackNotificationPage);
}

void SettingDialog::onCancelClicked()
{
    // Only these two pages are saved here: the notification page writes on each toggle, and the
    // account page has nothing to save.
    m_downloadPage->save();
    m_generalPage->save();
    close();
}

void SettingDialog::onConfirmClicked()
{
    // Confirm and cancel do the same thing: save, then close.
    onCancelClicked();
}

bool SettingDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Adds nothing of its own; every event goes to BaseDialog's filter.
    return BaseDialog::eventFilter(watched, event);
}
