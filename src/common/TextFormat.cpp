#include "common/TextFormat.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace
{

constexpr long long KB = 1024;
constexpr long long MB = 1024 * KB;
constexpr long long GB = 1024 * MB;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Letters, numbers, marks, the underscore, white space, punctuation and the colon stay in a file name;
// symbols, emoji and control characters go. Works on whole code points so characters outside the BMP are
// judged as one character, not as two surrogates.
bool keepInFileName(uint codePoint)
{
    if (codePoint == '_' || codePoint == ':') {
        return true;
    }
    switch (QChar::category(codePoint)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        // Tab, line feed and the other C0 white-space characters are white space, not symbols.
        return QChar::isSpace(codePoint) && codePoint >= 0x20;
    }
}

QString cleanSegment(const QString &segment)
{
    const QVector<uint> codePoints = segment.toUcs4();
    QVector<uint> kept;
    kept.reserve(codePoints.size());
    for (uint codePoint : codePoints) {
        if (keepInFileName(codePoint)) {
            kept.append(codePoint);
        }
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

} // namespace

QString format_size_string(long long size, bool dash)
{
    if (dash && size <= 0) {
        return QStringLiteral("--");
    }
    if (size < KB) {
        return QStringLiteral("%1B").arg(size);
    }
    if (size < MB) {
        return QString::number(double(size) / KB, 'f', 2) + QStringLiteral("KB");
    }
    if (size < GB) {
        return QString::number(double(size) / MB, 'f', 2) + QStringLiteral("MB");
    }
    return QString::number(double(size) / GB, 'f', 2) + QStringLiteral("GB");
}

QString format_duration_string(int seconds)
{
    if (seconds < 0) {
        return QStringLiteral("00:00");
    }
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    if (hours == 0) {
        return QStringLiteral("%1:%2").arg(twoDigits(minutes), twoDigits(rest));
    }
    return QStringLiteral("%1:%2:%3").arg(twoDigits(hours), twoDigits(minutes), twoDigits(rest));
}

QString format_duration_string_use_hms(int seconds)
{
    if (seconds <= 0) {
        return QStringLiteral("00m00s");
    }
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    if (hours == 0) {
        return QStringLiteral("%1m%2s").arg(twoDigits(minutes), twoDigits(rest));
    }
    return QStringLiteral("%1h%2m%3s").arg(twoDigits(hours), twoDigits(minutes), twoDigits(rest));
}

QString format_path_name_string(const QString &title)
{
    static const QString replaced = QStringLiteral("\\/:*?\"<>|'%_#");
    QString name = title.simplified();
    for (QChar &c : name) {
        if (replaced.contains(c)) {
            c = QLatin1Char(' ');
        }
    }
    // U+1F979 as its UTF-16 surrogate pair.
    name.replace(QString::fromUcs4(U"\U0001F979"), QStringLiteral(" "));
    constexpr int maxLength = 128;
    if (name.size() > maxLength) {
        // Cutting between the halves of a surrogate pair would leave an unpaired surrogate in the file name.
        const int cut = name.at(maxLength - 1).isHighSurrogate() ? maxLength - 1 : maxLength;
        name.truncate(cut);
    }
    return name;
}

QString format_dir_path(const QString &folder)
{
    if (folder.isEmpty()) {
        return folder;
    }
    QString path = folder;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/'))) {
        path.append(QLatin1Char('/'));
    }
    return path;
}

QString format_sqlite_text(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return escaped;
}

QString format_elide_text(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString format_middle_elide_text(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

int format_text_width(const QString &text, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

void reset_widget_width(const QString &text, int minimum, QWidget *widget, int padding)
{
    if (!widget) {
        return;
    }
    // Measured in the font the text is drawn in: a style sheet's font reaches the widget only when it is polished,
    // which a hidden widget may not be yet when its text changes with the language.
    widget->ensurePolished();
    const int width = widget->fontMetrics().horizontalAdvance(text) + 2 * padding;
    widget->setFixedWidth(qMax(minimum, width));
}

QString format_tooltip_text(const QString &text)
{
    return QStringLiteral("<html><head/><body><p><span style=\" font-family:'PingFangSC-Regular','Open Sans','Arial'; "
                          "font-size:12pt; color:#333333;\">")
        + text.toHtmlEscaped() + QStringLiteral("</span></p></body></html>");
}

QString removeSpacesBeforeSlashes(const QString &text)
{
    QString result;
    result.reserve(text.size());
    int pendingSpaces = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) {
            ++pendingSpaces;
            continue;
        }
        if (c != QLatin1Char('/')) {
            result.append(QString(pendingSpaces, QLatin1Char(' ')));
        }
        pendingSpaces = 0;
        result.append(c);
    }
    result.append(QString(pendingSpaces, QLatin1Char(' ')));
    return result;
}

QString generate_not_duplication_filename(const QString &folder, const QString &name, const QString &suffix)
{
    return generate_not_duplication_filename(folder, name, suffix, {});
}

bool nameTaken(const QString &path)
{
    // exists() follows a link and finds nothing behind one that leads nowhere, while a rename that never replaces
    // finds the link itself there.
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

QString generate_not_duplication_filename(const QString &folder,
    const QString &name,
    const QString &suffix,
    const std::function<bool(const QString &candidate)> &alsoTaken)
{
    QString rest = name;
    QString prefix;
    for (const QString &sorted : {QStringLiteral("music/"), QStringLiteral("video/")}) {
        if (rest.startsWith(sorted)) {
            prefix = sorted;
            rest.remove(0, sorted.size());
            break;
        }
    }

    QStringList cleaned;
    for (const QString &part : rest.split(QLatin1Char('/'))) {
        cleaned.append(cleanSegment(part));
    }
    // The spaces in front of slashes go before the segments are checked, since every candidate loses them: checked
    // first, "a/.. /x" would pass and become "a/../x".
    QStringList parts;
    for (QString part : removeSpacesBeforeSlashes(cleaned.join(QLatin1Char('/'))).split(QLatin1Char('/'))) {
        // A leading dot would hide the file or folder (whatever folder the name is filed under), and "." and ".."
        // would lead the name out of the folder it is meant for; an empty part names no folder.
        while (part.startsWith(QLatin1Char('.'))) {
            part.remove(0, 1);
            part = part.trimmed();
        }
        if (part.isEmpty()) {
            continue;
        }
        parts.append(part);
    }
    rest = parts.join(QLatin1Char('/'));
    if (rest.isEmpty()) {
        rest = QStringLiteral("file");
    }

    const QString base = prefix + rest;
    QString candidate = removeSpacesBeforeSlashes(base + suffix);
    const auto taken = [&](const QString &relative) {
        return nameTaken(folder + relative) || (alsoTaken && alsoTaken(relative));
    };
    for (long long number = 1; taken(candidate); ++number) {
        candidate = removeSpacesBeforeSlashes(base + QStringLiteral("(%1)").arg(number) + suffix);
    }
    return candidate;
}

QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}
