/*
 * Builds the panel a list shows when it has nothing: a two-page stack whose first page stacks a
 * picture, the "No files yet" text and a word-wrapped link, and whose second page stays empty.
 * initGoHome and initGoDownloaded each give the link its text and route its click to one Pages
 * signal, and record which one in m_goDownloaded. onLanguageChangedNotify translates the text
 * again and replays whichever of the two was called last, so the link keeps its target after a
 * language switch.
 */
#include "library/NoFilesYet.h"

#include "widgets/Pages.h"
#include "widgets/StdLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{
// Put into the underlined span of both link texts through their %1.
const char *const kLinkColour = "rgba(28, 141, 252, 1)";
} // namespace

NoFilesYet::NoFilesYet(QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget(this))
    , m_text(new QLabel)
    , m_link(new StdLabel)
{
    setObjectName(QStringLiteral("NoFilesYet"));
    resize(788, 519);
    // The outer layout has no margins or spacing, so the stack fills the whole panel.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(m_stack);

    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *pageRow = new QHBoxLayout(page);
    pageRow->setContentsMargins(0, 0, 0, 0);
    pageRow->setSpacing(0);
    auto *column = new QWidget(page);
    column->setObjectName(QStringLiteral("downloading_nofiles"));
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(2);
    // This expanding spacer and the one after the link row share the free height, so the picture,
    // text and link stay centred vertically.
    columnLayout->addItem(new QSpacerItem(20, 9, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *pictureRow = new QWidget(column);
    pictureRow->setObjectName(QStringLiteral("widget_4"));
    auto *pictureLayout = new QHBoxLayout(pictureRow);
    // A margin of -1 keeps the style's default for left and right; only top and bottom are set to
    // 9.
    pictureLayout->setContentsMargins(-1, 9, -1, 9);
    auto *picture = new QLabel(pictureRow);
    picture->setObjectName(QStringLiteral("label"));
    picture->setFixedSize(143, 131);
    picture->setStyleSheet(QStringLiteral("image: url(:/image/downloaded_noresultsfound.png);"));
    pictureLayout->addWidget(picture);
    // Centring keeps the row at the 143 × 131 picture's width instead of letting it stretch across
    // the column.
    columnLayout->addWidget(pictureRow, 0, Qt::AlignHCenter);

    // The label was made without a parent in the initializer list; it gets the column here.
    m_text->setParent(column);
    m_text->setObjectName(QStringLiteral("not_files_yet_label"));
    // Capped at the 20 px font size, so the text row never takes spare height from the spacers.
    m_text->setMaximumHeight(20);
    m_text->setStyleSheet(QStringLiteral("font-size: 20px; color: #000000;"));
    m_text->setAlignment(Qt::AlignCenter);
    columnLayout->addWidget(m_text);

    auto *linkRow = new QWidget(column);
    linkRow->setObjectName(QStringLiteral("try_search_or_home"));
    auto *linkLayout = new QHBoxLayout(linkRow);
    linkLayout->setContentsMargins(-1, 9, -1, 9);
    linkLayout->setSpacing(0);
    // The stretches on both sides centre the link, which is fixed at 520 wide; longer translations
    // wrap inside that width.
    linkLayout->addStretch(1);
    m_link->setParent(linkRow);
    m_link->setObjectName(QStringLiteral("toOtherPageLabel"));
    m_link->setMinimumSize(520, 30);
    m_link->setMaximumWidth(520);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setStyleSheet(QStringLiteral("font-size: 14px; color: #000000;"));
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setWordWrap(true);
    linkLayout->addWidget(m_link);
    linkLayout->addStretch(1);
    columnLayout->addWidget(linkRow);
    columnLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pageRow->addWidget(column);
    m_stack->addWidget(page);

    // The paste card of the second page is never shown; the page only keeps the stack's shape.
    auto *guidPage = new QWidget;
    guidPage->setObjectName(QStringLiteral("guidPage"));
    m_stack->addWidget(guidPage);
    m_stack->setCurrentIndex(0);

    // Set again by onLanguageChangedNotify after a language switch.
    m_text->setText(tr("No files yet"));
}

void NoFilesYet::initGoHome()
{
    // Recorded first, so a later language change replays this call.
    m_goDownloaded = false;
    Pages *pages = Pages::Instance();
    // Removes an earlier identical connection, so calling this again still makes one click emit
    // the signal once.
    disconnect(m_link, &StdLabel::sClicked, pages, &Pages::sGotoHome);
    m_link->setText(
        tr("<html><head/><body><p>Please try to search keywords or paste URL from <span "
           "style=\"text-decoration: underline; color:%1;\">Home</span> to download files.</p></body></html>")
            .arg(QLatin1String(kLinkColour)));
    // A direct connection emits the Pages signal inside the click's own handling.
    connect(m_link, &StdLabel::sClicked, pages, &Pages::sGotoHome, Qt::DirectConnection);
}

void NoFilesYet::initGoDownloaded()
{
    m_goDownloaded = true;
    Pages *pages = Pages::Instance();
    disconnect(m_link, &StdLabel::sClicked, pages, &Pages::sGotoDownloaded);
    m_link->setText(tr("<html><head/><body><p style=\"font-family: 'Poppins', 'Microsoft YaHei'; font-size: 14px;\">If "
                       "you can't find the downloaded file, you can check on <span style=\"text-decoration: underline; "
                       "color:%1; font-family: 'Poppins', 'Microsoft YaHei'; font-size: "
                       "16px;\">Downloaded</span>.</p></body></html>")
                        .arg(QLatin1String(kLinkColour)));
    connect(m_link, &StdLabel::sClicked, pages, &Pages::sGotoDownloaded, Qt::DirectConnection);
}

// Sets the text and link again in the new language.
void NoFilesYet::onLanguageChangedNotify()
{
    m_text->setText(tr("No files yet"));
    if (m_goDownloaded) {
        initGoDownloaded();
    } else {
        initGoHome();
    }
}
