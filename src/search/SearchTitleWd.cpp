/*
 * Builds the site-and-filter bar as three buttons: a site button, a Filters button and a Batch
 * Download button, each drawn from child labels for its icon and title. The labels ignore the
 * mouse, so hover and clicks reach the button. Its sEnter, sLeave and clicked signals drive slots
 * that swap the icon picture and the title colour and emit the bar's signals. retranslate sets the
 * texts and fits each button's minimum width to its own row. changeEvent re-runs retranslate on a
 * language change and then fixes the batch button's width. setSearchSource sets which site name
 * the site button shows.
 */
#include "search/SearchTitleWd.h"

#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "config/LinkTranslatorManage.h"
#include "engine/Search.h"
#include "widgets/Button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace
{
// Makes a fixed square icon label. setScaledContents stretches any pixmap to the square, so a @2x
// resource shows at `size` pixels. WA_TransparentForMouseEvents lets hover and clicks fall through
// to the parent Button, so its sEnter, sLeave and clicked still fire over the icon.
QLabel *picture(QWidget *parent, const char *name, int size, const QString &path)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(size, size);
    label->setScaledContents(true);
    label->setStyleSheet(QStringLiteral("background: none;"));
    label->setPixmap(QPixmap(path));
    label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return label;
}

// Makes a centred title label that the mouse passes through, like the icon, so the whole button
// face stays one hover and click target.
QLabel *title(QWidget *parent, const char *name, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return label;
}
// At least `narrowest` wide, and as wide as the button's own row of icon and title needs.
void fitToTitle(QWidget *button, QLabel *title, int narrowest)
{
    // Polishing applies the label's style sheet font first; without it the size hint would be
    // measured with the default font and could be too narrow.
    title->ensurePolished();
    // Drops the layout's cached size hint, so the hint read on the next line reflects the new
    // text.
    button->layout()->invalidate();
    button->setMinimumWidth(qMax(narrowest, button->layout()->sizeHint().width()));
}
} // namespace

SearchTitleWd::SearchTitleWd(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchTitleWd"));
    // This is only the starting size; the outer layout and its margins (24 left and right, 8 top
    // and bottom) decide the real placement.
    resize(605, 56);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    setStyleSheet(QStringLiteral("background: #F5F5F5;"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 8, 24, 8);

    // The site button's own text is styled fully transparent (alpha 0 in its sheet). What the user
    // reads is m_sourceTitle, and the button text only sets the button's natural width.
    m_sourceBtn = new Button(this);
    m_sourceBtn->setObjectName(QStringLiteral("search_title_source_btn"));
    m_sourceBtn->setMinimumSize(125, 28);
    m_sourceBtn->setCursor(Qt::PointingHandCursor);
    m_sourceBtn->setText(QStringLiteral("YouTube"));
    m_sourceBtn->setStyleSheet(
        QStringLiteral("QPushButton{background:#F5F5F5;border:1px solid #9C9C9C;border-radius:14px;font-size:14px;"
                       "font-family:\"Open Sans\";color:rgba(255,255,255,0.0);}"));
    // The row inside the button is the title, then the down arrow, 9 px apart with 10 px side
    // margins. fitToTitle is not used for this button; its width comes from its own invisible text
    // and the 125 px minimum.
    auto *sourceLayout = new QHBoxLayout(m_sourceBtn);
    sourceLayout->setSpacing(9);
    sourceLayout->setContentsMargins(10, 0, 10, 0);
    m_sourceTitle = title(m_sourceBtn,
        "sourceBtnTitle",
        QStringLiteral("font-size: 14px;font-family:\"Open Sans\";color: #333333; background: none;"));
    m_sourceTitle->setText(QStringLiteral("YouTube"));
    sourceLayout->addWidget(m_sourceTitle);
    // The arrow starts grey; onSourceBtnEnter and onSourceBtnLeave swap it between the blue and
    // grey pictures.
    m_sourceIcon = picture(m_sourceBtn, "sourceBtnIcon", 11, QStringLiteral(":/image/button_down@2x.png"));
    sourceLayout->addWidget(m_sourceIcon);
    layout->addWidget(m_sourceBtn);

    // In the Filters button the icon comes before the title, the reverse of the site button.
    m_filterBtn = new Button(this);
    m_filterBtn->setObjectName(QStringLiteral("search_title_filter_btn"));
    m_filterBtn->setMinimumSize(102, 32);
    m_filterBtn->setCursor(Qt::PointingHandCursor);
    m_filterBtn->setIconSize(QSize(18, 18));
    m_filterBtn->setStyleSheet(QStringLiteral("QPushButton{border:0;font-size:14px;font-family:\"Open Sans\";"
                                              "color:#585858;}QPushButton:hover{color:#51B1F3;}"));
    auto *filterLayout = new QHBoxLayout(m_filterBtn);
    filterLayout->setSpacing(9);
    filterLayout->setContentsMargins(9, 0, 9, 0);
    m_filterIcon = picture(m_filterBtn, "filterBtnIcon", 18, QStringLiteral(":/image/search_filter@2x.png"));
    filterLayout->addWidget(m_filterIcon);
    m_filterTitle = title(m_filterBtn,
        "filterBtnTitle",
        QStringLiteral("font-size:14px;font-family:\"Open Sans Semibold\";color:#585858;background:none;"));
    filterLayout->addWidget(m_filterTitle);
    layout->addWidget(m_filterBtn);
    // The stretch pushes the batch button to the right edge, whatever width the first two buttons
    // take.
    layout->addStretch(1);

    m_batchBtn = new Button(this);
    m_batchBtn->setObjectName(QStringLiteral("search_title_batch_btn"));
    m_batchBtn->setMinimumSize(159, 40);
    m_batchBtn->setCursor(Qt::PointingHandCursor);
    m_batchBtn->setFocusPolicy(Qt::StrongFocus);
    auto *batchLayout = new QHBoxLayout(m_batchBtn);
    batchLayout->setSpacing(9);
    batchLayout->setContentsMargins(14, 0, 14, 0);
    m_batchIcon = picture(m_batchBtn, "batchBtnIcon", 14, QStringLiteral(":/image/batch_download@2x.png"));
    batchLayout->addWidget(m_batchIcon);
    m_batchTitle = title(m_batchBtn, "batchBtnTitle", QString());
    batchLayout->addWidget(m_batchTitle);
    layout->addWidget(m_batchBtn);
    AppColor *colours = AppColor::Instance();
    // Appended to any sheet already on the button. The border and text take the app button colour,
    // and hover fills with the hover colour. The title label's colour is set separately by
    // onBatchBtnEnter and onBatchBtnLeave to match.
    m_batchBtn->setStyleSheet(m_batchBtn->styleSheet()
        + QStringLiteral("QPushButton {background: #FFFFFF; border: 1px solid %1; border-radius: 8px; font-size: 14px; "
                         "color: %1; }QPushButton:hover { background: %2; color: %3; }")
              .arg(colours->appButton(), colours->appButtonHover(), colours->appButtonText()));
    // The titles take their resting style before the buttons are fitted to them.
    onBatchBtnLeave();
    retranslate();

    // Button::sEnter and sLeave come from the Button class; only what the slots do with them is
    // set here.
    connect(m_sourceBtn, &Button::sEnter, this, &SearchTitleWd::onSourceBtnEnter);
    connect(m_sourceBtn, &Button::sLeave, this, &SearchTitleWd::onSourceBtnLeave);
    connect(m_sourceBtn, &Button::clicked, this, &SearchTitleWd::onSourceBtnClicked);
    connect(m_filterBtn, &Button::sEnter, this, &SearchTitleWd::onFilterBtnEnter);
    connect(m_filterBtn, &Button::sLeave, this, &SearchTitleWd::onFilterBtnLeave);
    connect(m_filterBtn, &Button::clicked, this, &SearchTitleWd::onFilterBtnClicked);
    connect(m_batchBtn, &Button::sEnter, this, &SearchTitleWd::onBatchBtnEnter);
    connect(m_batchBtn, &Button::sLeave, this, &SearchTitleWd::onBatchBtnLeave);
    connect(m_batchBtn, &Button::clicked, this, &SearchTitleWd::onBatchBtnClicked);
}

void SearchTitleWd::retranslate()
{
    // Only these two titles are translated; the site names are fixed strings set by
    // setSearchSource.
    m_filterTitle->setText(tr("Filters"));
    m_batchTitle->setText(tr("Batch Download"));
    // The buttons show their titles in labels of their own, so they grow to hold a longer translation.
    fitToTitle(m_filterBtn, m_filterTitle, 102);
    fitToTitle(m_batchBtn, m_batchTitle, 159);
}

void SearchTitleWd::showSourceList(bool show)
{
    // When AppInfo's hideUser is set, the site button stays hidden even if a caller asks to show
    // it.
    m_sourceBtn->setVisible(show && !AppInfo::Instance()->hideUser());
}

void SearchTitleWd::showFilterList(bool show)
{
    m_filterBtn->setVisible(show);
}

void SearchTitleWd::showBatchDownloadBtn(bool show)
{
    m_batchBtn->setVisible(show);
}

bool SearchTitleWd::isBatchDownloadBtnShow() const
{
    // isHidden reports the button's own hidden flag. So this stays true while the bar itself is
    // hidden, whereas isVisible would then return false.
    return !m_batchBtn->isHidden();
}

void SearchTitleWd::setSearchSource(int site)
{
    // A site value that matches no case returns before any change, so the button keeps the name it
    // had.
    QString name;
    QString buttonText;
    switch (site) {
    case Search::SiteYouTube:
        name = buttonText = QStringLiteral("YouTube");
        break;
    case Search::Site4shared:
        name = buttonText = QStringLiteral("4Shared");
        break;
    case Search::SiteSoundCloud:
        name = QStringLiteral("SoundCloud");
        // The button's own text is drawn transparent; spaced out, it only widens the button for the longer name.
        buttonText = QStringLiteral("S o u n d C l o u d");
        break;
    case Search::SiteJamendo:
        name = buttonText = QStringLiteral("Jamendo");
        break;
    default:
        return;
    }
    // The visible name goes to the title label and the spaced-out text goes to the transparent
    // button text. The two differ only for the fourth site.
    m_sourceTitle->setText(name);
    m_sourceBtn->setText(buttonText);
}

// Hover alone opens the site list. It emits sShowSourceList(true) and also takes keyboard focus
// for the button.
void SearchTitleWd::onSourceBtnEnter()
{
    m_sourceIcon->setPixmap(QPixmap(QStringLiteral(":/image/button_down_blue@2x.png")));
    m_sourceTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;color: %1; background: none;").arg(AppColor::Instance()->appButton()));
    m_sourceBtn->setFocus();
    emit sShowSourceList(true);
}

void SearchTitleWd::onSourceBtnLeave()
{
    m_sourceIcon->setPixmap(QPixmap(QStringLiteral(":/image/button_down@2x.png")));
    // The leave handler restores the grey arrow and dark title but emits nothing. Closing the list
    // is left to whoever handles sSearchTitleLeaveEvent or the list itself.
    m_sourceTitle->setStyleSheet(QStringLiteral("font-size: 14px;  color: #333333; background: none;"));
}

// A click sends the same signal as hover, so clicking after hovering asks again for the list to be
// shown.
void SearchTitleWd::onSourceBtnClicked()
{
    emit sShowSourceList(true);
}

void SearchTitleWd::onFilterBtnEnter()
{
    m_filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/search_filter_active@2x.png")));
    m_filterTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;  color: %1; background: none;").arg(AppColor::Instance()->appButton()));
    m_filterBtn->setFocus();
    // Like the site button, hovering Filters opens its list straight away.
    emit sShowFilterList(true);
}

void SearchTitleWd::onFilterBtnLeave()
{
    m_filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/search_filter@2x.png")));
    m_filterTitle->setStyleSheet(QStringLiteral("font-size: 14px;  color: #585858; background: none;"));
}

void SearchTitleWd::onFilterBtnClicked()
{
    emit sShowFilterList(true);
}

void SearchTitleWd::onBatchBtnEnter()
{
    // On hover the title takes the button-text colour to sit on the hover background set by the
    // button's sheet.
    m_batchIcon->setPixmap(QPixmap(QStringLiteral(":/image/Download@2x.png")));
    m_batchTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;color: %1; background: none;").arg(AppColor::Instance()->appButtonText()));
}

void SearchTitleWd::onBatchBtnLeave()
{
    m_batchIcon->setPixmap(QPixmap(QStringLiteral(":/image/batch_download@2x.png")));
    // At rest the title goes back to the app button colour, the same as the button's border and
    // resting text.
    m_batchTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;  color: %1; background: none;").arg(AppColor::Instance()->appButton()));
}

void SearchTitleWd::onBatchBtnClicked()
{
    emit sShowBatchList();
}

void SearchTitleWd::leaveEvent(QEvent *event)
{
    // The signal goes out before the base handler runs, so listeners react as the pointer leaves
    // the whole bar, not a single button.
    emit sSearchTitleLeaveEvent();
    QFrame::leaveEvent(event);
}

void SearchTitleWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Languages that get the wider 190 px batch button instead of 159 px.
        static const QStringList wide = {QStringLiteral("it"),
            QStringLiteral("pt"),
            QStringLiteral("pl"),
            QStringLiteral("sv"),
            QStringLiteral("nl"),
            QStringLiteral("ja")};
        // With no translator manager the language is empty, which matches no entry and gives 159
        // px. For example, "ja" with a fitted minimum of 170 gives max(190, 170) = 190. "en" with
        // 159 gives 159. Any language whose fitted minimum is 200 gets 200.
        const QString language =
            LinkTranslatorManage::Instance() ? LinkTranslatorManage::Instance()->currentLanguage() : QString();
        // Never narrower than its title needs (retranslate fitted its minimum to it).
        m_batchBtn->setFixedWidth(qMax(wide.contains(language) ? 190 : 159, m_batchBtn->minimumWidth()));
    }
    // The base class still sees every change event, including the language change handled above.
    QFrame::changeEvent(event);
}
