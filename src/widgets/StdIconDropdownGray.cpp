/*
 * Builds the grey look: a default sheet whose only %1 placeholder sits in the list's top margin,
 * and arrow pictures turned on.
 */
#include "widgets/StdIconDropdownGray.h"

namespace
{
DropdownLook look()
{
    DropdownLook look;
    look.defaultTemplate = QStringLiteral(
        "StdIconDropdownGray { background-color: #F3F3F3; color: #000; border-radius: 4px; padding-left: 12px; "
        "border: 1px solid rgba(243,243,243,1); font-size: 14px;  } "
        "StdIconDropdownGray::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
        "StdIconDropdownGray QListView { background-color: #FFF; border:1px solid rgba(243,243,243,1); font-size: "
        "14px; border-radius: 4px; margin: %1px 0 0 0;}"
        "StdIconDropdownGray QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; "
        "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); "
        "background-color: rgba(247,247,247,1); }"
        "StdIconDropdownGray QListView::item:selected { background-color: rgba(255,255,255,1); }");
    look.arrows = true;
    look.margins = [](int h) { return QMargins(h / 2, 0, h / 2, 0); };
    look.iconSize = [](int h) { return QSize(2 * h / 3, 2 * h / 3); };
    // Same 8×5 size as the drop-down sub-control in the sheet (width 8px, height 5px).
    look.tailSize = QSize(8, 5);
    look.scaledTail = true;
    // One list row is 29 px because the sheet's item is 28 px high plus its 1 px bottom border.
    look.popupRow = 29;
    look.popupExtra = 16;
    return look;
}
} // namespace

StdIconDropdownGray::StdIconDropdownGray(QWidget *parent)
    : DropdownBase(look(), parent)
{
}
