/*
 * Turns the text of the image table into a list of ImageEntry records, one per line that is
 * neither blank nor a comment. The whole table is rejected at the first malformed line. load reads
 * a file as UTF-8 and hands it to parse, which checks each field in turn and uses parseSize for
 * the size field. Each entry can then report how many pixels it draws per logical pixel, and what
 * its file is called once an edition key fills in "%1".
 */
#include "ImageTable.h"

#include <QFile>
#include <QRegularExpression>

namespace
{

// Accepts "N" for a square or "WxH": "24" gives 24x24 and "32x16" gives 32 wide by 16 high. Zero
// and anything above 4096 on either side are refused, and *size is left untouched on failure.
bool parseSize(const QString &text, QSize *size)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)(?:x(\\d+))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return false;
    }
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).isEmpty() ? width : match.captured(2).toInt();
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) {
        return false;
    }
    *size = QSize(width, height);
    return true;
}

} // namespace

int ImageEntry::pixelScale() const
{
    QString base = name.section(QLatin1Char('/'), -1);
    base.chop(base.size() - base.lastIndexOf(QLatin1Char('.')));
    return base.contains(QLatin1String("@2x")) || base.endsWith(QLatin1String("_2x")) ? 2 : 1;
}

QString ImageEntry::resourceName(const QString &key) const
{
    // Every "%1" is replaced, so "logo_%1.png" with key "k" gives "logo_k.png". A name without
    // "%1" comes back unchanged.
    QString result = name;
    return result.replace(QLatin1String("%1"), key);
}

bool ImageTable::parse(const QString &text, QString *error)
{
    // The list starts empty and fail clears it again, so after a false return entries() is empty
    // rather than holding the lines read so far.
    m_entries.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Reported and stored line numbers are i + 1 and count blank and comment lines, so they match
    // the file.
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        auto fail = [&](const QString &why) {
            if (error) {
                *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            }
            m_entries.clear();
            return false;
        };
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        // The first four fields and the last one are fixed, and anything between them is an
        // option, so a five-field line has no options.
        if (fields.size() < 5) {
            return fail(QStringLiteral("expected name, source, colour, size and users"));
        }
        ImageEntry entry;
        entry.line = i + 1;
        entry.name = fields.at(0);
        // Rejects absolute paths and any "..", which keeps every output file under the output
        // folder.
        if (!entry.name.endsWith(QLatin1String(".png")) || entry.name.startsWith(QLatin1Char('/'))
            || entry.name.contains(QLatin1String(".."))) {
            return fail(QStringLiteral("the name must be a relative .png path"));
        }
        const QString source = fields.at(1);
        if (source.startsWith(QLatin1String("icon:"))) {
            entry.source = ImageEntry::Source::Icon;
            entry.sourcePath = source.mid(5);
            static const QRegularExpression iconName(QStringLiteral("^(outline|filled)/[a-z0-9-]+$"));
            if (!iconName.match(entry.sourcePath).hasMatch()) {
                return fail(QStringLiteral("an icon is named outline/<name> or filled/<name>"));
            }
        } else if (source.startsWith(QLatin1String("svg:"))) {
            entry.source = ImageEntry::Source::OwnSvg;
            entry.sourcePath = source.mid(4);
            static const QRegularExpression fileName(QStringLiteral("^[A-Za-z0-9_.-]+\\.svg$"));
            if (!fileName.match(entry.sourcePath).hasMatch()) {
                return fail(QStringLiteral("an SVG of ours is named svg:<file>.svg"));
            }
        } else {
            return fail(QStringLiteral("unknown source '%1'").arg(source));
        }
        entry.colour = fields.at(2);
        if (!parseSize(fields.at(3), &entry.logicalSize)) {
            return fail(QStringLiteral("size '%1' is not N or WxH").arg(fields.at(3)));
        }
        // Options run from field 4 to the one before last. Each is key=value, with the value taken
        // after the first "=", and an empty value fails.
        for (int f = 4; f < fields.size() - 1; ++f) {
            const QString option = fields.at(f);
            const QString key = option.section(QLatin1Char('='), 0, 0);
            const QString value = option.section(QLatin1Char('='), 1);
            bool ok = !value.isEmpty();
            if (key == QLatin1String("bg")) {
                ok = ok && (value.startsWith(QLatin1String("circle:")) || value.startsWith(QLatin1String("rounded:")));
                entry.background = value;
            } else if (key == QLatin1String("scale")) {
                entry.iconScale = value.toDouble(&ok);
                ok = ok && entry.iconScale > 0 && entry.iconScale <= 1;
            } else if (key == QLatin1String("stroke")) {
                entry.strokeWidth = value.toDouble(&ok);
                ok = ok && entry.strokeWidth > 0;
            } else {
                ok = false;
            }
            if (!ok) {
                return fail(QStringLiteral("bad option '%1'").arg(option));
            }
        }
        entry.users = fields.last().split(QLatin1Char(','), Qt::SkipEmptyParts);
        // If a line leaves off its users field, its last field is an option, and the "=" test
        // catches that.
        if (entry.users.isEmpty() || fields.last().contains(QLatin1Char('='))) {
            return fail(QStringLiteral("the last field names the classes that show the picture"));
        }
        // Names are compared before "%1" is filled in, and the search is linear over the earlier
        // entries.
        for (const ImageEntry &other : qAsConst(m_entries)) {
            if (other.name == entry.name) {
                return fail(QStringLiteral("'%1' is already on line %2").arg(entry.name).arg(other.line));
            }
        }
        m_entries.append(entry);
    }
    return true;
}

bool ImageTable::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        }
        return false;
    }
    return parse(QString::fromUtf8(file.readAll()), error);
}
