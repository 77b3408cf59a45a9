#pragma once

// The "Notification" page of the settings dialog: whether a notice shows when every download has finished, and
// whether closing the main window sends the program to the tray (disabled, with the reason, on a desktop without a
// tray). A click on a box writes its setting at once.

#include <QWidget>

class QCheckBox;
class QLabel;

class NotificationSttting : public QWidget
{
    Q_OBJECT

public:
    explicit NotificationSttting(QWidget *parent = nullptr);

    virtual void save();

public slots:
    void onSystemTrayWhenCloseBtnToggled(bool bFlag);
    void onShowHomeAdultBtnToggled(bool bFlag);
    void onShowNotificationWhenDownloadedBtnToggled(bool bFlag);

private:
    bool m_savedNotify = true;
    bool m_currentNotify = true;
    bool m_savedTray = false;
    bool m_currentTray = false;

    QLabel *m_titleLab;
    QLabel *m_title;
    QCheckBox *m_notifyBox;
    QCheckBox *m_trayBox;
    QCheckBox *m_adultBox;
};
