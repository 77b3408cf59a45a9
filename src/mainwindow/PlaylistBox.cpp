/*
 * Builds a frameless popup question with an icon, a link label, a message and two buttons, and
 * reports the answer as the dialog result. The playlist button accepts and the clip button
 * rejects, so a caller that runs it modally reads Accepted as "whole playlist". setUrl is called
 * after construction. It stores the link and shows it shortened in the label, which opens the
 * stored link when clicked. An empty link keeps the label hidden and swaps in a more general
 * question.
 */
#include "mainwindow/PlaylistBox.h"

#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "widgets/StdLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

PlaylistBox::PlaylistBox(QWidget *parent)
    : BaseDialog(parent, true)
    , m_urlText(nullptr)
    , m_msgText(nullptr)
    , m_showPlaylistBtn(nullptr)
    , m_showClipBtn(nullptr)
{
    setObjectName(QStringLiteral("PlaylistBox"));
    // Width is pinned at 552 by equal minimum and maximum. Height may shrink below 196 but never
    // grow past it. The message row's margins (29 and 32), icon (47) and spacing (24) leave 552 -
    // 132 = 420 pixels for the text column, the width setUrl shortens the link to.
    m_pMainFrame->resize(552, 196);
    m_pMainFrame->setMinimumWidth(552);
    m_pMainFrame->setMaximumWidth(552);
    m_pMainFrame->setMaximumHeight(196);
    setWindowTitle(tr("PlaylistBox"));

    auto *verticalLayout = new QVBoxLayout(m_pMainFrame);
    verticalLayout->setSpacing(20);
    verticalLayout->setContentsMargins(0, 0, 0, 11);

    // An empty strip of at most 20 pixels whose only job is to push the message row down from the
    // top edge.
    auto *top = new QWidget(m_pMainFrame);
    top->setObjectName(QStringLiteral("widget"));
    top->setMaximumHeight(20);
    verticalLayout->addWidget(top);

    auto *messageRow = new QWidget(m_pMainFrame);
    messageRow->setObjectName(QStringLiteral("widget_2"));
    auto *horizontalLayout3 = new QHBoxLayout(messageRow);
    horizontalLayout3->setSpacing(24);
    horizontalLayout3->setContentsMargins(29, 0, 32, 0);
    auto *icon = new QLabel(messageRow);
    icon->setObjectName(QStringLiteral("msg_ico"));
    icon->setFixedSize(47, 47);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/std_msg_ask.png")));
    icon->setScaledContents(true);
    horizontalLayout3->addWidget(icon, 0, Qt::AlignTop);

    auto *texts = new QWidget(messageRow);
    texts->setObjectName(QStringLiteral("widget_3"));
    auto *verticalLayout2 = new QVBoxLayout(texts);
    verticalLayout2->setSpacing(6);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);
    m_urlText = new StdLabel(texts);
    m_urlText->setObjectName(QStringLiteral("urlText"));
    // Word wrap is off so a long link stays on one line; setUrl shortens it to fit instead.
    m_urlText->setStyleSheet(QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\nfont-weight: "
                                            "400;\ncolor: #0060F0;\ntext-decoration: underline;"));
    m_urlText->setWordWrap(false);
    m_urlText->setCursor(Qt::PointingHandCursor);
    verticalLayout2->addWidget(m_urlText);
    m_msgText = new QLabel(texts);
    m_msgText->setObjectName(QStringLiteral("msgText"));
    m_msgText->setMinimumHeight(40);
    m_msgText->setStyleSheet(QStringLiteral("font-size: 14px;\nfont-weight: 400;\ncolor: #000000;\n\n"));
    m_msgText->setWordWrap(true);
    m_msgText->setText(
        tr("This video is a part of a playlist. Would you like to show the whole playlist or only the clip?"));
    verticalLayout2->addWidget(m_msgText);
    horizontalLayout3->addWidget(texts, 1);
    verticalLayout->addWidget(messageRow);

    auto *buttons = new QFrame(m_pMainFrame);
    buttons->setObjectName(QStringLiteral("frame"));
    buttons->setStyleSheet(QStringLiteral("border: 0;"));
    auto *horizontalLayout2 = new QHBoxLayout(buttons);
    horizontalLayout2->setSpacing(16);
    horizontalLayout2->setContentsMargins(0, 0, 32, 0);
    // The empty label takes all the stretch, which pushes both buttons to the right, 32 pixels in
    // from the edge.
    auto *filler = new QLabel(buttons);
    filler->setObjectName(QStringLiteral("label"));
    horizontalLayout2->addWidget(filler, 1);
    m_showPlaylistBtn = new QPushButton(tr("Download Playlist"), buttons);
    m_showPlaylistBtn->setObjectName(QStringLiteral("showPlaylistBtn"));
    m_showPlaylistBtn->setFixedHeight(40);
    m_showPlaylistBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_showPlaylistBtn->setCursor(Qt::PointingHandCursor);
    horizontalLayout2->addWidget(m_showPlaylistBtn);
    m_showClipBtn = new QPushButton(tr("Download Clip"), buttons);
    m_showClipBtn->setObjectName(QStringLiteral("showClipBtn"));
    m_showClipBtn->setFixedHeight(40);
    m_showClipBtn->setMaximumWidth(185);
    m_showClipBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_showClipBtn->setCursor(Qt::PointingHandCursor);
    horizontalLayout2->addWidget(m_showClipBtn);
    verticalLayout->addWidget(buttons);

    // The flags are extended rather than replaced, so whatever BaseDialog already set is kept.
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(500);
    useFrameSize();
    setBorderRadius(16);
    centerWindow(false);
    setWindowModality(Qt::WindowModal);

    // The same sheet is appended to each button's existing sheet, so both show the same blue, and
    // the same blue at 0.7 opacity on hover.
    const QString buttonStyle =
        QStringLiteral("QPushButton { background: %1; border-radius: 8px; font-size: 16px; "
                       "font-weight: 400; color: #FFFFFF; padding: 0 15px; }"
                       "QPushButton:hover { background: %2; }")
            .arg(QStringLiteral("rgba(28, 141, 252, 1)"), QStringLiteral("rgba(28, 141, 252, 0.7)"));
    m_showPlaylistBtn->setStyleSheet(m_showPlaylistBtn->styleSheet() + buttonStyle);
    m_showClipBtn->setStyleSheet(m_showClipBtn->styleSheet() + buttonStyle);

    // Accept and reject are the only ways the buttons end the dialog, and the result code is all a
    // caller gets back.
    connect(m_showPlaylistBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_showClipBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_urlText, &StdLabel::sClicked, this, &PlaylistBox::onUrlTextClicked);
    // Stays hidden until setUrl receives a non-empty link.
    m_urlText->setVisible(false);
}

void PlaylistBox::setUrl(QString url)
{
    m_url = url;
    if (!url.isEmpty()) {
        // The label shows the link shortened to 420 pixels in its own font; m_url keeps the full
        // text.
        m_urlText->setText(format_middle_elide_text(url, m_urlText->font(), 420));
    } else {
        // With no single link to show, the message speaks of links in general.
        m_msgText->setText(tr("Some links are individual videos within a playlist. Would yould you like to download "
                              "the whole playlist or only the clip?"));
    }
    m_urlText->setVisible(!url.isEmpty());
}

void PlaylistBox::onUrlTextClicked()
{
    // Opens the full stored link, not the shortened label text.
    open_url(m_url);
}
