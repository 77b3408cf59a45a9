/*
 * Builds, in code, the small modal dialog that reports there is nothing newer: a white card with
 * rounded corners inside a transparent, frameless window, a top row with a close icon, and a grid
 * holding a headline, the version line and OK, separated by fixed spacers. The close icon and OK
 * both just close the dialog. The constructor fills the version line from the running
 * application's version; setVersion can replace that text later and versionText reads it back.
 * Mouse presses, moves and releases go to m_drag so the card can be dragged.
 */
#include "upgrade/UpgradeLatestVersion.h"

#include "config/AppInfo.h"
#include "widgets/ShellSurface.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpgradeLatestVersion::UpgradeLatestVersion(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UpgradeLatestVersion"));
    setWindowTitle(tr("Update Completed"));
    // The starting size is 360 by 163; the height can still grow, but the width never drops below
    // 360.
    resize(360, 163);
    setMinimumWidth(360);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *main = new QWidget(this);
    main->setObjectName(QStringLiteral("main_wd"));
    // A plain QWidget paints its style-sheet background and border radius only with this
    // attribute; without it the card would not appear white.
    main->setAttribute(Qt::WA_StyledBackground);
    main->setStyleSheet(QStringLiteral("QWidget#main_wd{\nbackground:white;\nborder-radius:16px;\n}"));
    layout->addWidget(main);
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(10, 4, 10, 10);

    auto *top = new QWidget(main);
    top->setObjectName(QStringLiteral("top_wd"));
    top->setFixedHeight(26);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes the close button to the right edge of the top row.
    topLayout->addStretch();
    auto *closeBtn = new QPushButton(top);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setFixedSize(18, 18);
    closeBtn->setIconSize(QSize(14, 14));
    closeBtn->setCursor(Qt::PointingHandCursor);
    closeBtn->setStyleSheet(QStringLiteral("border: 0;\nimage: url(:/image/icon_close.png);"));
    topLayout->addWidget(closeBtn);
    mainLayout->addWidget(top);

    auto *bottom = new QWidget(main);
    bottom->setObjectName(QStringLiteral("bottom_wd"));
    auto *grid = new QGridLayout(bottom);
    grid->setContentsMargins(14, 0, 14, 0);
    grid->setVerticalSpacing(0);
    auto *label = new QLabel(tr("You're up to date!"), bottom);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("\nfont-size: 20px;\nfont-weight: 460;\ncolor: rgba(16, 20, 23, 1);"));
    // The headline spans all three columns, so the OK button placed in column 1 below sits in the
    // middle.
    grid->addWidget(label, 0, 0, 1, 3);
    grid->addItem(new QSpacerItem(10, 12, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
    m_versionLabel = new QLabel(bottom);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    m_versionLabel->setAlignment(Qt::AlignCenter);
    // Plain text, so a version string containing markup is shown literally.
    m_versionLabel->setTextFormat(Qt::PlainText);
    m_versionLabel->setStyleSheet(QStringLiteral("\nfont-size: 14px;\nfont-weight: 460;\ncolor: rgba(16, 20, 23, 1);"));
    grid->addWidget(m_versionLabel, 2, 0, 1, 3);
    grid->addItem(new QSpacerItem(10, 39, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0);
    auto *okBtn = new QPushButton(tr("OK"), bottom);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setFixedSize(140, 40);
    okBtn->setCursor(Qt::PointingHandCursor);
    // %1 is the normal background and %2 is the same blue at 70% opacity for hover.
    okBtn->setStyleSheet(QStringLiteral("QPushButton#okBtn {background: %1;border-radius: 4px; font-size: 14px; "
                                        "font-weight: 500;color:white;}                    QPushButton:hover#okBtn "
                                        "{background: %2;}")
                             .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("rgba(28, 141, 252, 0.7)")));
    // The middle of three columns, with the button centred there.
    grid->addWidget(okBtn, 4, 1, Qt::AlignCenter);
    grid->addItem(new QSpacerItem(10, 14, QSizePolicy::Minimum, QSizePolicy::Fixed), 5, 0);
    mainLayout->addWidget(bottom);

    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    // The window itself is transparent, so only the rounded white card shows and its corners stay
    // see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    ShellSurface::follow(this, main);
    connect(closeBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    connect(okBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    // This must come after m_versionLabel exists, since setVersion writes into it.
    setVersion(AppInfo::Instance()->appVersion());
}

void UpgradeLatestVersion::setVersion(const QString &version)
{
    // For example, version "1.2.3" gives "You're on the latest version 1.2.3".
    m_versionLabel->setText(tr("You're on the latest version %1").arg(version));
}

QString UpgradeLatestVersion::versionText() const
{
    // Returns the whole sentence, not the bare version.
    return m_versionLabel->text();
}

void UpgradeLatestVersion::onCloseClicked()
{
    close();
}

void UpgradeLatestVersion::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void UpgradeLatestVersion::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

void UpgradeLatestVersion::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
