/*
 * A checkable push button whose left-hand label shows one of two check-box pixmaps, and whose
 * style sheet always holds the class default first and a size block built from the current height
 * last. The constructor, every toggle and every resize all send the sheet back through this
 * class's setStyleSheet, which puts the default in front of a sheet that lacks it and swaps the
 * old size block for a fresh one. The checked pixmap's path depends on
 * EditionSettings::productKey(), so each edition has its own checked picture.
 */
#include "widgets/StdCheckIconButton.h"

#include "config/EditionSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QResizeEvent>

namespace
{
const QString kDefaultSheet = QStringLiteral("StdCheckIconButton { border: 0; color: #707070; background-color: #fff; }"
                                             "StdCheckIconButton[checked=\"true\"] { padding-bottom: 0; }"
                                             "StdCheckIconButton:hover { color: #818181; }");

// Text offset and font size for a given height; at the default 30 px this gives padding-left
// 2*30/3+6 = 26 px and font-size 3*30/5 = 18 px.
QString sizeBlock(int height)
{
    return QStringLiteral("StdCheckIconButton{ padding-left: %1px; text-align: left; font-size: %2px; } ")
        .arg(2 * height / 3 + 6)
        .arg(3 * height / 5);
}
} // namespace

StdCheckIconButton::StdCheckIconButton(QWidget *parent)
    : QPushButton(parent)
    , m_unchecked(QStringLiteral(":/image/paste_url/checkbox.png"))
    , m_checked(QStringLiteral(":/image/paste_url/%1/checkbox_checked.png").arg(EditionSettings::productKey()))
    , m_checkLabel(nullptr)
{
    // Calling the class's own setStyleSheet with an empty sheet leaves the default plus a size
    // block for the starting height of 30.
    setAttribute(Qt::WA_TranslucentBackground);
    setCheckable(true);
    setStyleSheet(QString());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_checkLabel = new QLabel(this);
    m_checkLabel->setObjectName(QStringLiteral("checkLabel"));
    m_checkLabel->setFixedSize(m_height, m_height);
    m_checkLabel->setScaledContents(true);
    m_checkLabel->setPixmap(m_unchecked);
    layout->addWidget(m_checkLabel);
    layout->addStretch();
    connect(this, &QAbstractButton::toggled, this, &StdCheckIconButton::onToggled);
}

void StdCheckIconButton::setStyleSheet(const QString &sheet)
{
    // A sheet that already contains the whole default string is kept as it is, so re-applying
    // styleSheet() does not add the default a second time.
    QString result = sheet.contains(kDefaultSheet) ? sheet : kDefaultSheet + sheet;
    // The pattern must match sizeBlock's text character for character, spaces included; if the
    // format in sizeBlock changes, this pattern has to change with it, or old blocks will pile up.
    static const QRegularExpression anySizeBlock(
        QStringLiteral("StdCheckIconButton\\{ padding-left: -?\\d+px; text-align: left; font-size: -?\\d+px; \\} "));
    result.remove(anySizeBlock);
    result += sizeBlock(m_height);
    QWidget::setStyleSheet(result);
}

void StdCheckIconButton::onToggled(bool checked)
{
    m_checkLabel->setPixmap(checked ? m_checked : m_unchecked);
    // Setting the sheet again makes Qt evaluate the [checked="true"] selector against the new
    // state; a property selector alone is not re-read when the property changes.
    setStyleSheet(styleSheet());
}

void StdCheckIconButton::resizeEvent(QResizeEvent *event)
{
    // The height is stored before the label and the sheet use it, so both follow the new size in
    // the same pass.
    m_height = event->size().height();
    m_checkLabel->setFixedSize(m_height, m_height);
    setStyleSheet(styleSheet());
    QPushButton::resizeEvent(event);
}
