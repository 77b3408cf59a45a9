#pragma once

// The "How to Download?" guide: a modal, frameless, translucent dialog laid over the main window that dims it and
// shows a panel with three illustrated steps, "Got it!" and a link to the help centre. Each opening builds a new
// guide; a closed one is deleted.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class StdLabel;

class HowToDownload10 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HowToDownload10)

public:
    explicit HowToDownload10(QWidget *parent);

    void setLabel1Text(const QString &text);
    void setLabel2Text(const QString &text);
    void setLabel3Text(const QString &text);
    void setHelpText(const QString &text);

    // The help link's text as the edition shows it.
    static QString helpCenterText();

signals:
    void sOpenHelpCenter();

public slots:
    void onCloseClicked();
    void onGotItClicked();
    void onHelpClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QWidget *m_background;
    QPushButton *m_closeBtn;
    QLabel *m_title;
    QLabel *m_steps[3];
    QPushButton *m_gotItBtn;
    StdLabel *m_helpLabel;
};
