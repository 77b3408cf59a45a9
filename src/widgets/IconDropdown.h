#pragma once

// The white drop-down with its own default sheet and arrow pictures that point up while the list is open.

#include "widgets/DropdownBase.h"

class IconDropdown : public DropdownBase
{
    Q_OBJECT

public:
    explicit IconDropdown(QWidget *parent = nullptr);

    using QComboBox::addItem;
    // Re-applies the sheet first, so the popup height it refreshes counts the items already there.
    void addItem(const QString &text, const QVariant &userData = QVariant());
};
