#pragma once

// A drop-down styled entirely by its owner: no default sheet and no arrow pictures; its tail shows what
// setTailIcon gave.

#include "widgets/DropdownBase.h"

class StdIconDropdown : public DropdownBase
{
    Q_OBJECT

public:
    explicit StdIconDropdown(QWidget *parent = nullptr);
};
