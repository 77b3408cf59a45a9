/*
 * Lays out the shared shell of the small popup questions. The constructor sets up the frameless
 * popup, the coloured panel, its empty column and the close cross. A subclass then adds its rows
 * through panelLayout(), using the helpers for the check box, the button frame and the style
 * sheets, and ends with finishLayout().
 */
#include "dialogs/TipDialog.h"

#include "config/AppColor.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

TipDialog::TipDialog(QWidget *parent, const QSize &size, const QString &background, int bottomMargin)
    : BaseDialog(parent, true)
{
    setWindowFlags(windowFlags() | Qt::Popup | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(500);

    QFrame *panel = m_pMainFrame;
    panel->resize(size);
    panel->setStyleSheet(QStringLiteral("QFrame\n{\nbackground: %1;\n}\n").arg(background));
    m_panelLayout = new QVBoxLayout(panel);
    m_panelLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_panelLayout->setSpacing(6);
    m_panelLayout->setContentsMargins(0, 0, 0, bottomMargin);

    // The cross is a child of the panel but not of its layout, so rows added later never push it;
    // finishLayout() places it.
    m_closeBtn = new QPushButton(panel);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(14, 14);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;\nimage: url(:/image/black_x.png);"));
}

QCheckBox *TipDialog::makeNeverShowBox(const QString &text, int fontSize, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QStringLiteral("neverShowThisBtn"));
    box->setStyleSheet(checkBoxSheet(fontSize));
    return box;
}

QFrame *TipDialog::makeButtonFrame(int maximumHeight)
{
    // Made on the panel but not put in its column; the subclass adds it where its button row
    // belongs.
    auto *frame = new QFrame(m_pMainFrame);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMaximumHeight(maximumHeight);
    frame->setStyleSheet(QStringLiteral("border: 0;"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QString TipDialog::checkBoxSheet(int fontSize)
{
    return QStringLiteral("QCheckBox { font-size: %1px;  color: #000000; }QCheckBox::indicator{ width:18px; "
                          "height:18px; } QCheckBox::indicator:unchecked{ image: url(:/image/checkbox_unchecked.png); "
                          "} QCheckBox::indicator:checked{ image: url(:/image/checkbox_checked.png); } ")
        .arg(fontSize);
}

QString TipDialog::blueButtonSheet(const QString &shape)
{
    // The shape fills %1 and the application's button text colour fills %2, so "border-radius:
    // 4px;" gives a rounded blue button.
    return QStringLiteral("QPushButton { background: rgba(28, 141, 252, 1); %1 color: %2; }QPushButton:hover { "
                          "background: rgba(28, 141, 252, 0.7); }")
        .arg(shape, AppColor::Instance()->appButtonText());
}

void TipDialog::finishLayout()
{
    // Widgets a subclass created after the cross would stack over it; raise() brings it back on
    // top.
    m_closeBtn->raise();
    useFrameSize();
    setBorderRadius(6);
    m_closeBtn->move(15, 15);
}
