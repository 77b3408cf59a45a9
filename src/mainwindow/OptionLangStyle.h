#pragma once

// The style of the option menu's Language submenu: its item icons are 12 pixels; everything else is the
// application style's.

#include <QProxyStyle>

class OptionLangStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionLangStyle)

public:
    OptionLangStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
};
