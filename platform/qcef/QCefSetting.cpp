/*
 * Out-of-line default constructor; every member keeps its in-class default.
 */
#include "qcef/QCefSetting.h"

QCefSetting::QCefSetting() = default;
