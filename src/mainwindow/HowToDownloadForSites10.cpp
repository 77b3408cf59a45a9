/*
 * Builds the guide as three stacked rows inside a panel: number pictures, step texts and step
 * pictures. The caller supplies the step texts through setLabel1Text to setLabel3Text. Updates
 * stay disabled from the constructor until the destructor. Close and "Got it!" both start the same
 * animation. The panel is hidden and a picture label takes its place, shrinking every 10 ms
 * through nextAnimationRect toward the point given by setHelpBtnRect. Once that label is narrower
 * than kSmallestWidth, the dialog closes and deletes itself.
 */
#include "mainwindow/HowToDownloadForSites10.h"

#include "config/AppColor.h"
#include "config/EditionSettings.h"
#include "mainwindow/HowToGuideFrame.h"
#include "upgrade/Upgrade.h"
#include "widgets/ShellSurface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace
{
// The picture is dropped once narrower than this.
constexpr int kSmallestWidth = 25;

// Each picture is stretched to the fixed size by scaled contents. The path's %1 is replaced by the
// edition's product key.
QLabel *pictureLabel(QWidget *parent, const QString &name, const QString &picture, const QSize &size)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(size);
    label->setScaledContents(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setPixmap(QPixmap(picture.arg(EditionSettings::productKey())));
    return label;
}
} // namespace

HowToDownloadForSites10::HowToDownloadForSites10(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HowToDownloadForSites10"));
    resize(1024, 640);
    setMinimumSize(1024, 640);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);

    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setAttribute(Qt::WA_StyledBackground);
    m_background->setMaximumSize(978, 544);
    layout->addWidget(m_background);

    m_closeBtn = new QPushButton(m_background);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(14, 14);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/x.png")));
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_closeBtn->setCursor(Qt::PointingHandCursor);

    m_title = new QLabel(m_background);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setGeometry(40, 32, 901, 41);
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_title->setStyleSheet(QStringLiteral(
        "font-family:Poppins,Microsoft YaHei;\nfont-size: 24px;\nfont-weight:460;\ncolor: rgba(16, 20, 23, 1);"));

    auto *numbers = new QWidget(m_background);
    numbers->setObjectName(QStringLiteral("widget"));
    // The rows are stacked edge to edge: numbers at 86 + 45 = 131, texts at 131 + 45 = 176, and
    // pictures from 176 to 176 + 285 = 461.
    numbers->setGeometry(31, 86, 916, 45);
    auto *numberLayout = new QHBoxLayout(numbers);
    auto *texts = new QWidget(m_background);
    texts->setObjectName(QStringLiteral("widget_2"));
    texts->setGeometry(31, 131, 916, 45);
    auto *textLayout = new QHBoxLayout(texts);
    // Two lines of step text must fit the row's 45 px.
    textLayout->setContentsMargins(0, 0, 0, 0);
    auto *pictures = new QWidget(m_background);
    pictures->setObjectName(QStringLiteral("widget_3"));
    pictures->setGeometry(31, 176, 916, 285);
    auto *pictureLayout = new QHBoxLayout(pictures);
    const QString numberPictures[3] = {
        QStringLiteral(":/image/HowDLSites_N_1_%1.png"),
        QStringLiteral(":/image/HowDLSites_N_2_%1.png"),
        QStringLiteral(":/image/HowDLSites_N_3_%1.png"),
    };
    const QString stepPictures[3] = {
        QStringLiteral(":/image/HowDLSites_1_%1.png"),
        QStringLiteral(":/image/HowDLSites_2_%1.png"),
        QStringLiteral(":/image/HowDLSites_3_%1.png"),
    };
    // The three widths sum to 904, within the 916 px text row.
    const int textWidths[3] = {301, 302, 301};
    for (int i = 0; i < 3; ++i) {
        // A stretch goes before every number and every picture, and one more after each row
        // (below). This spreads the items with equal gaps. The text row has no stretches.
        numberLayout->addStretch(1);
        numberLayout->addWidget(
            pictureLabel(numbers, QStringLiteral("label_%1").arg(i + 2), numberPictures[i], {32, 36}));
        m_steps[i] = new QLabel(texts);
        m_steps[i]->setObjectName(QStringLiteral("howtodlsites_label%1").arg(i + 1));
        m_steps[i]->setMaximumWidth(textWidths[i]);
        m_steps[i]->setStyleSheet(
            QStringLiteral("font-size: 14px;\ncolor: rgba(16, 20, 23, 1);\nfont-family:Poppins,Microsoft YaHei;"));
        m_steps[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_steps[i]->setWordWrap(true);
        textLayout->addWidget(m_steps[i]);
        pictureLayout->addStretch(1);
        pictureLayout->addWidget(
            pictureLabel(pictures, QStringLiteral("label_%1").arg(i + 8), stepPictures[i], {260, 248}));
    }
    numberLayout->addStretch(1);
    pictureLayout->addStretch(1);

    m_gotItBtn = new QPushButton(m_background);
    m_gotItBtn->setObjectName(QStringLiteral("howtodownloadforsites_gotitBtn"));
    // x 382 centres the 214 px button on a 978 px panel: (978 − 214) / 2 = 382.
    m_gotItBtn->setGeometry(382, 471, 214, 40);
    m_gotItBtn->setCursor(Qt::PointingHandCursor);

    // The animation label is a child of the dialog rather than the panel, so it stays visible when
    // the panel is hidden. It shares the panel's coordinate system.
    m_animationLabel = new QLabel(this);
    m_animationLabel->setObjectName(QStringLiteral("animationLabel"));
    m_animationLabel->setScaledContents(true);
    m_animationLabel->setPixmap(QPixmap(QStringLiteral(":/image/how_to_download_for_sites.png")));
    m_animationLabel->hide();

    setModal(true);
    HowToGuideFrame::coverMainWindow(this);
    // This is paired with the destructor, which turns updates back on, so they stay off for
    // exactly the guide's lifetime.
    Upgrade::Instance()->setIsDisableUpdate(true);
    m_closeBtn->move(20, 20);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ShellSurface::follow(this, m_background);

    // The rules are appended to the panel's existing style sheet. They fill %1 button, %2 hover,
    // %3 text and %4 panel colour in ascending order.
    m_background->setStyleSheet(m_background->styleSheet()
        + QStringLiteral("QPushButton#howtodownloadforsites_gotitBtn { background: %1; border-radius:8px; "
                         "font-size:14px; font-family:Poppins,Microsoft YaHei;font-weight:600; color: %3;}"
                         "QPushButton#howtodownloadforsites_gotitBtn:hover { background: %2; }"
                         "QWidget#background { border-radius: 8px; background-color: %4; }")
              .arg(HowToGuideFrame::buttonColor(),
                  HowToGuideFrame::buttonHoverColor(),
                  AppColor::Instance()->appButtonText(),
                  HowToGuideFrame::panelColor()));

    setWindowTitle(tr("How to download from sites"));
    m_title->setText(tr("How to Download from Supported Sites?"));
    m_gotItBtn->setText(tr("Got it!"));

    // The timer only starts in showCloseAnimation. Each timeout takes one shrink step.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &HowToDownloadForSites10::onTimeout);
    connect(m_closeBtn, &QPushButton::clicked, this, &HowToDownloadForSites10::onCloseClicked);
    connect(m_gotItBtn, &QPushButton::clicked, this, &HowToDownloadForSites10::onGotItClicked);
}

HowToDownloadForSites10::~HowToDownloadForSites10()
{
    // The timer is a member, so it is stopped before the rest of the dialog goes.
    m_timer.stop();
    Upgrade::Instance()->setIsDisableUpdate(false);
}

void HowToDownloadForSites10::setLabel1Text(const QString &text)
{
    m_steps[0]->setText(text);
}

void HowToDownloadForSites10::setLabel2Text(const QString &text)
{
    m_steps[1]->setText(text);
}

void HowToDownloadForSites10::setLabel3Text(const QString &text)
{
    m_steps[2]->setText(text);
}

void HowToDownloadForSites10::setHelpBtnRect(const QRect &rect)
{
    // The point is converted into the dialog's coordinates, where the animation label lives. Only
    // the top-left corner is kept. Until this is called, the target is (0, 0).
    m_targetPoint = mapFromGlobal(rect.topLeft());
}

void HowToDownloadForSites10::showCloseAnimation()
{
    // A second click during the animation does not restart it.
    if (m_timer.isActive()) {
        return;
    }
    // The label takes over the panel's exact rectangle before the panel is hidden, so the swap is
    // not visible.
    m_animationLabel->setGeometry(m_background->geometry());
    m_background->hide();
    m_animationLabel->show();
    m_timer.start();
}

void HowToDownloadForSites10::onCloseClicked()
{
    showCloseAnimation();
}

void HowToDownloadForSites10::onGotItClicked()
{
    showCloseAnimation();
}

// Example: current (0, 0) 600 wide, target (1000, 100). shrink = 100 and right = 500. moveX = (500
// − 1020) / 2 = −260 and moveY = (0 − 106) / 2 = −53. The result is x 260, y 53, 500 × 352. Its
// exclusive right of 760 is halfway from 500 to 1020. The new height comes from the old width (600
// / 1.7), not from the current height.
QRect HowToDownloadForSites10::nextAnimationRect(const QRect &current, const QPoint &target)
{
    const int x1 = current.left();
    const int y1 = current.top();
    const int x2 = current.right();
    const int width = x2 - x1 + 1;
    // About a sixth of the width goes each step; the right edge and the top each move halfway toward the point
    // just inside the help button.
    const int shrink = int(width - width / 1.2);
    const int right = x2 + 1 - shrink;
    const int moveX = (right - target.x() - 20) / 2;
    const int moveY = (y1 - target.y() - 6) / 2;
    const int left = x1 - moveX;
    const int newRight = x2 - shrink - moveX;
    return QRect(left, y1 - moveY, newRight - left + 1, int(width / 1.7));
}

void HowToDownloadForSites10::onTimeout()
{
    // Each step keeps about five sixths of the width. A 978 px panel falls below 25 px after about
    // 20 steps, roughly 200 ms. At 25 px shrink is still 4, so the width keeps falling until this
    // check ends the animation.
    if (m_animationLabel->width() < kSmallestWidth) {
        m_timer.stop();
        // This dialog has no WA_DeleteOnClose, so it is deleted explicitly. The destructor then
        // re-enables updates.
        close();
        deleteLater();
        return;
    }
    m_animationLabel->setGeometry(nextAnimationRect(m_animationLabel->geometry(), m_targetPoint));
}

void HowToDownloadForSites10::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // This is the same dimming as the other guide: the dialog's own surface only, under its
    // children.
    HowToGuideFrame::dim(this);
}
