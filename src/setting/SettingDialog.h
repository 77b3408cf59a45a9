#pragma once

// The settings dialog, run modally with exec(). This version only says which dialog it is and which page it
// shows; the settings pages replace it.

#include <QDialog>

class SettingDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingDialog)

public:
    enum Page {
        DownloadPage = 0,
        GeneralPage = 1,
    };

    explicit SettingDialog(QWidget *parent = nullptr);

    void toGeneralPage();
    int currentPage() const { return m_page; }

private:
    int m_page = DownloadPage;
};
