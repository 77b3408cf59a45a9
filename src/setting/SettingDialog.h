#pragma once

// The settings window, built by its opener for one modal run: a column of navigation buttons (General, Download,
// Account, Notification) beside the pages they show. The pages write their values as they change; closing asks the
// download and general pages to write what is still pending. GUI thread only.

#include "dialogs/BaseDialog.h"

class DownloadSetting;
class GeneralSetting;
class NotificationSttting;
class QPushButton;
class QStackedWidget;
class QWidget;
class SettingAccountPage;

class SettingDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The stacked pages, in their order.
    enum Page {
        DownloadPage = 0,
        GeneralPage = 1,
        NotificationPage = 2,
        AccountPage = 3,
    };

    explicit SettingDialog(QWidget *parent = nullptr);

    void toGeneralPage();
    void toOneClickDownloadPage();
    void toAccountPage();

    // The page the stack shows now (a Page value).
    int currentPage() const;
    DownloadSetting *downloadPage() const { return m_downloadPage; }
    GeneralSetting *generalPage() const { return m_generalPage; }
    NotificationSttting *notificationPage() const { return m_notificationPage; }
    SettingAccountPage *accountPage() const { return m_accountPage; }

public slots:
    void onConfirmClicked();
    void onCancelClicked();
    void onNavDownloadClicked(bool bToggled);
    void onNavGeneralClicked(bool bToggled);
    void onNavAccountClicked(bool bToggled);
    void onNavNotificationClicked(bool bToggled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    QPushButton *navButton(const char *name, const QString &text);
    QWidget *scrollPage(const char *pageName, const char *areaName, QWidget *content, const QString &areaStyle);
    void styleNavigation();
    void layOutNavigation(bool loggedIn);

    QWidget *m_menu = nullptr;
    QPushButton *m_navGeneral = nullptr;
    QPushButton *m_navDownload = nullptr;
    QPushButton *m_navAccount = nullptr;
    QPushButton *m_navNotification = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_stackDownloadPage = nullptr;
    QWidget *m_stackGeneralPage = nullptr;
    QWidget *m_stackNotificationPage = nullptr;
    QWidget *m_stackAccountPage = nullptr;
    DownloadSetting *m_downloadPage = nullptr;
    GeneralSetting *m_generalPage = nullptr;
    NotificationSttting *m_notificationPage = nullptr;
    SettingAccountPage *m_accountPage = nullptr;
};
