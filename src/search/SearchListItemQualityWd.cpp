/*
 * Builds one download option entry in code. An outer column holds a flat checkable button, and a
 * row of labels is laid inside that button: check mark, quality, badge, format and size. The
 * labels ignore the mouse, so the whole entry acts as one click target. Toggling the button swaps
 * the check picture, so the mark follows the exclusive group the row puts it in. setTypeAndQuality
 * reads the format set before it to choose the shown format text and the badge.
 */
#include "search/SearchListItemQualityWd.h"

#include "config/EditionSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const char kLabelStyle[] = "font-size: 12px;\nfont-family: \"Open Sans\";\n\ncolor: #585858;";

// The design text is only a placeholder until the setters write the real values.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &designText)
{
    auto *label = new QLabel(designText, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setMinimumHeight(14);
    label->setStyleSheet(QLatin1String(kLabelStyle));
    // The button under the labels takes the clicks.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

SearchListItemQualityWd::SearchListItemQualityWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchListItemQualityWd"));
    setMinimumSize(250, 30);
    setMaximumHeight(30);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setSpacing(5);
    outer->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(QStringLiteral("border: 0;"));
    m_button->setCheckable(true);
    m_button->setMinimumHeight(30);
    outer->addWidget(m_button);

    // The row layout sits on the button itself, so every label is the button's child and moves
    // with it.
    auto *row = new QHBoxLayout(m_button);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(7);
    row->setContentsMargins(0, 0, 0, 0);
    m_checkLabel = new QLabel(m_button);
    m_checkLabel->setObjectName(QStringLiteral("checkLabel"));
    m_checkLabel->setFixedSize(16, 16);
    m_checkLabel->setScaledContents(true);
    m_checkLabel->setPixmap(QPixmap(QStringLiteral(":/image/checkable@2x.png")));
    m_checkLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_checkLabel);
    m_qualityLabel = makeLabel(m_button, "qualityLabel", QStringLiteral("320k"));
    m_qualityLabel->setMinimumSize(44, 14);
    m_qualityLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_qualityLabel);
    m_hqLabel = new QLabel(m_button);
    m_hqLabel->setObjectName(QStringLiteral("hqLabel"));
    m_hqLabel->setFixedSize(28, 16);
    m_hqLabel->setScaledContents(true);
    m_hqLabel->setStyleSheet(QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\n\ncolor: #000000;"));
    m_hqLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_hqLabel);
    row->addSpacing(10);
    m_formatLabel = makeLabel(m_button, "formatLabel", QStringLiteral("MP3"));
    row->addWidget(m_formatLabel);
    row->addSpacing(5);
    m_sizeLabel = makeLabel(m_button, "sizeLabel", QStringLiteral("720.43M"));
    row->addWidget(m_sizeLabel);
    row->addStretch(1);

    // The entry starts with no badge; setBadge fills it later.
    m_hqLabel->setPixmap(QPixmap());
    // An exclusive group unchecking this button also emits toggled(false), so the mark clears
    // without a click.
    connect(m_button, &QPushButton::toggled, this, &SearchListItemQualityWd::onButtonToggled);
}

// The path is kept so badge() can report it, and the picture is loaded from that resource.
void SearchListItemQualityWd::setBadge(const QString &path)
{
    m_badge = path;
    m_hqLabel->setPixmap(QPixmap(path));
}

// The quality is lowercased both where it is stored and where it is shown. A high-quality video
// first gets the HD badge, then 1440p or 2160p replaces it with 2K or 4K whatever the flag. Video
// streams in m3u8 or mpd show as MP4, and audio in m3u8 shows as MP3. Pictures get no badge. An
// unknown type leaves the type unchanged and only sets the quality label.
void SearchListItemQualityWd::setTypeAndQuality(int type, bool isHighQuality, const QString &quality)
{
    m_quality = quality.toLower();
    switch (type) {
    case OptionPicture:
        m_optionType = OptionPicture;
        m_isHighQuality = isHighQuality;
        m_formatLabel->setText(m_optionFormat.toUpper());
        break;
    case OptionVideo:
        m_optionType = OptionVideo;
        m_isHighQuality = isHighQuality;
        if (isHighQuality) {
            setBadge(QStringLiteral(":/image/quality_HD@2x.png"));
        }
        if (m_quality == QLatin1String("1440p")) {
            setBadge(QStringLiteral(":/image/quality_2K@2x.png"));
        } else if (m_quality == QLatin1String("2160p")) {
            setBadge(QStringLiteral(":/image/quality_4K@2x.png"));
        }
        m_formatLabel->setText(m_optionFormat == QLatin1String("m3u8") || m_optionFormat == QLatin1String("mpd")
                ? QStringLiteral("MP4")
                : m_optionFormat.toUpper());
        break;
    case OptionAudio:
        m_optionType = OptionAudio;
        m_isHighQuality = isHighQuality;
        if (isHighQuality) {
            setBadge(QStringLiteral(":/image/quality_HQ@2x.png"));
        }
        m_formatLabel->setText(
            m_optionFormat == QLatin1String("m3u8") ? QStringLiteral("MP3") : m_optionFormat.toUpper());
        break;
    default:
        break;
    }
    m_qualityLabel->setText(m_quality);
}

void SearchListItemQualityWd::setFileSize(const QString &size)
{
    // For example, "720.43m" is shown as "720.43M".
    m_sizeLabel->setText(size.toUpper());
}

QString SearchListItemQualityWd::getFormat() const
{
    // Examples: audio "webm" gives "mp3", audio "m4a" stays "m4a", and a video option returns its
    // own format.
    if (m_optionType == OptionAudio && m_optionFormat != QLatin1String("m3u8") && m_optionFormat != QLatin1String("m4a")
        && m_optionFormat != QLatin1String("mpd")) {
        return QStringLiteral("mp3");
    }
    return m_optionFormat;
}

QObject *SearchListItemQualityWd::getButton() const
{
    return m_button;
}

QString SearchListItemQualityWd::qualityText() const
{
    return m_qualityLabel->text();
}

QString SearchListItemQualityWd::formatText() const
{
    return m_formatLabel->text();
}

QString SearchListItemQualityWd::sizeText() const
{
    return m_sizeLabel->text();
}

void SearchListItemQualityWd::onButtonToggled(bool checked)
{
    // The checked picture is chosen per product key. The unchecked picture is the same one the
    // constructor sets.
    m_checkLabel->setPixmap(
        QPixmap(checked ? QStringLiteral(":/image/checked@2x_%1.png").arg(EditionSettings::productKey())
                        : QStringLiteral(":/image/checkable@2x.png")));
}
