#pragma once

// A small card shown when the last running download has finished: "File download completed." and "Click to
// check >", which asks (sCheck) for the main window to come up and for the Downloaded page. It stands at the
// top-right corner of the primary screen's available area unless keepClearOf() moves it off the main window's
// controls. It closes itself after 5000 ms and is deleted when closed.

#include <QDialog>
#include <QPoint>
#include <QRect>

class QPushButton;

class DownloadCompleteTips : public QDialog
{
    Q_OBJECT

public:
    explicit DownloadCompleteTips(QWidget *parent = nullptr);

    // Moves the notice where it covers nothing of `window` (its global rectangle): the first corner of the
    // available area, from the top-right one round the clock, that leaves the window free. When the window leaves no
    // corner free, to the bottom-left corner of `quiet` (global) as far as it lies on the screen: the part of the
    // window whose bottom-left holds no control.
    void keepClearOf(const QRect &window, const QRect &quiet);
    // Where keepClearOf() puts a notice of `size` whose visible card is inset by `inset`.
    static QPoint clearPosition(
        const QRect &available, const QSize &size, int inset, const QRect &window, const QRect &quiet);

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
