/*
 * Builds the DropdownLook for this drop-down. It has no default sheet and no arrows, and its
 * margins and icon size follow the height h: for h = 30 the side margins are 15 px and the icon is
 * 20×20.
 */
#include "widgets/StdIconDropdown.h"

namespace
{
DropdownLook look()
{
    DropdownLook look;
    look.arrows = false;
    look.margins = [](int h) { return QMargins(h / 2, 0, h / 2, 0); };
    look.iconSize = [](int h) { return QSize(2 * h / 3, 2 * h / 3); };
    look.tailSize = QSize(20, 20);
    look.scaledTail = true;
    look.popupRow = 28;
    look.popupExtra = 28;
    return look;
}
} // namespace

StdIconDropdown::StdIconDropdown(QWidget *parent)
    : DropdownBase(look(), parent)
{
}
