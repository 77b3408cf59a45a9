/*
 * Builds the look of a white combo box (a style sheet template, margins, icon and tail sizes,
 * popup row height and extra space) and passes it to DropdownBase. Its one added behaviour is an
 * addItem that re-applies the sheet and then inserts a text-only item.
 */
#include "widgets/IconDropdown.h"

namespace
{
DropdownLook look()
{
    DropdownLook look;
    // The %1 in the list's top margin is not filled here, so the sheet is passed on as a template.
    look.defaultTemplate = QStringLiteral(
        "IconDropdown { background-color: #FFF; color: #000; border-radius: 4px; padding: 0 0 0 10px; border: 1px "
        "solid rgba(197,197,197,1); font-size: 14px; font-family:'Poppins', 'Open Sans'; } "
        "IconDropdown::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
        "IconDropdown QListView { background-color: #FFF; border:1px solid rgba(197,197,197,1); font-size: 14px; "
        "border-radius: 4px; margin: %1px 0 0 0;}"
        "IconDropdown QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; border-top-left-radius: "
        "4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); }"
        "IconDropdown QListView::item:selected { background-color: rgba(247,247,247,1); }");
    look.arrows = true;
    // Both sizing functions take an int but ignore it, so every call gets the same values.
    look.margins = [](int) { return QMargins(10, 0, 4, 0); };
    look.iconSize = [](int) { return QSize(12, 12); };
    look.tailSize = QSize(12, 12);
    look.scaledTail = false;
    look.popupRow = 28;
    look.popupExtra = 10;
    return look;
}
} // namespace

IconDropdown::IconDropdown(QWidget *parent)
    : DropdownBase(look(), parent)
{
}

void IconDropdown::addItem(const QString &text, const QVariant &userData)
{
    setStyleSheet(styleSheet());
    // A null QIcon gives a text-only row.
    QComboBox::addItem(QIcon(), text, userData);
}
