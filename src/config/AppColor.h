#pragma once

// The edition's colours from colorInfo: texts in style-sheet notation that callers put into style sheets as they
// stand, and three families of integer channels. Every accessor reads colorInfo afresh; a missing key reads as an
// empty text or 0.

#include <QString>

class QGraphicsDropShadowEffect;

class AppColor
{
public:
    static AppColor *Instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    QString appTheme() const;
    QString appButton() const;
    QString appButtonHover() const;
    QString appGradientButtonBegin() const;
    QString appGradientButtonEnd() const;
    QString appGradientButtonHoverBegin() const;
    QString appGradientButtonHoverEnd() const;
    QString appButtonShadow() const;
    QString appButtonText() const;
    QString appButtonLight() const;
    QString sliderHandle() const;
    QString appMenuActive() const;
    QString appSubmenuActive() const;
    QString menuHelpTranslate() const;
    QString menuHelpTranslateHover() const;
    QString navGradientBegin() const;
    QString navGradientEnd() const;
    QString navSearchEditBack() const;
    QString navSearchEditText() const;
    QString navPasteButton() const;
    QString navPasteButtonHover() const;
    QString navPasteButtonText() const;
    QString navUpgradeButtonBegin() const;
    QString navUpgradeButtonEnd() const;
    QString navUpgradeButtonHoverBegin() const;
    QString navUpgradeButtonHoverEnd() const;
    QString navUpgradeButtonText() const;
    QString navUpgradeButtonShadow() const;
    QString badge() const;
    QString howToDownloadBack() const;

    void appThemeRGBA(int *r, int *g, int *b, int *a) const;
    void appButtonShadowRGBA(int *r, int *g, int *b, int *a) const;
    void navUpgradeButtonShadowRGBA(int *r, int *g, int *b, int *a) const;

    // A new drop shadow in the button-shadow colour (invalid when a channel lies outside 0 to 255), owned by the
    // caller.
    QGraphicsDropShadowEffect *newAppButtonDropShadow() const;

private:
    AppColor() = default;
};
