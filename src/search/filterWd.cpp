/*
 * A floating filter panel laid out from a fixed table of eleven chips in three titled columns.
 * updateConfig reads the site's filter answer and gives each chip whose text matches a label its
 * state and site-relative address. Pressing a chip hides the panel and starts a filtered search
 * with that chip's address. The panel shows when the mouse enters it and hides when the mouse
 * leaves or it loses focus.
 */
#include "search/filterWd.h"

#include "common/JsonHelpers.h"
#include "engine/Search.h"
#include "search/filterItemBtn.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>

namespace
{
// One chip: its object name, its fixed text, and its position inside the chips widget.
struct Chip {
    const char *name;
    const char *text;
    int x;
    int y;
};

// The chip texts are the keys the site's filter labels are matched against: never translated.
const Chip kChips[] = {
    {"hdBtn", "HD", 0, 0},
    {"_4kBtn", "4K", 0, 42},
    {"subtitlesBtn", "Subtitles/CC", 0, 84},
    {"liveBtn", "Live", 0, 126},
    {"todayBtn", "Today", 146, 0},
    {"weekBtn", "This week", 146, 42},
    {"monthBtn", "This month", 146, 84},
    {"yearBtn", "This year", 146, 126},
    {"_4Minuts", "Under 4 minutes", 291, 0},
    {"_4_20Minuts", "4 - 20 minutes", 291, 42},
    {"over20Minuts", "Over 20 minutes", 291, 84},
};

// Makes a grey column heading at a fixed place in the panel body.
QLabel *columnTitle(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setStyleSheet(QStringLiteral("font-size:12px;font-weight:400;color:rgba(92, 92, 92, 1);"));
    return label;
}
} // namespace

filterWd::filterWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("filterWdClass"));
    // Frameless with a translucent background, so only the rounded white body and its shadow show;
    // the 15-pixel margins leave room for the shadow.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    // The panel must be able to take focus, or focusOutEvent could never hide it.
    setFocusPolicy(Qt::StrongFocus);
    resize(472, 254);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    body->setAttribute(Qt::WA_StyledBackground, true);
    body->setStyleSheet(QStringLiteral("QWidget#widget{background:rgba(255, 255, 255, 1);border-radius:8px;}"));
    layout->addWidget(body);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    body->setGraphicsEffect(shadow);

    // The heading x values of 20, 166 and 310 line up with the chip columns at 0, 146 and 291,
    // offset by the chips widget's x of 20.
    columnTitle(body, "label", QCoreApplication::translate("filterWdClass", "Features"), QRect(20, 16, 121, 20));
    columnTitle(body, "label_2", QCoreApplication::translate("filterWdClass", "Upload Date"), QRect(166, 16, 131, 20));
    columnTitle(body, "label_3", QCoreApplication::translate("filterWdClass", "Duration"), QRect(310, 16, 121, 20));
    auto *chips = new QWidget(body);
    chips->setObjectName(QStringLiteral("widget_2"));
    // Chip positions are relative to this widget: the chip at (146, 42) lands at (166, 90) in the
    // body.
    chips->setGeometry(20, 48, 421, 156);
    for (const Chip &chip : kChips) {
        auto *button = new filterItemBtn(chips);
        button->setObjectName(QLatin1String(chip.name));
        button->move(chip.x, chip.y);
        button->setText(QLatin1String(chip.text));
        // Every chip reports its address to the same slot.
        connect(button, &filterItemBtn::sClicked, this, &filterWd::onFilterClicked);
        m_btnList.append(button);
    }
}

void filterWd::updateConfig(const QString &fitResponse)
{
    // The answer must be shaped as data.fit[...]. If either key is missing, the method returns and
    // leaves every chip as it was.
    const QJsonObject answer = cjson::string_to_json(fitResponse);
    if (!answer.contains(QLatin1String("data"))) {
        return;
    }
    const QJsonObject body = answer.value(QLatin1String("data")).toObject();
    if (!body.contains(QLatin1String("fit"))) {
        return;
    }
    const QJsonArray fit = body.value(QLatin1String("fit")).toArray();
    // Each entry updates at most one chip. Chips no entry names keep their earlier state and
    // address.
    for (const QJsonValue &entry : fit) {
        setFilterBtnState(entry.toObject());
    }
}

void filterWd::setFilterBtnState(const QJsonObject &entry)
{
    // The label's simpleText must equal a chip's untranslated text exactly, for example "This
    // week".
    const QString name = entry.value(QLatin1String("label")).toObject().value(QLatin1String("simpleText")).toString();
    for (filterItemBtn *button : qAsConst(m_btnList)) {
        if (button->text() != name) {
            continue;
        }
        const QString status = entry.value(QLatin1String("status")).toString();
        // A missing or unknown status gives the normal look.
        filterItemBtn::CheckState state = filterItemBtn::ChipNormal;
        if (status == QLatin1String("FILTER_STATUS_SELECTED")) {
            state = filterItemBtn::ChipSelected;
        } else if (status == QLatin1String("FILTER_STATUS_DISABLED")) {
            state = filterItemBtn::ChipDisabled;
        }
        button->setChecked(state);
        // A disabled entry leaves whatever address the chip already held.
        if (status != QLatin1String("FILTER_STATUS_DISABLED")) {
            button->setFilter(entry.value(QLatin1String("navigationEndpoint"))
                                  .toObject()
                                  .value(QLatin1String("commandMetadata"))
                                  .toObject()
                                  .value(QLatin1String("webCommandMetadata"))
                                  .toObject()
                                  .value(QLatin1String("url"))
                                  .toString());
        }
        // Only the first chip with a matching text is updated.
        return;
    }
}

void filterWd::onFilterClicked(QString strFilter)
{
    // The panel hides before the search starts.
    hide();
    // The site search accepts only an address on the site itself; anything else becomes the plain search.
    Search::Instance()->searchByFilter(Search::SiteYouTube, strFilter);
}

void filterWd::focusOutEvent(QFocusEvent *event)
{
    // Clicking elsewhere takes the focus away and closes the panel.
    hide();
    QWidget::focusOutEvent(event);
}

void filterWd::enterEvent(QEvent *event)
{
    m_mouseInside = true;
    // The pointer entering the panel keeps it shown.
    show();
    QWidget::enterEvent(event);
}

void filterWd::leaveEvent(QEvent *event)
{
    m_mouseInside = false;
    // Moving the pointer out of the panel closes it at once.
    hide();
    QWidget::leaveEvent(event);
}
