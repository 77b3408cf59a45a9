#pragma once

// A small card at the top-right corner of the primary screen's available area, shown when the last running
// download has finished: "File download completed." and "Click to check >", which asks (sCheck) for the main window
// to come up and for the Downloaded page. It closes itself after 5000 ms and is deleted when closed.

#include <QDialog>

class QPushButton;

class DownloadCompleteTips : public QDialog
{
    Q_OBJECT

public:
    explicit DownloadCompleteTips(QWidget *parent = nullptr);

signals:
    // "Click to check" was clicked: the owner brings its window up; the Downloaded page is asked for through Pages.
    void sCheck();

public slots:
    void onCloseClicked();
    void onCheckClicked();

private:
    QPushButton *m_closeBtn;
    QPushButton *m_checkBtn;
};
