/*
 * Builds the no-result panel for a pasted link. Its title depends on the kind of link set with
 * setType, and its longer contact text wraps within a 40 pixel height.
 */
#include "search/SearchNoFoundUrl.h"

#include "widgets/StdLabel.h"

#include <QEvent>
#include <QLabel>

SearchNoFoundUrl::SearchNoFoundUrl(QWidget *parent)
    : SearchNoFoundBase(40, parent)
{
    setObjectName(QStringLiteral("SearchNoFoundUrl"));
    m_contact->setWordWrap(true);
    onLanguageChangedNotify();
    // m_type is still empty here, so updateUI sets the generic title.
    updateUI();
}

void SearchNoFoundUrl::setType(QString type)
{
    m_type = std::move(type);
    updateUI();
}

void SearchNoFoundUrl::updateUI()
{
    // The three channel types and the account-videos type hide the contact line, while the liked
    // and favorites types keep its current visibility. updateUI never shows the line again; that
    // is left to showLabelContact.
    if (m_type == QLatin1String("yt_channel_videos") || m_type == QLatin1String("yt_channel_shorts")
        || m_type == QLatin1String("yt_channel_streams")) {
        m_title->setText(tr("This channel has no videos."));
        m_contact->hide();
    } else if (m_type == QLatin1String("tiktok_account_videos")) {
        m_title->setText(tr("This user has not published any videos."));
        m_contact->hide();
    } else if (m_type == QLatin1String("tiktok_account_liked")) {
        m_title->setText(tr("This user's liked videos are private or empty."));
    } else if (m_type == QLatin1String("tiktok_account_favorites")) {
        m_title->setText(tr("This user's favorites are empty."));
    } else {
        m_title->setText(tr("No results found"));
    }
}

void SearchNoFoundUrl::showLabelContact(bool show)
{
    m_contact->setVisible(show);
}

void SearchNoFoundUrl::setContact(QString text)
{
    m_title->setText(text);
}

void SearchNoFoundUrl::onLanguageChangedNotify()
{
    m_contact->setText(
        tr("<html><head/><body><p>You've entered an invalid URL or the site is not supported. <br/>Please "
           "enter some words to try again or <span style=\"color: %1;\">contact us "
           "&gt;</span></p></body></html>")
            .arg(QStringLiteral("rgba(28, 141, 252, 1)")));
}

void SearchNoFoundUrl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Retranslates the title for the current type; the contact text follows
        // onLanguageChangedNotify.
        updateUI();
    }
    QWidget::changeEvent(event);
}
