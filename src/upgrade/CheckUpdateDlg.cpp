/*
 * Shows the progress and answer of an update check in a frameless, translucent dialog with two
 * pages at the same place: a progress page and a tip page, of which setShowState shows one. The
 * owner feeds it through setProgress and setShowTip and hears back only through cancelCheckUpdate.
 * The Cancel button just emits that signal, while the tip page's close button emits it and then
 * closes the dialog. The fixed texts are set by applyTexts and set again on each language change;
 * the tip text comes from the caller.
 */
#include "upgrade/CheckUpdateDlg.h"

#include "dialogs/CustomShadowEffect.h"
#include "widgets/ShellSurface.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace
{
// Looks the text up in the "checkupdatedlg" context, the same context QT_TRANSLATE_NOOP marks the
// source strings with, so the extracted strings and the lookups match.
QString formText(const char *text)
{
    return QCoreApplication::translate("checkupdatedlg", text);
}
} // namespace

CheckUpdateDlg::CheckUpdateDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("checkupdatedlg"));
    setFixedSize(330, 150);
    setWindowTitle(QStringLiteral("check update"));
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral(
        "QPushButton#progress_btn { background: #F5F5F7; border-radius: 15px; font-size: 16px; font-family: \"Open "
        "Sans\"; color: #696969; }"
        "QPushButton#tip_closebtn { background: transparent; border: 0; }"
        "QLabel#progress_lab, QLabel#tip_lab { font-size: 16px; font-family: \"Open Sans\"; color: black; }"
        "QLabel#label { background: white; border: 1px solid rgba(0, 0, 0, 0.1); border-radius: 3px; }"
        "QLabel#tip_txt_lab { font-size: 12px; font-family: \"Open Sans\"; color: black; }"));

    // The dialog is 330 x 150 and transparent. This label, inset 15 px on each side, is the
    // visible card, and the margin leaves room for its shadow.
    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("label"));
    background->setGeometry(15, 15, 300, 120);
    background->setPixmap(QPixmap(QStringLiteral(":/image/upgrade_bg@2x.png")));
    background->setScaledContents(true);
    CustomShadowEffect::showShadow(background);
    ShellSurface::follow(this, background);

    m_progressWd = new QWidget(this);
    m_progressWd->setObjectName(QStringLiteral("progress_wd"));
    m_progressWd->setGeometry(15, 15, 300, 120);
    m_progressLab = new QLabel(m_progressWd);
    m_progressLab->setObjectName(QStringLiteral("progress_lab"));
    m_progressLab->setGeometry(20, 15, 270, 21);
    m_progressBar = new QProgressBar(m_progressWd);
    m_progressBar->setObjectName(QStringLiteral("checkupdate_progress_bar"));
    m_progressBar->setGeometry(30, 55, 240, 6);
    m_progressBar->setTextVisible(false);
    // A fresh dialog starts at 10. Upgrade::checkUpdate sets 0 before it shows a manual check.
    m_progressBar->setValue(10);
    m_progressBtn = new QPushButton(m_progressWd);
    m_progressBtn->setObjectName(QStringLiteral("progress_btn"));
    m_progressBtn->setGeometry(70, 80, 160, 30);
    m_progressBtn->setCursor(Qt::PointingHandCursor);

    m_tipWd = new QWidget(this);
    m_tipWd->setObjectName(QStringLiteral("tipWd"));
    m_tipWd->setGeometry(15, 15, 300, 120);
    m_tipLab = new QLabel(m_tipWd);
    m_tipLab->setObjectName(QStringLiteral("tip_lab"));
    m_tipLab->setGeometry(20, 22, 201, 40);
    m_tipLab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tipLab->setWordWrap(true);
    m_tipTxtLab = new QLabel(m_tipWd);
    m_tipTxtLab->setObjectName(QStringLiteral("tip_txt_lab"));
    m_tipTxtLab->setGeometry(20, 60, 271, 31);
    // Plain text, so a tip that contains markup characters is shown as written.
    m_tipTxtLab->setTextFormat(Qt::PlainText);
    m_tipCloseBtn = new QPushButton(m_tipWd);
    m_tipCloseBtn->setObjectName(QStringLiteral("tip_closebtn"));
    m_tipCloseBtn->setGeometry(265, 15, 20, 20);
    m_tipCloseBtn->setIcon(QIcon(QStringLiteral(":/image/download_tips_close.png")));
    m_tipCloseBtn->setCursor(Qt::PointingHandCursor);
    // Both pages share one geometry. The tip page starts hidden, so only the progress page shows
    // until setShowState picks one.
    m_tipWd->hide();

    applyTexts();
    connect(m_progressBtn, &QPushButton::clicked, this, &CheckUpdateDlg::cancelCheckUpdate);
    connect(m_tipCloseBtn, &QPushButton::clicked, this, [this] {
        emit cancelCheckUpdate();
        close();
    });
}

void CheckUpdateDlg::applyTexts()
{
    m_progressLab->setText(formText(QT_TRANSLATE_NOOP("checkupdatedlg", "Checking for Updates ...")));
    m_progressBtn->setText(formText(QT_TRANSLATE_NOOP("checkupdatedlg", "Cancel")));
    m_tipLab->setText(formText(QT_TRANSLATE_NOOP("checkupdatedlg", "You're up to date!")));
}

void CheckUpdateDlg::onLanguageChangedNotify()
{
    applyTexts();
}

void CheckUpdateDlg::setShowState(CheckUpdateDlg::SHOW_STATE state)
{
    m_tipWd->setVisible(state == SHOW_TIP);
    m_progressWd->setVisible(state == SHOW_PROGRESS);
}

void CheckUpdateDlg::setProgress(int progress)
{
    if (progress < 0 || progress > 100) {
        return;
    }
    m_progressBar->setValue(progress);
    // repaint paints the bar at once instead of waiting for the event loop.
    m_progressBar->repaint();
}

void CheckUpdateDlg::setShowTip(const QString &tip)
{
    m_tipTxtLab->setText(tip);
}

int CheckUpdateDlg::progress() const
{
    return m_progressBar->value();
}

QString CheckUpdateDlg::tipText() const
{
    return m_tipTxtLab->text();
}

bool CheckUpdateDlg::isTipShown() const
{
    // isHidden is false unless the page itself was hidden explicitly. So this stays true while the
    // whole dialog is hidden, which isVisible would not.
    return !m_tipWd->isHidden();
}

void CheckUpdateDlg::centerWindow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect desktop = screen->geometry();
    // Centres the dialog on the primary screen. On a 1920 x 1080 screen at 0,0, the 330 x 150
    // dialog moves to 795, 465; with no primary screen it stays where it is.
    move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);
}

void CheckUpdateDlg::mousePressEvent(QMouseEvent *event)
{
    // Press, move and release each go to m_drag first, and the QDialog handler still runs after
    // it.
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void CheckUpdateDlg::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void CheckUpdateDlg::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
