/*
 * Builds Qt style sheets as lists of rules, fills their %N markers with colours and pixel sizes,
 * joins them with no separator and sets the result as the widget's entire sheet, replacing any
 * sheet it had. Radio buttons and check boxes share one indicator builder that draws rings with
 * radial gradients. The rest clips pixmaps to rounded rectangles and parses "rgba(...)" texts in
 * two ways: one gives raw integers with a truncated alpha, the other a QColor with the alpha
 * scaled from 0..1 to 0..255.
 */
#include "common/QssSettings.h"

#include <QCheckBox>
#include <QDebug>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QStringList>

namespace
{

// The indicator rules shared by radio buttons and check boxes.
QString indicatorSheet(
    const QString &widgetClass, const QString &uncheckedColor, const QString &checkedColor, int size, int radius)
{
    // Each chained arg() fills the lowest remaining marker, so the class name fills %1, the radius
    // %2 and the size both %3 places, which makes the indicator square; size 16 with radius 8
    // makes it a circle.
    QStringList rules;
    rules << QStringLiteral("%1::indicator{border-radius:%2px;width:%3px;height:%3px;}")
                 .arg(widgetClass)
                 .arg(radius)
                 .arg(size);
    // Unchecked: white from the centre out to 0.6 of the radius, blending into the unchecked
    // colour by 0.7, so a coloured ring surrounds a white face.
    rules << QStringLiteral("%1::indicator::unchecked{background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,"
                            "fx:0.5,fy:0.5,stop:0.6 #FFFFFF,stop:0.7 %2);}")
                 .arg(widgetClass, uncheckedColor);
    // Checked: a solid dot of the checked colour out to 0.3, a white band from 0.4 to 0.6, then
    // the same colour again from 0.7, giving a dot inside a ring.
    rules << QStringLiteral("%1::indicator::checked{background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,"
                            "fx:0.5,fy:0.5,stop:0 %2,stop:0.3 %2,stop:0.4 #FFFFFF,stop:0.6 #FFFFFF,stop:0.7 %2);}")
                 .arg(widgetClass, checkedColor);
    return rules.join(QString());
}

} // namespace

namespace qss_settings
{

void setPushButtonQss(QPushButton *button,
    const QString &background,
    const QString &textColor,
    const QString &hoverBackground,
    const QString &hoverTextColor,
    const QString &pressedBackground,
    const QString &pressedTextColor)
{
    QStringList rules;
    // border-style:none drops the native frame, so the background colour and the 5px rounded
    // corners take effect; the two-argument arg() fills %1 and %2 in one pass.
    rules << QStringLiteral("QPushButton{border-style:none;padding:10px;border-radius:5px;color:%1;background:%2;}")
                 .arg(textColor, background);
    // The hover and pressed rules only override colours, so padding and corner radius come from
    // the base rule.
    rules << QStringLiteral("QPushButton:hover{color:%1;background:%2;}").arg(hoverTextColor, hoverBackground);
    rules << QStringLiteral("QPushButton:pressed{color:%1;background:%2;}").arg(pressedTextColor, pressedBackground);
    button->setStyleSheet(rules.join(QString()));
}

void setLineEditQss(QLineEdit *edit, const QString &borderColor, const QString &focusBorderColor)
{
    QStringList rules;
    // The focus rule below only swaps the border colour and keeps the 2px width, so the box keeps
    // the same size when focus changes.
    rules << QStringLiteral("QLineEdit{border-style:none;padding:3px;border-radius:5px;border:2px solid %1;}")
                 .arg(borderColor);
    rules << QStringLiteral("QLineEdit:focus{border:2px solid %1;}").arg(focusBorderColor);
    edit->setStyleSheet(rules.join(QString()));
}

void setProgressBarQss(QProgressBar *bar, const QString &barColor, const QString &chunkColor, int size, int size2)
{
    Q_UNUSED(size2)
    QStringList rules;
    // %1 is used twice, as background and as border colour, so the frame blends into the bar; size
    // 6 gives a bar at most 6px high with 6px corners.
    rules << QStringLiteral("QProgressBar{font:9pt;max-height:%2px;background:%1;border-radius:%3px;text-align:center;"
                            "border:1px solid %1;}")
                 .arg(barColor)
                 .arg(size)
                 .arg(size);
    // The filled chunk gets the same radius, so its ends match the bar's rounded ends.
    rules << QStringLiteral("QProgressBar:chunk{border-radius:%2px;background-color:%1;}").arg(chunkColor).arg(size);
    bar->setStyleSheet(rules.join(QString()));
}

void setSliderQss(
    QSlider *slider, const QString &grooveColor, const QString &subPageColor, const QString &handleColor, int thickness)
{
    // The handle grows with the track, in integer division: thickness 10 gives 10*3/2 + 10/5 = 15
    // + 2 = 17px.
    const int handle = thickness * 3 / 2 + thickness / 5;
    const QString gradient = QStringLiteral("background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,"
                                            "fy:0.5,stop:0.6 #FFFFFF,stop:0.8 %1);")
                                 .arg(handleColor);
    QStringList rules;
    // Emits groove, add-page and sub-page rules for one orientation; only sub-page, the part
    // before the handle, gets its own colour. extent names the property that sets the track's
    // thickness: height when horizontal, width when vertical.
    const auto track = [&](const QString &orientation, const QString &extent) {
        const QStringList pages = {QStringLiteral("groove"), QStringLiteral("add-page"), QStringLiteral("sub-page")};
        for (const QString &page : pages) {
            const QString &color = page == QLatin1String("sub-page") ? subPageColor : grooveColor;
            // The three-argument arg() fills %1..%3 with page, orientation and extent; the chained
            // calls then fill %4 with the thickness, %5 with half of it as radius and %6 with the
            // colour.
            rules << QStringLiteral("QSlider::%1:%2{%3:%4px;border-radius:%5px;background:%6;}")
                         .arg(page, orientation, extent)
                         .arg(thickness)
                         .arg(thickness / 2)
                         .arg(color);
        }
    };
    track(QStringLiteral("horizontal"), QStringLiteral("height"));
    // Negative top and bottom margins let the handle reach beyond the thinner groove; with a 17px
    // handle that is 4px on each side and a radius of 8, about half its width, so the handle is
    // round.
    rules << QStringLiteral("QSlider::handle:horizontal{width:%1px;margin-top:-%2px;margin-bottom:-%2px;"
                            "border-radius:%3px;")
                 .arg(handle)
                 .arg(handle / 4)
                 .arg(handle / 2)
            + gradient + QStringLiteral("}");
    track(QStringLiteral("vertical"), QStringLiteral("width"));
    // The vertical handle is one pixel taller than the horizontal one is wide (18px for thickness
    // 10); margins and radius are the same.
    rules << QStringLiteral("QSlider::handle:vertical{height:%1px;margin-left:-%2px;margin-right:-%2px;"
                            "border-radius:%3px;")
                 .arg(handle + 1)
                 .arg(handle / 4)
                 .arg(handle / 2)
            + gradient + QStringLiteral("}");
    slider->setStyleSheet(rules.join(QString()));
}

void setRadioButtonQss(
    QRadioButton *button, const QString &uncheckedColor, const QString &checkedColor, int size, int radius)
{
    button->setStyleSheet(indicatorSheet(QStringLiteral("QRadioButton"), uncheckedColor, checkedColor, size, radius));
}

void setCheckBoxQss(QCheckBox *box, const QString &uncheckedColor, const QString &checkedColor, int size, int radius)
{
    box->setStyleSheet(indicatorSheet(QStringLiteral("QCheckBox"), uncheckedColor, checkedColor, size, radius));
}

void setScrollBarQss(QScrollBar *bar,
    const QString &trackColor,
    const QString &handleColor,
    const QString &handleHoverColor,
    const QString &handlePressedColor,
    int minimumHandleLength,
    int radius,
    int thickness)
{
    QStringList rules;
    // Both orientations are emitted, so one call styles a scroll bar either way; thickness becomes
    // the height of a horizontal bar and the width of a vertical one.
    rules << QStringLiteral("QScrollBar:horizontal{background:%1;padding:0px 0px 0px 0px;border-radius: %2px;"
                            "height:%3px;}")
                 .arg(trackColor)
                 .arg(radius)
                 .arg(thickness);
    // min-width keeps the handle at least minimumHandleLength long however long the content is.
    rules << QStringLiteral("QScrollBar::handle:horizontal{background:%1;min-width:%2px;border-radius: %3px;}")
                 .arg(handleColor)
                 .arg(minimumHandleLength)
                 .arg(radius);
    rules << QStringLiteral("QScrollBar::handle:horizontal:hover{background:%1;}").arg(handleHoverColor);
    rules << QStringLiteral("QScrollBar::handle:horizontal:pressed{background:%1;}").arg(handlePressedColor);
    rules << QStringLiteral("QScrollBar::add-page:horizontal{background:%1;}").arg(trackColor);
    rules << QStringLiteral("QScrollBar::sub-page:horizontal{background:%1;}").arg(trackColor);
    // The arrow-button areas get no background.
    rules << QStringLiteral("QScrollBar::add-line:horizontal{background:none;}");
    rules << QStringLiteral("QScrollBar::sub-line:horizontal{background:none;}");
    rules << QStringLiteral("QScrollBar:vertical{background:%1;padding:0px 0px 0px 0px;border-radius: %2px;"
                            "width:%3px;}")
                 .arg(trackColor)
                 .arg(radius)
                 .arg(thickness);
    rules << QStringLiteral("QScrollBar::handle:vertical{background:%1;min-height:%2px;border-radius: %3px;}")
                 .arg(handleColor)
                 .arg(minimumHandleLength)
                 .arg(radius);
    rules << QStringLiteral("QScrollBar::handle:vertical:hover{background:%1;}").arg(handleHoverColor);
    rules << QStringLiteral("QScrollBar::handle:vertical:pressed{background:%1;}").arg(handlePressedColor);
    // Unlike the horizontal pages, the vertical pages carry the corner radius too.
    rules << QStringLiteral("QScrollBar::add-page:vertical{background:%1;border-radius: %2px;}")
                 .arg(trackColor)
                 .arg(radius);
    rules << QStringLiteral("QScrollBar::sub-page:vertical{background:%1;border-radius: %2px;}")
                 .arg(trackColor)
                 .arg(radius);
    rules << QStringLiteral("QScrollBar::add-line:vertical{background:none;}");
    rules << QStringLiteral("QScrollBar::sub-line:vertical{background:none;}");
    bar->setStyleSheet(rules.join(QString()));
}

} // namespace qss_settings

QPixmap rounded_pixmap(const QPixmap &source, int radius)
{
    // Filling with transparency first keeps everything outside the clip see-through after drawing.
    QPixmap target(source.size());
    target.fill(Qt::transparent);
    // A null source gets back the transparent target of its own empty size, with nothing painted.
    if (source.isNull()) {
        return target;
    }
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPainterPath path;
    // Qt::AbsoluteSize makes radius a pixel count rather than a percentage; the path replaces any
    // earlier clip, and antialiasing softens the cut edge.
    path.addRoundedRect(0, 0, source.width(), source.height(), radius, radius, Qt::AbsoluteSize);
    painter.setClipPath(path, Qt::ReplaceClip);
    painter.drawPixmap(0, 0, source);
    return target;
}

void string_to_rgba(const QString &text, int &r, int &g, int &b, int &a)
{
    // Compiled once. Example: "rgba(255, 0, 0, 1)" gives r 255, g 0, b 0, a 1, while an alpha of
    // "0.5" gives a 0.
    static const QRegularExpression pattern(QStringLiteral("rgba\\((\\d+),(\\d+),(\\d+),([\\d.]+)\\)"));
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    const QRegularExpressionMatch match = pattern.match(compact);
    if (!match.hasMatch()) {
        // All four outputs are reset, so a failed parse never leaves the caller's earlier values
        // in place.
        r = g = b = a = 0;
        qDebug("Invalid input string!");
        return;
    }
    r = match.captured(1).toInt();
    g = match.captured(2).toInt();
    b = match.captured(3).toInt();
    a = int(match.captured(4).toDouble());
}

QColor rgba_to_qcolor(const QString &text)
{
    // Whitespace is allowed around each number instead of being stripped first; the alpha group
    // accepts forms such as 1, 0.5 or .25.
    static const QRegularExpression pattern(
        QStringLiteral("rgba\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*([01]?(\\.\\d+)?)\\s*\\)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return QColor();
    }
    const int r = match.captured(1).toInt();
    const int g = match.captured(2).toInt();
    const int b = match.captured(3).toInt();
    // The fraction is scaled and truncated: 0.5 gives int(127.5) = 127, while "1.5" matches the
    // pattern but gives 382 and is refused below.
    const int alpha = int(match.captured(4).toDouble() * 255);
    const auto inRange = [](int value) { return value >= 0 && value <= 255; };
    if (!inRange(r) || !inRange(g) || !inRange(b) || !inRange(alpha)) {
        // QColor(r, g, b, a) with an out-of-range component is an invalid colour (and warns); say so directly.
        return QColor();
    }
    return QColor(r, g, b, alpha);
}
