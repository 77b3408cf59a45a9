#include "system/WindowButtons.h"

bool platformDrawsFramelessWindowButtons()
{
    // X11 and Wayland window managers decorate only windows that ask for a frame; a frameless window gets nothing.
    return false;
}
