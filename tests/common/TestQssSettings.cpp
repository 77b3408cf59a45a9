/*
 * Checks the qss_settings style-sheet builders, rounded_pixmap and the two rgba-string parsers.
 * Each one is applied to a fresh widget or value, and the test compares the resulting text, pixels
 * or numbers. Long sheets are matched by fixed prefixes, fragments, suffixes and brace or selector
 * counts instead of whole strings, so those counts pin how many rules each builder emits. Each
 * data-driven slot pairs a _data table with a slot that fetches its columns.
 */
#include "common/QssSettings.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

class TestQssSettings : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void scrollBarSheet();
    void sliderSizes_data();
    void sliderSizes();
    void indicatorSheets();
    void buttonEditAndProgressSheets();
    void roundedPixmap();
    void stringToRgba_data();
    void stringToRgba();
    void rgbaToQColor_data();
    void rgbaToQColor();
};

void TestQssSettings::scrollBarSheet()
{
    QScrollBar bar;
    // A sheet set beforehand lets the test prove that the builder replaces it instead of
    // appending.
    bar.setStyleSheet(QStringLiteral("QScrollBar{background:red;}"));
    // The expected strings show the argument order: background, handle, hover, pressed, handle
    // minimum length 30, radius 4, bar thickness 8.
    qss_settings::setScrollBarQss(&bar, "#EEE", "#AAA", "#999", "#888", 30, 4, 8);
    const QString sheet = bar.styleSheet();
    QVERIFY(sheet.startsWith(QStringLiteral("QScrollBar:horizontal{background:#EEE;padding:0px 0px 0px 0px;"
                                            "border-radius: 4px;height:8px;}")));
    QVERIFY(!sheet.contains(QStringLiteral("red"))); // the old sheet is replaced
    QVERIFY(sheet.contains(QStringLiteral("QScrollBar:vertical{background:#EEE;padding:0px 0px 0px 0px;"
                                          "border-radius: 4px;width:8px;}")));
    QVERIFY(sheet.contains(QStringLiteral("QScrollBar::handle:horizontal{background:#AAA;min-width:30px;"
                                          "border-radius: 4px;}")));
    QVERIFY(sheet.contains(QStringLiteral("QScrollBar::handle:vertical{background:#AAA;min-height:30px;")));
    QVERIFY(sheet.contains(QStringLiteral("QScrollBar::handle:vertical:hover{background:#999;}")));
    QVERIFY(sheet.contains(QStringLiteral("QScrollBar::handle:horizontal:pressed{background:#888;}")));
    QVERIFY(sheet.contains(QStringLiteral("QScrollBar::add-page:horizontal{background:#EEE;}")));
    QVERIFY(sheet.contains(QStringLiteral("QScrollBar::sub-page:vertical{background:#EEE;border-radius: 4px;}")));
    QVERIFY(sheet.endsWith(QStringLiteral("QScrollBar::sub-line:vertical{background:none;}")));
    // Sixteen closing braces means exactly sixteen rules, so no rule may be added or dropped
    // unnoticed.
    QCOMPARE(sheet.count(QLatin1Char('}')), 16);
}

void TestQssSettings::sliderSizes_data()
{
    QTest::addColumn<int>("thickness");
    QTest::addColumn<QString>("groove");
    QTest::addColumn<QString>("horizontalHandle");
    QTest::addColumn<QString>("verticalHandle");
    // The rows pin handle sizes that are not simply the thickness. Thickness 4 gives a 6 wide, 7
    // high handle with margins -1 and radius 3. Thickness 10 gives 17 and 18 with margins -4 and
    // radius 8.
    QTest::newRow("4") << 4 << "QSlider::groove:horizontal{height:4px;border-radius:2px;background:#111;}"
                       << "QSlider::handle:horizontal{width:6px;margin-top:-1px;margin-bottom:-1px;border-radius:3px;"
                       << "QSlider::handle:vertical{height:7px;margin-left:-1px;margin-right:-1px;border-radius:3px;";
    QTest::newRow("10") << 10 << "QSlider::groove:horizontal{height:10px;border-radius:5px;background:#111;}"
                        << "QSlider::handle:horizontal{width:17px;margin-top:-4px;margin-bottom:-4px;border-radius:8px;"
                        << "QSlider::handle:vertical{height:18px;margin-left:-4px;margin-right:-4px;border-radius:8px;";
}

void TestQssSettings::sliderSizes()
{
    QFETCH(int, thickness);
    QFETCH(QString, groove);
    QFETCH(QString, horizontalHandle);
    QFETCH(QString, verticalHandle);
    QSlider slider;
    // The arguments are groove colour, filled-part colour and handle colour, followed by the
    // thickness.
    qss_settings::setSliderQss(&slider, "#111", "#222", "#333", thickness);
    const QString sheet = slider.styleSheet();
    QVERIFY(sheet.startsWith(groove));
    QVERIFY(sheet.contains(horizontalHandle));
    QVERIFY(sheet.contains(verticalHandle));
    // The radius is thickness / 2 with integer division: 4 gives 2 and 10 gives 5.
    QVERIFY(sheet.contains(QStringLiteral("QSlider::sub-page:horizontal{height:%1px;border-radius:%2px;"
                                          "background:#222;}")
                               .arg(thickness)
                               .arg(thickness / 2)));
    QVERIFY(sheet.contains(QStringLiteral("QSlider::add-page:vertical{width:%1px;").arg(thickness)));
    QVERIFY(sheet.contains(QStringLiteral("stop:0.6 #FFFFFF,stop:0.8 #333);}")));
    // Eight QSlider:: selectors in all, whatever the thickness.
    QCOMPARE(sheet.count(QStringLiteral("QSlider::")), 8);
}

void TestQssSettings::indicatorSheets()
{
    QRadioButton radio;
    // The arguments are unchecked colour, checked colour, indicator size 16 and radius 8.
    qss_settings::setRadioButtonQss(&radio, "#ccc", "#1c8dfc", 16, 8);
    QVERIFY(radio.styleSheet().startsWith(
        QStringLiteral("QRadioButton::indicator{border-radius:8px;width:16px;height:16px;}")));
    QVERIFY(radio.styleSheet().contains(QStringLiteral("QRadioButton::indicator::unchecked{background:qradialgradient("
                                                       "spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.6 "
                                                       "#FFFFFF,stop:0.7 #ccc);}")));
    QVERIFY(radio.styleSheet().contains(QStringLiteral("stop:0 #1c8dfc,stop:0.3 #1c8dfc,stop:0.4 #FFFFFF,stop:0.6 "
                                                       "#FFFFFF,stop:0.7 #1c8dfc);}")));
    QCheckBox box;
    qss_settings::setCheckBoxQss(&box, "#ccc", "#1c8dfc", 16, 8);
    // The check box sheet must equal the radio button sheet with only the selector name swapped,
    // so both builders must emit the same rules in the same order.
    QString expected = radio.styleSheet();
    expected.replace(QStringLiteral("QRadioButton"), QStringLiteral("QCheckBox"));
    QCOMPARE(box.styleSheet(), expected);
}

void TestQssSettings::buttonEditAndProgressSheets()
{
    QPushButton button;
    // The expected text maps the six arguments to normal, hover and pressed states, each as a
    // background then a text colour.
    qss_settings::setPushButtonQss(&button, "#bg", "#fg", "#hbg", "#hfg", "#pbg", "#pfg");
    QCOMPARE(button.styleSheet(),
        QStringLiteral("QPushButton{border-style:none;padding:10px;border-radius:5px;color:#fg;background:#bg;}"
                       "QPushButton:hover{color:#hfg;background:#hbg;}"
                       "QPushButton:pressed{color:#pfg;background:#pbg;}"));
    QLineEdit edit;
    qss_settings::setLineEditQss(&edit, "#b", "#f");
    QCOMPARE(edit.styleSheet(),
        QStringLiteral("QLineEdit{border-style:none;padding:3px;border-radius:5px;border:2px solid #b;}"
                       "QLineEdit:focus{border:2px solid #f;}"));
    QProgressBar bar;
    qss_settings::setProgressBarQss(&bar, "#bar", "#chunk", 6, 99);
    // The 6 shows up as both max-height and border-radius of bar and chunk.
    QCOMPARE(bar.styleSheet(),
        QStringLiteral("QProgressBar{font:9pt;max-height:6px;background:#bar;border-radius:6px;"
                       "text-align:center;border:1px solid #bar;}"
                       "QProgressBar:chunk{border-radius:6px;background-color:#chunk;}"));
}

void TestQssSettings::roundedPixmap()
{
    // A solid 40 by 20 red source makes every kept pixel red, so any transparency comes from the
    // rounding.
    QPixmap source(40, 20);
    source.fill(Qt::red);
    // A radius of 0 keeps the size and leaves even the corner pixels opaque red.
    const QImage square = rounded_pixmap(source, 0).toImage();
    QCOMPARE(square.size(), QSize(40, 20));
    QCOMPARE(square.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(square.pixelColor(39, 19), QColor(Qt::red));

    const QImage round = rounded_pixmap(source, 8).toImage();
    QCOMPARE(round.size(), QSize(40, 20));
    // With radius 8 both top corners turn fully transparent while the centre stays red.
    QCOMPARE(round.pixelColor(0, 0).alpha(), 0); // the corner is cut away
    QCOMPARE(round.pixelColor(39, 0).alpha(), 0);
    QCOMPARE(round.pixelColor(20, 10), QColor(Qt::red));

    // A null pixmap gives back a null pixmap.
    QVERIFY(rounded_pixmap(QPixmap(), 4).isNull());
}

void TestQssSettings::stringToRgba_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("rgba");
    // Spaces after commas are accepted. A fractional alpha is truncated to 0. The rgba(...) may
    // sit inside other text. Hex and upper-case RGBA are rejected.
    QTest::newRow("with spaces") << "rgba(28, 141, 252, 1)" << QVector<int>{28, 141, 252, 1};
    QTest::newRow("fraction truncated") << "rgba(28,141,252,0.5)" << QVector<int>{28, 141, 252, 0};
    QTest::newRow("inside text") << "color: rgba(1,2,3,1);" << QVector<int>{1, 2, 3, 1};
    QTest::newRow("hex") << "#1C8DFC" << QVector<int>{0, 0, 0, 0};
    QTest::newRow("upper case") << "RGBA(1,2,3,1)" << QVector<int>{0, 0, 0, 0};
}

void TestQssSettings::stringToRgba()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, rgba);
    // Starting the outputs at -1 proves that every one of them is written, even on rejected input.
    int r = -1, g = -1, b = -1, a = -1;
    // In this table, all zeros marks a rejected string, for which the parser logs this debug
    // message and zeroes the outputs.
    if (rgba == QVector<int>{0, 0, 0, 0}) {
        QTest::ignoreMessage(QtDebugMsg, "Invalid input string!");
    }
    string_to_rgba(text, r, g, b, a);
    QCOMPARE((QVector<int>{r, g, b, a}), rgba);
}

void TestQssSettings::rgbaToQColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    // Alpha is scaled to 0–255: 1 gives 255, 0.5 gives 127 and .2 gives 51. A red above 255 or an
    // alpha above 1 gives an invalid QColor.
    QTest::newRow("opaque") << "rgba(28, 141, 252, 1)" << QColor(28, 141, 252, 255);
    QTest::newRow("half") << "rgba(28,141,252,0.5)" << QColor(28, 141, 252, 127);
    QTest::newRow("leading point") << "rgba(0,0,0,.2)" << QColor(0, 0, 0, 51);
    QTest::newRow("red too large") << "rgba(300,0,0,1)" << QColor();
    QTest::newRow("alpha too large") << "rgba(1,2,3,1.5)" << QColor();
    QTest::newRow("no rgba") << "#ffffff" << QColor();
}

void TestQssSettings::rgbaToQColor()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    const QColor result = rgba_to_qcolor(text);
    // Validity is checked first, and the colours are compared only when a valid one is expected.
    QCOMPARE(result.isValid(), color.isValid());
    if (color.isValid()) {
        QCOMPARE(result, color);
    }
}

QTEST_MAIN(TestQssSettings)
#include "TestQssSettings.moc"
