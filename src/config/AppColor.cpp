/*
 * Serves the edition's colours by reading the colorInfo table on every call, so a changed table is
 * seen by the next call. Text accessors return one key's value as a string. The RGBA accessors
 * fill four ints from keys formed by appending R, G, B and A to a family name.
 * newAppButtonDropShadow turns the button-shadow channels into a new effect. The one instance sits
 * in a process-wide holder that createInstance fills and destroyInstance empties; Instance() only
 * reads it.
 */
#include "config/AppColor.h"

#include "common/ProcessObject.h"
#include "config/InitSkin.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>

namespace
{

// The value comes back as text only when it is a string; a number or an object under the key also
// gives an empty text.
QString colour_text(const char *key)
{
    return colorInfo.value(QLatin1String(key)).toString();
}

// Builds the four keys by appending one letter to the family: the family "appTheme" reads
// "appThemeR", "appThemeG", "appThemeB" and "appThemeA". All four pointers must be non-null,
// because each one is written even when its key is absent, and then gets 0.
void channels(const QString &family, int *r, int *g, int *b, int *a)
{
    *r = colorInfo.value(family + QLatin1Char('R')).toInt();
    *g = colorInfo.value(family + QLatin1Char('G')).toInt();
    *b = colorInfo.value(family + QLatin1Char('B')).toInt();
    *a = colorInfo.value(family + QLatin1Char('A')).toInt();
}

// This is the range QColor's integer constructor accepts for each channel: 255 passes, while 256
// and -1 fail.
bool in_channel_range(int value)
{
    return value >= 0 && value <= 255;
}

} // namespace

namespace
{
ProcessObject<AppColor> g_instance("AppColor");
} // namespace

AppColor *AppColor::Instance()
{
    return g_instance.get();
}

void AppColor::createInstance()
{
    g_instance.set(new AppColor);
}

void AppColor::destroyInstance()
{
    delete g_instance.take();
}

QString AppColor::appTheme() const
{
    return colour_text("appTheme");
}

QString AppColor::appButton() const
{
    return colour_text("appButton");
}

QString AppColor::appButtonHover() const
{
    return colour_text("appButtonHover");
}

QString AppColor::appGradientButtonBegin() const
{
    return colour_text("appGradientButtonBegin");
}

QString AppColor::appGradientButtonEnd() const
{
    return colour_text("appGradientButtonEnd");
}

QString AppColor::appGradientButtonHoverBegin() const
{
    return colour_text("appGradientButtonHoverBegin");
}

QString AppColor::appGradientButtonHoverEnd() const
{
    return colour_text("appGradientButtonHoverEnd");
}

QString AppColor::appButtonShadow() const
{
    return colour_text("appButtonShadow");
}

QString AppColor::appButtonText() const
{
    return colour_text("appButtonText");
}

QString AppColor::appButtonLight() const
{
    return colour_text("appButtonLight");
}

QString AppColor::sliderHandle() const
{
    return colour_text("sliderHandle");
}

QString AppColor::appMenuActive() const
{
    return colour_text("appMenuActive");
}

QString AppColor::appSubmenuActive() const
{
    return colour_text("appSubmenuActive");
}

QString AppColor::menuHelpTranslate() const
{
    return colour_text("menuHelpTranslate");
}

QString AppColor::menuHelpTranslateHover() const
{
    return colour_text("menuHelpTranslateHover");
}

QString AppColor::navGradientBegin() const
{
    return colour_text("navGradientBegin");
}

QString AppColor::navGradientEnd() const
{
    return colour_text("navGradientEnd");
}

QString AppColor::navSearchEditBack() const
{
    return colour_text("navSearchEditBack");
}

QString AppColor::navSearchEditText() const
{
    return colour_text("navSearchEditText");
}

QString AppColor::navPasteButton() const
{
    return colour_text("navPasteButton");
}

QString AppColor::navPasteButtonHover() const
{
    return colour_text("navPasteButtonHover");
}

QString AppColor::navPasteButtonText() const
{
    return colour_text("navPasteButtonText");
}

QString AppColor::navUpgradeButtonBegin() const
{
    return colour_text("navUpgradeButtonBegin");
}

QString AppColor::navUpgradeButtonEnd() const
{
    return colour_text("navUpgradeButtonEnd");
}

QString AppColor::navUpgradeButtonHoverBegin() const
{
    return colour_text("navUpgradeButtonHoverBegin");
}

QString AppColor::navUpgradeButtonHoverEnd() const
{
    return colour_text("navUpgradeButtonHoverEnd");
}

QString AppColor::navUpgradeButtonText() const
{
    return colour_text("navUpgradeButtonText");
}

QString AppColor::navUpgradeButtonShadow() const
{
    return colour_text("navUpgradeButtonShadow");
}

QString AppColor::badge() const
{
    return colour_text("badge");
}

QString AppColor::howToDownloadBack() const
{
    return colour_text("howToDownloadBack");
}

void AppColor::appThemeRGBA(int *r, int *g, int *b, int *a) const
{
    // The channels are passed on unchecked, so a caller may receive values outside 0 to 255.
    channels(QStringLiteral("appTheme"), r, g, b, a);
}

void AppColor::appButtonShadowRGBA(int *r, int *g, int *b, int *a) const
{
    channels(QStringLiteral("appButtonShadow"), r, g, b, a);
}

void AppColor::navUpgradeButtonShadowRGBA(int *r, int *g, int *b, int *a) const
{
    channels(QStringLiteral("navUpgradeButtonShadow"), r, g, b, a);
}

QGraphicsDropShadowEffect *AppColor::newAppButtonDropShadow() const
{
    // Starts at 0, although appButtonShadowRGBA overwrites all four, with 0 for any absent key.
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
    appButtonShadowRGBA(&r, &g, &b, &a);
    auto *shadow = new QGraphicsDropShadowEffect;
    // Only the colour comes from the skin; the blur radius and the offset are fixed here.
    shadow->setBlurRadius(16);
    // Built only from valid channels: QColor would warn about the others, and callers get an invalid colour.
    const bool valid = in_channel_range(r) && in_channel_range(g) && in_channel_range(b) && in_channel_range(a);
    // For example, channels 0, 0, 0 and 80 give a translucent black shadow, while an alpha of 300
    // gives QColor(), an invalid colour.
    shadow->setColor(valid ? QColor(r, g, b, a) : QColor());
    // A positive offset moves the shadow 2 pixels right and 4 pixels down from the widget.
    shadow->setOffset(2, 4);
    return shadow;
}
