/*
 * Builds the shared no-result layout, a centred column of picture, title and contact line, and the
 * keyword variant that fills in its texts. The base takes the contact line's height limit from the
 * subclass, and a click on that line opens the help page. The texts come from
 * onLanguageChangedNotify, which the keyword panel calls once at construction.
 */
#include "search/SearchNoFound.h"

#include "widgets/Pages.h"
#include "widgets/StdLabel.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace
{
const QString kAccent = QStringLiteral("rgba(28, 141, 252, 1)");
} // namespace

SearchNoFoundBase::SearchNoFoundBase(int contactMaxHeight, QWidget *parent)
    : QWidget(parent)
{
    resize(661, 467);
    setMouseTracking(true);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(5);
    outer->setContentsMargins(0, 0, 0, 10);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_2"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setMaximumHeight(248);
    outer->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->addStretch(1);
    auto *column = new QWidget(frame);
    column->setObjectName(QStringLiteral("widget_9"));
    column->setMaximumHeight(180);
    row->addWidget(column);
    row->addStretch(1);

    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setSpacing(6);
    auto *picture = new QLabel(column);
    picture->setObjectName(QStringLiteral("label"));
    picture->setFixedSize(120, 100);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/no_result_found@2x.png")));
    columnLayout->addWidget(picture, 0, Qt::AlignHCenter);
    columnLayout->addSpacing(16);
    m_title = new QLabel(column);
    m_title->setObjectName(QStringLiteral("label_2"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("font-size:20px;font-weight:460;color:#000000;"));
    columnLayout->addWidget(m_title);
    m_contact = new StdLabel(column);
    m_contact->setObjectName(QStringLiteral("label_contact"));
    m_contact->setAlignment(Qt::AlignCenter);
    m_contact->setCursor(Qt::PointingHandCursor);
    m_contact->setMaximumHeight(contactMaxHeight);
    m_contact->setStyleSheet(QStringLiteral("font-size:14px;font-family:\"Open Sans\";color:#000000;"));
    columnLayout->addWidget(m_contact);
    // The trailing stretch pushes the column to the top of the panel, leaving the spare height
    // below it.
    outer->addStretch(1);

    // The whole contact line is the click target, not only its coloured part.
    connect(m_contact, &StdLabel::sClicked, this, &SearchNoFoundBase::onContactUsClicked);
}

QString SearchNoFoundBase::title() const
{
    return m_title->text();
}

QString SearchNoFoundBase::contactText() const
{
    return m_contact->text();
}

bool SearchNoFoundBase::isContactShown() const
{
    // isHidden reports the line's own hidden flag, so the answer holds even while the panel itself
    // is not shown.
    return !m_contact->isHidden();
}

void SearchNoFoundBase::onContactUsClicked()
{
    Pages::Instance()->gotoHelp();
}

SearchNoFound::SearchNoFound(QWidget *parent)
    : SearchNoFoundBase(18, parent)
{
    setObjectName(QStringLiteral("SearchNoFound"));
    onLanguageChangedNotify();
}

void SearchNoFound::onLanguageChangedNotify()
{
    m_title->setText(tr("No results found"));
    // %1 colours the trailing link text with the accent colour, so translations must keep the
    // placeholder.
    m_contact->setText(tr("<html><head/><body><p>Please try different keywords or <span style=\"color: %1;\">contact "
                          "us &gt;</span></p></body></html>")
                           .arg(kAccent));
}

void SearchNoFound::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Only the title is refreshed here; the contact line changes through
        // onLanguageChangedNotify.
        m_title->setText(tr("No results found"));
    }
    QWidget::changeEvent(event);
}
