#pragma once

// The "How to Download from Supported Sites?" guide: a modal, frameless, translucent dialog over the main window
// with three illustrated steps. Closing it plays a short animation in which the panel shrinks toward the site
// browser's help button, then deletes the guide. While it exists, a downloaded update manifest is not acted on.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

class QLabel;
class QPushButton;
class QWidget;

class HowToDownloadForSites10 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HowToDownloadForSites10)

public:
    explicit HowToDownloadForSites10(QWidget *parent);
    ~HowToDownloadForSites10() override;

    void setLabel1Text(const QString &text);
    void setLabel2Text(const QString &text);
    void setLabel3Text(const QString &text);
    // The help button in global coordinates; its top-left corner becomes the animation's target.
    void setHelpBtnRect(const QRect &rect);
    void showCloseAnimation();

    QPoint targetPoint() const { return m_targetPoint; }
    QLabel *animationLabel() const { return m_animationLabel; }
    bool isAnimating() const { return m_timer.isActive(); }
    QTimer *animationTimer() { return &m_timer; }

    // One animation step from `current` toward `target`: the next rectangle of the shrinking picture.
    static QRect nextAnimationRect(const QRect &current, const QPoint &target);

public slots:
    void onCloseClicked();
    void onGotItClicked();
    void onTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_background;
    QPushButton *m_closeBtn;
    QLabel *m_title;
    QLabel *m_steps[3];
    QPushButton *m_gotItBtn;
    QTimer m_timer;
    QPoint m_targetPoint;
    QLabel *m_animationLabel;
};
