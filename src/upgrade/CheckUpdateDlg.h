#pragma once

// The small dialog of an update check started from the application's pages: a progress page while the manifest
// downloads ("Checking for Updates ...", Cancel) and a tip page with the answer ("You're up to date!"). The update
// checker builds it once, drives it and keeps it hidden between checks.

#include "config/LanguageNotify.h"
#include "upgrade/UpgradeWindowDrag.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class CheckUpdateDlg final : public QDialog, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckUpdateDlg)

public:
    enum SHOW_STATE {
        SHOW_PROGRESS = 1,
        SHOW_TIP = 2,
    };

    explicit CheckUpdateDlg(QWidget *parent = nullptr);

    void centerWindow();
    int progress() const;
    QString tipText() const;
    bool isTipShown() const;

signals:
    void cancelCheckUpdate();

public slots:
    void setShowState(CheckUpdateDlg::SHOW_STATE state);
    // Values outside 0 to 100 leave the bar as it is.
    void setProgress(int progress);
    void setShowTip(const QString &tip);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void onLanguageChangedNotify() override;

private:
    void applyTexts();

    QWidget *m_progressWd;
    QLabel *m_progressLab;
    QProgressBar *m_progressBar;
    QPushButton *m_progressBtn;
    QWidget *m_tipWd;
    QLabel *m_tipLab;
    QLabel *m_tipTxtLab;
    QPushButton *m_tipCloseBtn;
    UpgradeWindowDrag m_drag;
};
