#pragma once

// A dark bubble with a small downward triangle, a separate window over the main window, that closes itself after
// 3000 ms and is then deleted. Named kinds are shown a limited number of times per installation (a counter in the
// settings store) and are tracked by one guarded pointer per kind, which empties when its tip is gone.

#include <QDialog>
#include <QPoint>

class QLabel;

class AutoCloseFloatTip : public QDialog
{
    Q_OBJECT

public:
    explicit AutoCloseFloatTip(QWidget *parent = nullptr);

    // Sets the text and centres the triangle under the tip's current width.
    void setMsgText(const QString &text);

    // Shown once per installation; replaces an earlier parse tip.
    static void showParseDownloadToolTip(const QPoint &point);
    static void closeParseDownloadToolTip();
    // Shown twice per installation; an earlier how-to tip closes on its own timer.
    static void showHowToDownloadToolTip(const QPoint &point);
    static void closeHowToDownloadToolTip();
    static void closeBatchDownloadToolTip();
    // A free-text tip at the point, not remembered.
    static void showToolTip(const QPoint &point, const QString &text);

    // The current tip of a kind; null when none is up.
    static AutoCloseFloatTip *parseDownloadTip();
    static AutoCloseFloatTip *howToDownloadTip();

    QLabel *textLabel() const { return m_msgText; }
    QLabel *triangleLabel() const { return m_triangle; }

private:
    static AutoCloseFloatTip *newTip();

    QLabel *m_triangle;
    QLabel *m_msgText;
};
