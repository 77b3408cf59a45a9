/*
 * Builds the notification page's check boxes, loads their stored values from Config, and writes
 * each change straight back. Every box keeps a saved and a current value. A toggle slot copies the
 * box's state into the current value and calls save(), which writes to Config, and reports to
 * analytics, only what differs from the saved value. The boxes are set before their signals are
 * connected, so loading them causes no write.
 */
#include "setting/NotificationSttting.h"

#include "common/SystemTray.h"
#include "data/Config.h"
#include "services/GAnalytics.h"
#include "setting/SettingStyles.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
// The translation context of this window's texts.
class notification_stttingClass
{
    // Gives the page's tr() texts the context "notification_stttingClass"; in this file they are
    // set once, in the constructor.
    Q_DECLARE_TR_FUNCTIONS(notification_stttingClass)
};
} // namespace

NotificationSttting::NotificationSttting(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("notification_stttingClass"));
    resize(597, 547);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#notification_stttingClass{\nbackground:#ffffff;\n}"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(24);
    layout->setContentsMargins(24, 24, 0, 0);

    m_titleLab = new QLabel(notification_stttingClass::tr("When close the panel"), this);
    m_titleLab->setObjectName(QStringLiteral("titleLab"));
    m_title = new QLabel(notification_stttingClass::tr("Notification"), this);
    m_title->setObjectName(QStringLiteral("notification_label"));
    m_notifyBox = new QCheckBox(notification_stttingClass::tr("Show notification when download is finished"), this);
    m_notifyBox->setObjectName(QStringLiteral("showNotificationWhenDownloadedBtn"));
    m_trayBox =
        new QCheckBox(notification_stttingClass::tr("Minimize to system tray when application is closed"), this);
    m_trayBox->setObjectName(QStringLiteral("systemTrayWhenCloseBtn"));
    m_adultBox = new QCheckBox(notification_stttingClass::tr("Display all adult content"), this);
    m_adultBox->setObjectName(QStringLiteral("showHomeAdultBtn"));
    layout->addWidget(m_titleLab);
    layout->addWidget(m_title);
    layout->addWidget(m_notifyBox);
    layout->addWidget(m_trayBox);
    layout->addWidget(m_adultBox);
    layout->addStretch(1);

    for (QCheckBox *box : {m_notifyBox, m_trayBox, m_adultBox}) {
        SettingStyles::styleCheckBox(box);
    }
    m_title->setStyleSheet(SettingStyles::titleSheet(m_title->objectName()));
    m_titleLab->hide();

    // Saved and current start equal, so save() has nothing to write until a box changes.
    Config *config = Config::Instance();
    m_savedNotify = m_currentNotify = config->getSettingShowNotificationWhenDownloaded();
    m_savedTray = m_currentTray = config->getSettingUseSystemTrayWhenClose();
    m_notifyBox->setChecked(m_currentNotify);
    m_trayBox->setChecked(m_currentTray);
    // This runs before the connects below, so the forced uncheck reaches no slot and m_currentTray
    // keeps the stored value.
    if (!SystemTray::isAvailable()) {
        // A close quits on this desktop, whatever is stored; the stored choice stays for a desktop with a tray.
        m_trayBox->setChecked(false);
        m_trayBox->setEnabled(false);
        m_trayBox->setToolTip(SystemTray::unavailableTip());
        m_trayBox->setStyleSheet(m_trayBox->styleSheet() + SystemTray::disabledChoiceSheet());
        m_trayBox->setCursor(Qt::ArrowCursor);
    }

    connect(m_adultBox, &QCheckBox::toggled, this, &NotificationSttting::onShowHomeAdultBtnToggled);
    connect(m_notifyBox, &QCheckBox::toggled, this, &NotificationSttting::onShowNotificationWhenDownloadedBtnToggled);
    connect(m_trayBox, &QCheckBox::toggled, this, &NotificationSttting::onSystemTrayWhenCloseBtnToggled);
    // The adult box is built, styled and connected, but it is kept hidden on this page.
    m_adultBox->hide();
}

void NotificationSttting::save()
{
    Config *config = Config::Instance();
    // Each setting is written only when it differs from the last written value, and that value
    // then becomes the saved one. Analytics hears only about a switch to on, never a switch to
    // off.
    if (m_currentNotify != m_savedNotify) {
        config->setSettingShowNotificationWhenDownloaded(m_currentNotify);
        m_savedNotify = m_currentNotify;
        if (m_currentNotify) {
            GAnalytics::instance()->sendEvent(QStringLiteral("set_notification_download_complete"));
        }
    }
    if (m_currentTray != m_savedTray) {
        config->setSettingUseSystemTrayWhenClose(m_currentTray);
        m_savedTray = m_currentTray;
        if (m_currentTray) {
            GAnalytics::instance()->sendEvent(QStringLiteral("set_notification_minimize_app"));
        }
    }
}

void NotificationSttting::onSystemTrayWhenCloseBtnToggled(bool bFlag)
{
    Q_UNUSED(bFlag)
    m_currentTray = m_trayBox->isChecked();
    save();
}

void NotificationSttting::onShowHomeAdultBtnToggled(bool bFlag)
{
    Q_UNUSED(bFlag)
}

void NotificationSttting::onShowNotificationWhenDownloadedBtnToggled(bool bFlag)
{
    Q_UNUSED(bFlag)
    m_currentNotify = m_notifyBox->isChecked();
    save();
}
