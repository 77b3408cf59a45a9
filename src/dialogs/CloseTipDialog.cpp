/*
 * Builds the close question on top of TipDialog: a question icon beside a prompt and two choices
 * that exclude each other, then a bottom bar with "Don't show this again" and OK. The toggle slots
 * keep m_bTray and m_bNeverShow in step with the boxes while the user clicks. Only onOkBtnClicked
 * writes to Config, so closing the dialog any other way leaves every setting as it was.
 */
#include "dialogs/CloseTipDialog.h"

#include "common/SystemTray.h"
#include "data/Config.h"
#include "services/GAnalytics.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
// Looks the text up under the same "closeTipDialog" context that the QT_TRANSLATE_NOOP markers
// below register it in, so the translation tools and the lookup agree.
QString tipText(const char *text)
{
    return QCoreApplication::translate("closeTipDialog", text);
}
} // namespace

CloseTipDialog::CloseTipDialog(QWidget *parent)
    : TipDialog(parent, QSize(552, 197), QStringLiteral("#FAFAFA"), 24)
    , m_group(new QButtonGroup(this))
{
    QFrame *form = m_pMainFrame;
    QVBoxLayout *layout = panelLayout();

    auto *body = new QWidget(form);
    body->setObjectName(QStringLiteral("widget_6"));
    auto *bodyRow = new QHBoxLayout(body);
    bodyRow->setSpacing(6);
    // Keeps the layout's default right and bottom margins and overrides only left and top, which
    // places the row 29 pixels in and 40 pixels down.
    const QMargins defaults = bodyRow->contentsMargins();
    bodyRow->setContentsMargins(29, 40, defaults.right(), defaults.bottom());
    auto *iconColumn = new QWidget(body);
    iconColumn->setObjectName(QStringLiteral("widget_7"));
    iconColumn->setMaximumWidth(47);
    auto *iconLayout = new QVBoxLayout(iconColumn);
    iconLayout->setSpacing(6);
    iconLayout->setContentsMargins(0, 14, 0, 0);
    auto *icon = new QLabel(iconColumn);
    icon->setObjectName(QStringLiteral("label"));
    icon->setFixedSize(47, 47);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/std_msg_ask.png")));
    iconLayout->addWidget(icon);
    // The expanding spacer takes the column's spare height, so the icon stays at the top, 14
    // pixels down, instead of being centred next to the text.
    iconLayout->addItem(new QSpacerItem(20, 41, QSizePolicy::Minimum, QSizePolicy::Expanding));
    bodyRow->addWidget(iconColumn);

    auto *texts = new QWidget(body);
    texts->setObjectName(QStringLiteral("widget_2"));
    auto *textColumn = new QVBoxLayout(texts);
    textColumn->setSpacing(6);
    const QMargins textDefaults = textColumn->contentsMargins();
    textColumn->setContentsMargins(12, textDefaults.top(), textDefaults.right(), 0);
    auto *message = new QLabel(texts);
    message->setObjectName(QStringLiteral("msgText"));
    message->setStyleSheet(QStringLiteral(
        "background: none;\nfont-size: 16px;\nfont-family: \"Open Sans\";\nfont-weight: 400;\ncolor: #000000;"));
    message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    message->setWordWrap(true);
    message->setText(tipText(QT_TRANSLATE_NOOP("closeTipDialog", "You want to:")));
    textColumn->addWidget(message);
    // Wraps one check box in its own row, indented 31 pixels under the prompt, and appends that
    // row to the text column. The box is created without a parent, and setParent moves it into the
    // row. The order of the two calls below puts the tray choice above the close choice.
    const auto choiceRow = [texts, textColumn](const char *name, QCheckBox *box) {
        auto *row = new QWidget(texts);
        row->setObjectName(QLatin1String(name));
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setSpacing(8);
        const QMargins rowDefaults = rowLayout->contentsMargins();
        rowLayout->setContentsMargins(31, rowDefaults.top(), rowDefaults.right(), 0);
        box->setParent(row);
        rowLayout->addWidget(box);
        textColumn->addWidget(row);
    };
    m_trayCheckBtn = new QCheckBox(tipText(QT_TRANSLATE_NOOP("closeTipDialog", "Minimize to system tray")));
    m_trayCheckBtn->setObjectName(QStringLiteral("trayCheckBtn"));
    choiceRow("widget_3", m_trayCheckBtn);
    m_exitCheckBtn = new QCheckBox(tipText(QT_TRANSLATE_NOOP("closeTipDialog", "Close application")));
    m_exitCheckBtn->setObjectName(QStringLiteral("exitCheckBtn"));
    choiceRow("widget_8", m_exitCheckBtn);
    bodyRow->addWidget(texts);
    layout->addWidget(body);

    QFrame *bottom = makeButtonFrame(60);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setSpacing(6);
    bottomRow->setContentsMargins(32, 0, 24, 0);
    auto *neverRow = new QWidget(bottom);
    neverRow->setObjectName(QStringLiteral("widget_5"));
    auto *neverLayout = new QHBoxLayout(neverRow);
    neverLayout->setSpacing(8);
    const QMargins neverDefaults = neverLayout->contentsMargins();
    neverLayout->setContentsMargins(0, neverDefaults.top(), neverDefaults.right(), neverDefaults.bottom());
    m_neverShowThisBtn =
        makeNeverShowBox(tipText(QT_TRANSLATE_NOOP("closeTipDialog", "Don't show this again")), 12, neverRow);
    m_neverShowThisBtn->setMinimumHeight(16);
    neverLayout->addWidget(m_neverShowThisBtn);
    bottomRow->addWidget(neverRow);
    m_okBtn = new QPushButton(tipText(QT_TRANSLATE_NOOP("closeTipDialog", "OK")), bottom);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_okBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_okBtn->setMinimumWidth(60);
    m_okBtn->setMaximumSize(160, 40);
    m_okBtn->setCursor(Qt::PointingHandCursor);
    bottomRow->addWidget(m_okBtn);
    layout->addWidget(bottom);

    finishLayout();
    setWindowTitle(tr("Exit Reminder"));

    m_exitCheckBtn->setStyleSheet(checkBoxSheet(12));
    m_trayCheckBtn->setStyleSheet(checkBoxSheet(12));
    // Appends to the button's current style sheet instead of replacing it.
    m_okBtn->setStyleSheet(m_okBtn->styleSheet()
        + blueButtonSheet(QStringLiteral("opacity: 0.8; border-radius: 8px; font-size: 16px; font-weight: 400;")));

    // Without a tray on this desktop only closing is offered; the stored choice is kept for one with a tray.
    m_trayAvailable = SystemTray::isAvailable();
    // The stored choice is read only when a tray exists. Without a tray m_bTray is false, so the
    // line below preselects closing.
    m_bTray = m_trayAvailable && Config::Instance()->getSettingUseSystemTrayWhenClose();
    // The group, exclusive by default, and auto-exclusivity both make checking one box uncheck the
    // other. A click on the box that is already checked does not clear it.
    m_group->addButton(m_exitCheckBtn);
    m_group->addButton(m_trayCheckBtn);
    m_exitCheckBtn->setAutoExclusive(true);
    m_trayCheckBtn->setAutoExclusive(true);
    (m_bTray ? m_trayCheckBtn : m_exitCheckBtn)->setChecked(true);
    if (!m_trayAvailable) {
        m_trayCheckBtn->setEnabled(false);
        m_trayCheckBtn->setToolTip(SystemTray::unavailableTip());
        m_trayCheckBtn->setStyleSheet(m_trayCheckBtn->styleSheet() + SystemTray::disabledChoiceSheet());
    }

    // Connected only after the initial state is set, so only the user's own changes reach the
    // slots.
    connect(m_trayCheckBtn, &QCheckBox::toggled, this, &CloseTipDialog::onTrayToggled);
    connect(m_exitCheckBtn, &QCheckBox::toggled, this, &CloseTipDialog::onExitToggled);
    connect(m_neverShowThisBtn, &QCheckBox::toggled, this, &CloseTipDialog::onNeverShowThisBtnToggled);
    connect(m_okBtn, &QPushButton::clicked, this, &CloseTipDialog::onOkBtnClicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &CloseTipDialog::onCloseClicked);
}

// Only a check sets m_bTray; an uncheck is ignored. Switching from tray to close gives
// onTrayToggled(false), which is skipped, and onExitToggled(true), which sets m_bTray to false.
void CloseTipDialog::onTrayToggled(bool bFlag)
{
    if (bFlag) {
        m_bTray = true;
    }
}

void CloseTipDialog::onExitToggled(bool bFlag)
{
    if (bFlag) {
        m_bTray = false;
    }
}

void CloseTipDialog::onNeverShowThisBtnToggled(bool bFlag)
{
    m_bNeverShow = bFlag;
}

// Stores the choice only when a tray exists and the choice differs from the setting. For example,
// stored false and tray picked: the setting becomes true and the analytics event is sent. Stored
// true and close picked: the setting becomes false and nothing is sent.
void CloseTipDialog::onOkBtnClicked()
{
    Config *config = Config::Instance();
    if (m_trayAvailable && m_bTray != config->getSettingUseSystemTrayWhenClose()) {
        config->setSettingUseSystemTrayWhenClose(m_bTray);
        // Reads back the value just stored, so the event goes out only when the tray setting is
        // now on.
        if (config->getSettingUseSystemTrayWhenClose()) {
            GAnalytics::instance()->sendEvent(QStringLiteral("User"),
                QStringLiteral("set_notification"),
                QStringLiteral("notifi_type"),
                QStringLiteral("minisize application"));
        }
    }
    // Only ever sets the hide flag. Leaving the box unticked does not clear a flag that was stored
    // earlier.
    if (m_bNeverShow) {
        config->setSettingHideCloseTipDialog(true);
    }
    // Accepts only after storing, so a caller that reads m_bTray once the dialog is Accepted sees
    // the final choice.
    accept();
}

void CloseTipDialog::onCloseClicked()
{
    // Rejects without touching Config, whatever is ticked.
    reject();
}
