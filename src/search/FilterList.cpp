/*
 * Builds a dropdown list with two groups of four options, duration and upload date. Each option is
 * a flat button holding a check picture and a text label. The constructor creates all eight
 * options before retranslate and the index setters run, because both dereference the labels. A
 * click goes through its slot to choose, which stores that group's index, emits both stored
 * indexes, reports the choice to analytics and hides the list. Pointer exit, focus loss, or an
 * outside sSearchTitleLeave while the pointer is not over the list also hide it.
 */
#include "search/FilterList.h"

#include "config/LinkTranslatorManage.h"
#include "services/GAnalytics.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString kChecked = QStringLiteral(":/image/checked@2x.png");
const QString kCheckable = QStringLiteral(":/image/checkable@2x.png");

// Group heading. Its own style sheet sets a darker grey than the frame's rule for every QLabel,
// and a widget's own sheet takes precedence in the cascade.
QLabel *groupTitle(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedHeight(34);
    label->setStyleSheet(
        QStringLiteral("font-size:14px;font-family:\"Open Sans Semibold\";color:#585858;background:none;"));
    return label;
}
} // namespace

FilterList::FilterList(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("FilterList"));
    resize(259, 349);
    // Strong focus lets the list take focus so that focusOutEvent can hide it. The option buttons
    // take no focus, so clicking them leaves focus on the list.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QFrame#FilterList{background:#FFFFFF;border-radius:6px;}"
                                 "QLabel{font-size:14px;font-family:\"Open Sans Semibold\";color:#9C9C9C;}"));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    // Indents the column 17 px on the left, drops the right margin and keeps the style's top and
    // bottom margins.
    layout->setContentsMargins(17, layout->contentsMargins().top(), 0, layout->contentsMargins().bottom());

    m_durationTitle = groupTitle(this, "label_1");
    layout->addWidget(m_durationTitle);
    // Positions 0 to 3 in each array are the indexes choose stores and emits, so this order must
    // match the indexes the slots pass.
    m_duration[0] = addOption("durAllBtn", &FilterList::onDurAllBtnClicked);
    m_duration[1] = addOption("durUnder4Btn", &FilterList::onDurUnder4BtnClicked);
    m_duration[2] = addOption("dur4to20Btn", &FilterList::onDur4to20BtnClicked);
    m_duration[3] = addOption("durOver20Btn", &FilterList::onDurOver20BtnClicked);
    m_dateTitle = groupTitle(this, "label_2");
    layout->addWidget(m_dateTitle);
    m_date[0] = addOption("dateAllBtn", &FilterList::onDateAllBtnClicked);
    m_date[1] = addOption("dateWeekBtn", &FilterList::onDateWeekBtnClicked);
    m_date[2] = addOption("dateMonthBtn", &FilterList::onDateMonthBtnClicked);
    m_date[3] = addOption("dateYearBtn", &FilterList::onDateYearBtnClicked);
    retranslate();
    setDurationIndex(0);
    setDateIndex(0);
    // sSearchTitleLeave comes from outside the list; the list only answers it here.
    connect(this, &FilterList::sSearchTitleLeave, this, &FilterList::onSearchTitleLeave);
}

// Builds one textless button with two hand-placed child labels: the check picture at (17, 9), 16
// px square, and the text from x 44 across the full 34 px height. The button joins the frame's
// layout and its click goes to the given slot.
FilterList::Option FilterList::addOption(const char *name, void (FilterList::*slot)())
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("border: 0;"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumHeight(34);
    auto *check = new QLabel(button);
    check->setObjectName(QLatin1String(name) + QStringLiteral("Checkbox"));
    check->setGeometry(17, 9, 16, 16);
    check->setScaledContents(true);
    auto *text = new QLabel(button);
    text->setObjectName(QLatin1String(name) + QStringLiteral("Text"));
    text->setGeometry(44, 0, 161, 34);
    layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, slot);
    return Option{button, check, text};
}

void FilterList::retranslate()
{
    m_durationTitle->setText(tr("Duration"));
    m_dateTitle->setText(tr("Upload Date"));
    m_duration[0].text->setText(tr("All"));
    m_duration[1].text->setText(tr("Under 4 minutes"));
    m_duration[2].text->setText(tr("4 - 20 minutes"));
    m_duration[3].text->setText(tr("Over 20 minutes"));
    m_date[0].text->setText(tr("All"));
    m_date[1].text->setText(tr("This week"));
    m_date[2].text->setText(tr("This month"));
    m_date[3].text->setText(tr("This year"));
}

// Gives the entry at index the checked picture and blue text, and the other three entries the
// checkable picture and grey text. For index 2, entries 0, 1 and 3 turn grey; an index outside 0
// to 3 leaves all four grey.
void FilterList::mark(const Option *options, int index)
{
    for (int i = 0; i < 4; ++i) {
        const bool chosen = i == index;
        options[i].check->setPixmap(QPixmap(chosen ? kChecked : kCheckable));
        options[i].text->setStyleSheet(chosen ? QStringLiteral("color: %1;").arg(QLatin1String("rgba(28, 141, 252, 1)"))
                                              : QStringLiteral("color: #9C9C9C;"));
    }
}

void FilterList::setDurationIndex(int index)
{
    m_curDurIndex = index;
    mark(m_duration, index);
}

void FilterList::setDateIndex(int index)
{
    m_curDateIndex = index;
    mark(m_date, index);
}

bool FilterList::isFilterValid() const
{
    return isVisible() && (m_curDateIndex > 0 || m_curDurIndex > 0);
}

// Stores only the clicked group's index but emits both indexes. For example, choosing "Under 4
// minutes" while "This month" is set emits (1, 2).
void FilterList::choose(bool duration, int index, const char *analyticsValue)
{
    if (duration) {
        setDurationIndex(index);
    } else {
        setDateIndex(index);
    }
    emit sUseDurationAndDate(m_curDurIndex, m_curDateIndex);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"),
        QStringLiteral("search_filter"),
        QStringLiteral("filter_type"),
        QLatin1String(analyticsValue));
    // Hides after every choice, including a click on the option already chosen, which still emits
    // and reports.
    hide();
}

void FilterList::onDurAllBtnClicked()
{
    choose(true, 0, "duration_all");
}

void FilterList::onDurUnder4BtnClicked()
{
    choose(true, 1, "duration_under4");
}

void FilterList::onDur4to20BtnClicked()
{
    choose(true, 2, "duration_4to20");
}

void FilterList::onDurOver20BtnClicked()
{
    choose(true, 3, "duration_over20");
}

void FilterList::onDateAllBtnClicked()
{
    choose(false, 0, "date_all");
}

void FilterList::onDateWeekBtnClicked()
{
    choose(false, 1, "date_this_week");
}

void FilterList::onDateMonthBtnClicked()
{
    choose(false, 2, "date_this_month");
}

void FilterList::onDateYearBtnClicked()
{
    choose(false, 3, "date_this_year");
}

// Keeps the list up when the pointer is already over it; enterEvent sets that flag.
void FilterList::onSearchTitleLeave()
{
    if (!m_mouseInside) {
        hide();
    }
}

void FilterList::focusOutEvent(QFocusEvent *event)
{
    hide();
    QFrame::focusOutEvent(event);
}

void FilterList::enterEvent(QEvent *event)
{
    m_mouseInside = true;
    show();
    QFrame::enterEvent(event);
}

void FilterList::leaveEvent(QEvent *event)
{
    m_mouseInside = false;
    hide();
    QFrame::leaveEvent(event);
}

// Re-applies both groups' marks from the stored indexes on every show.
void FilterList::showEvent(QShowEvent *event)
{
    setDurationIndex(m_curDurIndex);
    setDateIndex(m_curDateIndex);
    QFrame::showEvent(event);
}

void FilterList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Only Dutch resizes the list, to 230 px wide at the current height. The manager instance
        // is checked for null first.
        if (LinkTranslatorManage::Instance()
            && LinkTranslatorManage::Instance()->currentLanguage() == QLatin1String("nl")) {
            resize(230, height());
        }
    }
    QFrame::changeEvent(event);
}
