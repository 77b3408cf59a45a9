/*
 * Checks that AppColor hands back the edition's colour strings and channel values, and that its
 * drop-shadow factory builds an effect from the appButtonShadow channels. The accessors are
 * compared against colorInfo itself, so the table and the accessors must stay in step. init calls
 * InitSkin before each test function and each data row. That lets a case change colorInfo for
 * itself and still expect the edition values in the next case. The AppObjects in m_objects are
 * built once at the Edition stage and released after the last test.
 */
#include "config/AppColor.h"
#include "config/InitSkin.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QGraphicsDropShadowEffect>
#include <QTest>

#include <memory>

// Test class run by QTEST_MAIN, with a GUI application because the shadow effect is a graphics
// object.
class TestAppColor : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application object, so the test environment
    // exists before any Qt-wide state starts.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase() { m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition); }
    // QtTest runs this before every test function and every data row, so each dropShadow row
    // starts from a freshly loaded colour table.
    void init() { QVERIFY(InitSkin()); }
    void editionColours();
    void channelFamilies();
    void dropShadow_data();
    void dropShadow();

private:
    // Owns the application objects for the whole run; reset in cleanupTestCase so they go before
    // the application object does.
    std::unique_ptr<AppObjects> m_objects;
};

void TestAppColor::editionColours()
{
    const AppColor *colours = AppColor::Instance();
    // Values are compared as stored text, so spacing differs between keys, e.g. "rgb(81,177,243)"
    // against "rgb(255, 255, 255)", and must match exactly.
    QCOMPARE(colours->appTheme(), QStringLiteral("rgb(81,177,243)"));
    QCOMPARE(colours->appButtonHover(), QStringLiteral("rgba(81,177,243,0.8)"));
    QCOMPARE(colours->navGradientBegin(), QStringLiteral("rgb(255, 255, 255)"));
    QCOMPARE(colours->badge(), QStringLiteral("rgb(255, 85, 85)"));
    QCOMPARE(colours->howToDownloadBack(), QStringLiteral("rgb(234,242,245)"));

    // Every text accessor reads its own key.
    const QList<QPair<const char *, QString (AppColor::*)() const>> accessors = {
        {"appTheme", &AppColor::appTheme},
        {"appButton", &AppColor::appButton},
        {"appButtonHover", &AppColor::appButtonHover},
        {"appGradientButtonBegin", &AppColor::appGradientButtonBegin},
        {"appGradientButtonEnd", &AppColor::appGradientButtonEnd},
        {"appGradientButtonHoverBegin", &AppColor::appGradientButtonHoverBegin},
        {"appGradientButtonHoverEnd", &AppColor::appGradientButtonHoverEnd},
        {"appButtonShadow", &AppColor::appButtonShadow},
        {"appButtonText", &AppColor::appButtonText},
        {"appButtonLight", &AppColor::appButtonLight},
        {"sliderHandle", &AppColor::sliderHandle},
        {"appMenuActive", &AppColor::appMenuActive},
        {"appSubmenuActive", &AppColor::appSubmenuActive},
        {"menuHelpTranslate", &AppColor::menuHelpTranslate},
        {"menuHelpTranslateHover", &AppColor::menuHelpTranslateHover},
        {"navGradientBegin", &AppColor::navGradientBegin},
        {"navGradientEnd", &AppColor::navGradientEnd},
        {"navSearchEditBack", &AppColor::navSearchEditBack},
        {"navSearchEditText", &AppColor::navSearchEditText},
        {"navPasteButton", &AppColor::navPasteButton},
        {"navPasteButtonHover", &AppColor::navPasteButtonHover},
        {"navPasteButtonText", &AppColor::navPasteButtonText},
        {"navUpgradeButtonBegin", &AppColor::navUpgradeButtonBegin},
        {"navUpgradeButtonEnd", &AppColor::navUpgradeButtonEnd},
        {"navUpgradeButtonHoverBegin", &AppColor::navUpgradeButtonHoverBegin},
        {"navUpgradeButtonHoverEnd", &AppColor::navUpgradeButtonHoverEnd},
        {"navUpgradeButtonText", &AppColor::navUpgradeButtonText},
        {"navUpgradeButtonShadow", &AppColor::navUpgradeButtonShadow},
        {"badge", &AppColor::badge},
        {"howToDownloadBack", &AppColor::howToDownloadBack},
    };
    // Keeps the count of checked accessors explicit, so a new entry added to the list shows up
    // here.
    QCOMPARE(accessors.size(), 30);
    for (const auto &accessor : accessors) {
        const QString value = (colours->*accessor.second)();
        // The key name is the failure message, naming the accessor that broke.
        QVERIFY2(value.startsWith(QLatin1String("rgb")), accessor.first);
        // Equality with the table's own entry shows each accessor reads exactly the key named
        // beside it.
        QCOMPARE(value, colorInfo.value(QLatin1String(accessor.first)).toString());
    }

    // With the key gone the accessor gives an empty string, not a fallback colour.
    colorInfo.remove(QStringLiteral("badge"));
    QCOMPARE(colours->badge(), QString());
}

void TestAppColor::channelFamilies()
{
    const AppColor *colours = AppColor::Instance();
    // The -1 starting values would show any channel that a call leaves unwritten.
    int r = -1, g = -1, b = -1, a = -1;
    colours->appThemeRGBA(&r, &g, &b, &a);
    QCOMPARE(QList<int>({r, g, b, a}), QList<int>({81, 177, 243, 255}));
    colours->appButtonShadowRGBA(&r, &g, &b, &a);
    QCOMPARE(QList<int>({r, g, b, a}), QList<int>({46, 153, 227, 128}));
    colours->navUpgradeButtonShadowRGBA(&r, &g, &b, &a);
    QCOMPARE(QList<int>({r, g, b, a}), QList<int>({245, 70, 70, 85}));

    // Removing the G key and storing B as text gives 81, 0, 0, 255: the missing number and the
    // non-numeric value both read as 0, while R and alpha keep their edition values.
    colorInfo.remove(QStringLiteral("appThemeG"));
    colorInfo.insert(QStringLiteral("appThemeB"), QStringLiteral("243"));
    colours->appThemeRGBA(&r, &g, &b, &a);
    QCOMPARE(QList<int>({r, g, b, a}), QList<int>({81, 0, 0, 255}));
}

void TestAppColor::dropShadow_data()
{
    QTest::addColumn<QVariant>("alpha"); // invalid: the key is removed
    QTest::addColumn<QColor>("colour");

    // Alphas outside 0..255 (300, -1) give an invalid colour; a missing alpha key gives alpha 0
    // with the edition's RGB.
    QTest::newRow("edition") << QVariant(128) << QColor(46, 153, 227, 128);
    QTest::newRow("alpha 300") << QVariant(300) << QColor();
    QTest::newRow("alpha -1") << QVariant(-1) << QColor();
    QTest::newRow("alpha missing") << QVariant() << QColor(46, 153, 227, 0);
}

void TestAppColor::dropShadow()
{
    QFETCH(QVariant, alpha);
    QFETCH(QColor, colour);

    // Each row either stores its alpha as a number or drops the key.
    if (alpha.isValid()) {
        colorInfo.insert(QStringLiteral("appButtonShadowA"), alpha.toInt());
    } else {
        colorInfo.remove(QStringLiteral("appButtonShadowA"));
    }
    // The effect comes back without a parent, so the unique_ptr must own and delete it.
    std::unique_ptr<QGraphicsDropShadowEffect> shadow(AppColor::Instance()->newAppButtonDropShadow());
    QVERIFY(shadow);
    QCOMPARE(shadow->parent(), nullptr);
    QCOMPARE(shadow->blurRadius(), 16.0);
    QCOMPARE(shadow->offset(), QPointF(2, 4));
    // Only valid colours are compared channel by channel; for the out-of-range rows the validity
    // check is all.
    QCOMPARE(shadow->color().isValid(), colour.isValid());
    if (colour.isValid()) {
        QCOMPARE(shadow->color(), colour);
    }
}

QTEST_MAIN(TestAppColor)
#include "TestAppColor.moc"
