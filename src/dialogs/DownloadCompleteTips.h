#pragma once

// A small card at the top-right corner of the primary screen's available area, shown when the last running
// download has finished: "File download completed." and "Click to check >", which brings the main window up on
// its Downloaded page. It closes itself after 5000 ms and is deleted when closed.

#include <QDialog>

class QPushButton;

class DownloadCompleteTips : public QDialog
{
    Q_OBJECT

public:
    explicit DownloadCompleteTips(QWidget *parent = nullptr);

public slots:
    void onCloseClicked();
    void onCheckClicked();

private:
    QPushButton *m_closeBtn;
    QPushButton *m_checkBtn;
};
