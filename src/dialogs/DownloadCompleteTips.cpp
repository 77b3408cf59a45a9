#include "dialogs/DownloadCompleteTips.h"

#include "config/EditionSettings.h"
#include "widgets/Pages.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

DownloadCompleteTips::DownloadCompleteTips(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DownloadCompleteTips"));
    resize(338, 94);
    setStyleSheet(QStringLiteral("QWidget#background\n{\nbackground-color: #fff;\nborder:1px solid rgba(0, 0, 0, "
                                 "0.1);\nborder-radius: 5px;\n}\n\nQPushButton#closeBtn\n{\nborder: 0;\n}\n\nQLabel#"
                                 "complete\n{\nfont-size:14px;\n\ncolor:rgba(0,0,0,0.5);\n}"));
    setWindowTitle(tr("Download complete"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("background"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setFixedSize(320, 76);
    layout->addWidget(card);
    auto *icon = new QLabel(card);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setGeometry(20, 20, 36, 36);
    auto *complete = new QLabel(tr("File download completed."), card);
    complete->setObjectName(QStringLiteral("complete"));
    complete->setGeometry(70, 21, 231, 16);
    m_closeBtn = new QPushButton(card);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setGeometry(300, 2, 16, 16);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/download_tips_close.png")));
    m_closeBtn->setIconSize(QSize(8, 8));
    m_checkBtn = new QPushButton(tr("Click to check >"), card);
    m_checkBtn->setObjectName(QStringLiteral("downloadcompletetips_checkBtn"));
    m_checkBtn->setGeometry(70, 42, 221, 16);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    move(available.right() - width(), available.top());
    setAttribute(Qt::WA_TranslucentBackground);
    // Its opener shows it and forgets it; closing is its end, and the timer below goes with it.
    setAttribute(Qt::WA_DeleteOnClose);

    m_checkBtn->setStyleSheet(QStringLiteral("border: 0; color: %1; font-size:12px; font-weight:400;")
                                  .arg(QStringLiteral("rgba(28, 141, 252, 1)")));
    connect(m_closeBtn, &QPushButton::clicked, this, &DownloadCompleteTips::onCloseClicked);
    connect(m_checkBtn, &QPushButton::clicked, this, &DownloadCompleteTips::onCheckClicked);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(EditionSettings::productKey())));

    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("closeTimer"));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &QWidget::close);
    timer->start(5000);
}

void DownloadCompleteTips::onCloseClicked()
{
    close();
}

void DownloadCompleteTips::onCheckClicked()
{
    emit sCheck();
    Pages::Instance()->gotoDownloaded();
    close();
}
