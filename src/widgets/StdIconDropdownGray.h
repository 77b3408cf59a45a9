#pragma once

// The grey drop-down with its own default sheet and arrow pictures that point up while the list is open.

#include "widgets/DropdownBase.h"

class StdIconDropdownGray : public DropdownBase
{
    Q_OBJECT

public:
    explicit StdIconDropdownGray(QWidget *parent = nullptr);
};
