#pragma once

// The looks the settings pages share: check boxes with the edition's ticked picture, the drop-downs, the page
// titles and the small field labels.

#include <QString>

class QCheckBox;
class QComboBox;

namespace SettingStyles
{

// The check-box sheet: 14 px text in `color`, 16 x 16 indicators, the edition's ticked picture when checked.
QString checkBoxSheet(const QString &color = QStringLiteral("#101417"));
void styleCheckBox(QCheckBox *box);
// The drop-down sheet for the combo box of that object name; the arrow sits `arrowTop` px from the top.
QString comboSheet(const QString &objectName, int arrowTop = 6);
void styleCombo(QComboBox *combo, int arrowTop = 6);
// A page title (14 px, weight 460, ink) and a field label (12 px, grey) for the label of that object name.
QString titleSheet(const QString &objectName);
QString fieldLabelSheet(const QString &objectName);

} // namespace SettingStyles
