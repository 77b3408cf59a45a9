/*
 * Shows the low-disk warning built on a TipDialog form and runs it through DialogRunner.
 * allowDownload and warnFull each build a parentless dialog on the stack, but only while the
 * static m_bOpened is false and the stored "never show" setting is off. m_bOpened is set in the
 * constructor and cleared by either answer and by the destructor, so two warnings never stack. The
 * free-space check goes through a replaceable function held in a function-local static, and falls
 * back to the real check when that function is empty.
 */
#include "dialogs/DiskFullDialog.h"

#include "common/SystemHelpers.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "widgets/Pages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// True from construction until a button answers or the dialog is destroyed. While it is true,
// warnFull does nothing and allowDownload returns true without checking space.
bool DiskFullDialog::m_bOpened = false;

namespace
{
// A function-local static, so it exists on first use. It starts empty, which makes hasFreeSpace
// use check_disk_has_free_space.
std::function<bool(const QString &)> &freeSpaceTest()
{
    static std::function<bool(const QString &)> test;
    return test;
}

// Uses the same "diskFullDialog" context as the QT_TRANSLATE_NOOP markers, so the strings those
// markers extract are found when translating.
QString formText(const char *text)
{
    return QCoreApplication::translate("diskFullDialog", text);
}
} // namespace

DiskFullDialog::DiskFullDialog(QWidget *parent)
    : TipDialog(parent, QSize(550, 220), QStringLiteral("#FFFFFF"), 30)
{
    QFrame *form = m_pMainFrame;
    QVBoxLayout *layout = panelLayout();

    // Capped at 30 px high. The 30 px left margin lines the checkbox up with the message's 30 px
    // left margin.
    auto *neverRow = new QWidget(form);
    neverRow->setObjectName(QStringLiteral("widget_5"));
    neverRow->setMaximumHeight(30);
    auto *neverLayout = new QHBoxLayout(neverRow);
    neverLayout->setSpacing(0);
    neverLayout->setContentsMargins(30, 0, 0, 0);
    m_neverShowThisBtn =
        makeNeverShowBox(formText(QT_TRANSLATE_NOOP("diskFullDialog", "Don't show this again")), 14, neverRow);
    neverLayout->addWidget(m_neverShowThisBtn);

    auto *messageRow = new QWidget(form);
    messageRow->setObjectName(QStringLiteral("widget_6"));
    auto *messageLayout = new QHBoxLayout(messageRow);
    messageLayout->setSpacing(6);
    // Keeps the layout's default bottom margin and sets the other three sides to 30.
    const QMargins defaults = messageLayout->contentsMargins();
    messageLayout->setContentsMargins(30, 30, 30, defaults.bottom());
    auto *message = new QLabel(messageRow);
    message->setObjectName(QStringLiteral("msgText"));
    message->setStyleSheet(
        QStringLiteral("background: none;\nfont-size: 14px;\nfont-family: \"Open Sans\";\ncolor: #000000;"));
    message->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    message->setWordWrap(true);
    message->setText(formText(QT_TRANSLATE_NOOP("diskFullDialog",
        "Insufficient disk space. Continuing may cause a crash or download failure. Do you want "
        "to change the download path?")));
    messageLayout->addWidget(message);

    QFrame *buttons = makeButtonFrame(40);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(40);
    buttonRow->setContentsMargins(32, 0, 24, 0);
    m_okBtn = new QPushButton(formText(QT_TRANSLATE_NOOP("diskFullDialog", "OK")), buttons);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_noBtn = new QPushButton(formText(QT_TRANSLATE_NOOP("diskFullDialog", "No")), buttons);
    m_noBtn->setObjectName(QStringLiteral("noBtn"));
    // The expanding spacers on both sides centre the two 160 px buttons.
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (QPushButton *button : {m_okBtn, m_noBtn}) {
        button->setMinimumWidth(160);
        button->setMaximumSize(160, 40);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        button->setCursor(Qt::PointingHandCursor);
        buttonRow->addWidget(button);
    }
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The checkbox row is created first but is added below the message, followed by a fixed 18 px
    // gap and then the buttons.
    layout->addWidget(messageRow);
    layout->addWidget(neverRow);
    layout->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Fixed));
    layout->addWidget(buttons);
    messageRow->raise();
    buttons->raise();

    finishLayout();
    // Set on construction, not on show, so any dialog that exists blocks further warnings, even
    // one not yet run.
    m_bOpened = true;

    // Appends to the sheet the button already has, so its earlier rules stay in place.
    m_okBtn->setStyleSheet(m_okBtn->styleSheet()
        + blueButtonSheet(QStringLiteral("border-radius: 4px; font-size: 16px; font-weight: 460;")));
    m_noBtn->setStyleSheet(m_noBtn->styleSheet()
        + QStringLiteral("QPushButton { background: white; border-radius: 4px; font-size: 16px;  font-weight: 460; "
                         "color: rgba(156, 156, 156, 1);border:1px solid  rgba(239, 239, 239, 1)}QPushButton:hover { "
                         "color: rgba(156, 156, 156, 0.7); }"));
    m_bNeverShow = Config::Instance()->getDiskFullNeverShow();

    // Each toggle is written to Config at once, so the choice is kept even when the user then
    // closes with "No" or the X.
    connect(m_neverShowThisBtn, &QCheckBox::toggled, this, &DiskFullDialog::onNeverShowThisBtnToggled);
    connect(m_okBtn, &QPushButton::clicked, this, &DiskFullDialog::onOkBtnClicked);
    // The close button and "No" both reject, which allowDownload treats as "go on".
    connect(m_closeBtn, &QPushButton::clicked, this, &DiskFullDialog::onCloseClicked);
    connect(m_noBtn, &QPushButton::clicked, this, &DiskFullDialog::onCloseClicked);
}

DiskFullDialog::~DiskFullDialog()
{
    m_bOpened = false;
}

void DiskFullDialog::onNeverShowThisBtnToggled(bool bFlag)
{
    m_bNeverShow = bFlag;
    Config::Instance()->setDiskFullNeverShow(bFlag);
}

void DiskFullDialog::onOkBtnClicked()
{
    // The flag drops as soon as the user answers, not only when the stack object is destroyed
    // after exec returns.
    accept();
    m_bOpened = false;
}

void DiskFullDialog::onCloseClicked()
{
    reject();
    m_bOpened = false;
}

void DiskFullDialog::setFreeSpaceTest(const std::function<bool(const QString &)> &test)
{
    freeSpaceTest() = test;
}

bool DiskFullDialog::hasFreeSpace(const QString &folder)
{
    // An empty std::function tests false, so the real check runs.
    return freeSpaceTest() ? freeSpaceTest()(folder) : check_disk_has_free_space(folder);
}

void DiskFullDialog::warnFull()
{
    if (m_bOpened || Config::Instance()->getDiskFullNeverShow()) {
        return;
    }
    DiskFullDialog dialog(nullptr);
    // Only an accepted dialog ("OK") opens the settings. A rejected one simply ends.
    if (DialogRunner::exec(&dialog) == QDialog::Accepted) {
        Pages::Instance()->openSettingDialog();
    }
}

bool DiskFullDialog::allowDownload()
{
    // Checks run in this order: an open warning, then free space on the download path, then the
    // stored setting. The first one that passes lets the action go on with no dialog.
    if (m_bOpened || hasFreeSpace(StoragePath::Instance()->path(false))) {
        return true;
    }
    if (Config::Instance()->getDiskFullNeverShow()) {
        return true;
    }
    DiskFullDialog dialog(nullptr);
    // Clicking "OK" makes exec return Accepted, so this returns false and the caller drops the
    // action. "No" or the X returns Rejected, which gives true.
    return DialogRunner::exec(&dialog) != QDialog::Accepted;
}
