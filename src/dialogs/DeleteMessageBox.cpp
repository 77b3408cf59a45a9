/*
 * Lays out the confirmation inside a fixed 360 by 126 frame. It then sizes the transparent dialog
 * to the window it was asked from, so that window is covered. done is the one exit path: Delete,
 * Cancel and Escape all pass through it and emit sClicked. The static show creates a box, centres
 * it, runs it through DialogRunner and deletes it.
 */
#include "dialogs/DeleteMessageBox.h"

#include "dialogs/CustomShadowEffect.h"
#include "dialogs/DialogRunner.h"
#include "widgets/ShellSurface.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

DeleteMessageBox::DeleteMessageBox(const QString &message, QWidget *parent)
    : QDialog(parent)
    , m_frame(new QFrame(this))
    , m_title(new QLabel(m_frame))
    , m_cancelBtn(new QPushButton(m_frame))
    , m_deleteBtn(new QPushButton(m_frame))
{
    setObjectName(QStringLiteral("DeleteMessageBox"));
    resize(378, 144);
    setWindowTitle(tr("DeleteMessageBox"));
    setStyleSheet(QStringLiteral("QFrame { background-color: #FFFFFF; border: 1px solid rgba(0, 0, 0, 0.05); "
                                 "border-radius: 5px; }"
                                 "QLabel#title { border: 0; font-size: 16px; color: #000000; }"
                                 "QPushButton#cancelBtn { border: 1px solid #EFEFEF; border-radius: 4px; font-size: "
                                 "14px; font-weight: 460; color: #9C9C9C; }"
                                 "QPushButton#cancelBtn:hover { color: rgba(156, 156, 156, 0.7); }"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFixedSize(360, 126);
    layout->addWidget(m_frame);
    m_title->setObjectName(QStringLiteral("title"));
    // Child widgets are placed at fixed positions inside the frame; only the frame itself sits in
    // the layout.
    m_title->setGeometry(5, 5, 350, 61);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setText(tr("TextLabel"));
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setGeometry(200, 70, 116, 32);
    m_cancelBtn->setCursor(Qt::PointingHandCursor);
    m_cancelBtn->setText(tr("Cancel"));
    m_deleteBtn->setObjectName(QStringLiteral("deleteMsgBox_deleteBtn"));
    m_deleteBtn->setGeometry(45, 70, 116, 32);
    m_deleteBtn->setCursor(Qt::PointingHandCursor);
    m_deleteBtn->setText(tr("Delete"));

    m_frame->setFrameShape(QFrame::NoFrame);
    setModal(true);
    // The box covers the window it was asked from.
    if (const QWidget *owner = parent ? parent->window() : nullptr) {
        move(owner->pos());
        // setFixedSize overrides the earlier 378 by 144 resize with the owner's size plus 22
        // pixels of height.
        setFixedSize(owner->width(), owner->height() + 22);
    }
    // Frameless and translucent, so only the white frame and its shadow are visible over the
    // covered window.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ShellSurface::follow(this, m_frame);
    m_title->setText(message);
    CustomShadowEffect::showShadow(m_frame);
    m_frame->setStyleSheet(m_frame->styleSheet()
        + QStringLiteral("QPushButton#deleteMsgBox_deleteBtn { background: %1; border-radius:4px; font-size:14px; "
                         "font-weight:460; color: white; }QPushButton#deleteMsgBox_deleteBtn:hover { background: %2; }")
              .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("rgba(28, 141, 252, 0.7)")));
    // Delete accepts and Cancel rejects; both end in done.
    connect(m_deleteBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Emits only after the base class has set the result and hidden the box. Only Accepted counts as
// true, so a rejection or any other code gives false.
void DeleteMessageBox::done(int result)
{
    QDialog::done(result);
    emit sClicked(result == QDialog::Accepted);
}

bool DeleteMessageBox::show(const QString &message, QWidget *parent)
{
    // QPointer becomes null if the box is destroyed during the nested loop, for example with its
    // parent. Deleting that null pointer then does nothing.
    QPointer<DeleteMessageBox> box = new DeleteMessageBox(message, parent);
    if (const QWidget *owner = parent ? parent->window() : nullptr) {
        // The box already has the owner's width and its height plus 22. Centring therefore keeps
        // the owner's x and moves the box 11 pixels above the owner's top: (600 - 622) / 2 = -11.
        box->move(owner->x() + (owner->width() - box->width()) / 2, owner->y() + (owner->height() - box->height()) / 2);
    }
    const bool confirmed = DialogRunner::exec(box) == QDialog::Accepted;
    // The box lives only for the question; its parent may already have gone during the nested loop.
    delete box.data();
    return confirmed;
}
