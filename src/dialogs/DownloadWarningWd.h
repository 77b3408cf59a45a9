#pragma once

// A blue banner along the bottom of the main window that warns against downloading too many videos from one site
// in a short time. Its height follows the interface language and the wrapped text; its close button only hides it.

#include <QWidget>

class QLabel;
class QPushButton;

class DownloadWarningWd : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadWarningWd(QWidget *parent = nullptr);

    void setText();
    void resetHeight();

    QLabel *textLabel() const { return m_label; }
    QPushButton *closeButton() const { return m_closeBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_label;
    QPushButton *m_closeBtn;
    // A height change resizes the banner, which sets the text again; this stops that from recursing.
    bool m_settingText = false;
};
