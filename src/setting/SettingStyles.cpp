/*
 * Builds the Qt style sheets the settings pages share and applies two of them directly. Each sheet
 * is plain text filled with QString::arg. The combo and label sheets scope every rule to one
 * object name, so each styles only that widget.
 */
#include "setting/SettingStyles.h"

#include "config/EditionSettings.h"

#include <QCheckBox>
#include <QComboBox>

namespace SettingStyles
{

// arg with two strings fills %1 with the product key, which names the folder of the ticked
// picture, and %2 with `color`. The unticked picture is the same for every edition.
QString checkBoxSheet(const QString &color)
{
    return QStringLiteral("QCheckBox { font-size: 14px; color: %2; font-weight: 400; line-height: 16px;}"
                          "QCheckBox::indicator { width: 16px; height: 16px; }"
                          "QCheckBox::indicator:unchecked { image: url(:/image/setting/checkbox.png); }"
                          "QCheckBox::indicator:checked { image: url(:/image/setting/%1/checkbox_checked.png); }")
        .arg(EditionSettings::productKey(), color);
}

void styleCheckBox(QCheckBox *box)
{
    box->setStyleSheet(checkBoxSheet());
    box->setCursor(Qt::PointingHandCursor);
}

// Every selector is "QComboBox#" plus the name, so the combo box must carry its object name before
// styleCombo reads it. An arrowTop of 6 becomes "margin-top: 6px".
QString comboSheet(const QString &objectName, int arrowTop)
{
    return QStringLiteral(
        "QComboBox#%1 { color: #5C5C5C; border-radius: 4px; padding-left: 12px;  border:1px solid #DEE3EF;"
        "font-size: 14px; font-weight:400;line-height:20px;}"
        "QComboBox#%1::drop-down { border: 0; width: 24px; }"
        "QComboBox#%1::down-arrow { image: url(:/image/paste_url/dropdown.png); width: 16px; height: 16px; "
        "margin-right: 6px; margin-top: %2px; }"
        "QComboBox#%1 QAbstractItemView { background: #FFFFFF; border: 1px solid #DEE3EF; outline: 0; }"
        "QComboBox#%1 QAbstractItemView::item { height: 28px; padding-left: 12px; color: #5C5C5C; }"
        "QComboBox#%1 QAbstractItemView::item:selected { background: #F1F4F8; color: #101417; }")
        .arg(objectName, QString::number(arrowTop));
}

void styleCombo(QComboBox *combo, int arrowTop)
{
    combo->setStyleSheet(comboSheet(combo->objectName(), arrowTop));
    combo->setCursor(Qt::PointingHandCursor);
}

QString titleSheet(const QString &objectName)
{
    return QStringLiteral("QLabel#%1{font-size: 14px;font-weight:460;  line-height: 16px;color: #101417; "
                          "background: transparent; }")
        .arg(objectName);
}

QString fieldLabelSheet(const QString &objectName)
{
    return QStringLiteral("QLabel#%1{font-size: 12px; font-weight: 460; color: #797979; background: transparent; }")
        .arg(objectName);
}

} // namespace SettingStyles
