#pragma once

// Style-sheet builders that set a widget's whole sheet from colours and sizes, and colour helpers for
// "rgba(r, g, b, a)" texts and rounded thumbnails. Builders and rounded_pixmap belong to the GUI thread.

#include <QColor>
#include <QPixmap>
#include <QString>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;

namespace qss_settings
{

void setPushButtonQss(QPushButton *button,
    const QString &background,
    const QString &textColor,
    const QString &hoverBackground,
    const QString &hoverTextColor,
    const QString &pressedBackground,
    const QString &pressedTextColor);
void setLineEditQss(QLineEdit *edit, const QString &borderColor, const QString &focusBorderColor);
// The second size takes part in no rule; the one size sets the height limit and every corner radius.
void setProgressBarQss(QProgressBar *bar, const QString &barColor, const QString &chunkColor, int size, int size2);
void setSliderQss(QSlider *slider,
    const QString &grooveColor,
    const QString &subPageColor,
    const QString &handleColor,
    int thickness);
void setRadioButtonQss(
    QRadioButton *button, const QString &uncheckedColor, const QString &checkedColor, int size, int radius);
void setCheckBoxQss(QCheckBox *box, const QString &uncheckedColor, const QString &checkedColor, int size, int radius);
void setScrollBarQss(QScrollBar *bar,
    const QString &trackColor,
    const QString &handleColor,
    const QString &handleHoverColor,
    const QString &handlePressedColor,
    int minimumHandleLength,
    int radius,
    int thickness);

} // namespace qss_settings

// The source with its corners cut round and transparent outside them; same size as the source.
QPixmap rounded_pixmap(const QPixmap &source, int radius);
// Reads "rgba(r,g,b,a)" (spaces ignored, lower-case rgba, anywhere in the text). The alpha is truncated to an
// integer. Without a match all four are 0.
void string_to_rgba(const QString &text, int &r, int &g, int &b, int &a);
// Reads "rgba(r, g, b, a)" with an alpha from 0 to 1 into a colour; an invalid colour without a match or when a
// component lies outside 0..255.
QColor rgba_to_qcolor(const QString &text);
