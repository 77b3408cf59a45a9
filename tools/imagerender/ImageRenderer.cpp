/*
 * Renders one image-table entry into a QImage. The colour is resolved first (an edition key loaded
 * by loadEditionColours, else a literal), then the SVG is read from our own folder, the icon
 * package or a built-in fallback square. Its "currentColor" and standard stroke width are
 * rewritten as text, an optional background circle or rounded square is painted, and the drawing
 * is scaled to fit and centred, with the colour's alpha as opacity. Edition keys resolve only
 * after loadEditionColours has run, and each method that reports failure needs a non-null error
 * pointer.
 */
#include "ImageRenderer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace
{

// Stands in for an icon when the icon package is missing.
const char fallbackIcon[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24"
fill="none" stroke="currentColor" stroke-width="2"><rect x="4" y="4" width="16" height="16" rx="3"/></svg>)";

// Returns empty bytes on failure with the reason in *error; callers treat any empty result, an
// empty file included, as failure.
QByteArray readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    return file.readAll();
}

} // namespace

ImageRenderer::ImageRenderer(const QString &iconDir, const QString &svgDir)
    : m_iconDir(iconDir)
    , m_svgDir(svgDir)
{
}

// Only string values are kept; a repeated call merges and overwrites existing keys. Input that is
// not a JSON object, or an empty object, counts as failure.
bool ImageRenderer::loadEditionColours(const QString &path, QString *error)
{
    const QByteArray bytes = readFile(path, error);
    if (bytes.isEmpty()) {
        return false;
    }
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    if (object.isEmpty()) {
        *error = QStringLiteral("%1 is not a JSON object").arg(path);
        return false;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString()) {
            m_editionColours.insert(it.key(), it.value().toString());
        }
    }
    return true;
}

// The package counts as present only when its "outline" subfolder exists.
bool ImageRenderer::hasIconPackage() const
{
    return QDir(m_iconDir).exists(QStringLiteral("outline"));
}

QColor ImageRenderer::resolveColour(const QString &text) const
{
    // The key lookup happens once: an edition value is parsed as a literal, not looked up again.
    const auto edition = m_editionColours.constFind(text);
    const QString value = edition == m_editionColours.constEnd() ? text : edition.value();
    static const QRegularExpression functional(
        QStringLiteral("^rgba?\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*(?:,\\s*([0-9.]+)\\s*)?\\)$"));
    const QRegularExpressionMatch match = functional.match(value);
    if (match.hasMatch()) {
        QColor colour(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        if (!match.captured(4).isEmpty()) {
            // Alpha is clamped to 0..1, so "rgba(28,141,252,1.7)" gets full opacity while 0.5
            // stays 0.5.
            colour.setAlphaF(qBound(0.0, match.captured(4).toDouble(), 1.0));
        }
        return colour;
    }
    // Only the "#RRGGBB" and "#AARRGGBB" lengths pass; "#FFF" or a name like "red" falls through
    // to an invalid colour, which render reports as unknown.
    if (value.startsWith(QLatin1Char('#')) && (value.size() == 7 || value.size() == 9)) {
        return QColor(value);
    }
    return QColor();
}

QByteArray ImageRenderer::sourceSvg(const ImageEntry &entry, QString *error) const
{
    // Own drawings take sourcePath as a file name as it stands; package icons add ".svg".
    if (entry.source == ImageEntry::Source::OwnSvg) {
        return readFile(QDir(m_svgDir).filePath(entry.sourcePath), error);
    }
    // Without the package every package icon becomes the same fallback square, whatever its path.
    if (!hasIconPackage()) {
        return QByteArray(fallbackIcon);
    }
    return readFile(QDir(m_iconDir).filePath(entry.sourcePath + QStringLiteral(".svg")), error);
}

QImage ImageRenderer::render(const ImageEntry &entry, QString *error) const
{
    const QColor colour = resolveColour(entry.colour);
    if (!colour.isValid()) {
        *error = QStringLiteral("unknown colour '%1'").arg(entry.colour);
        return {};
    }
    QByteArray svg = sourceSvg(entry, error);
    if (svg.isEmpty()) {
        return {};
    }
    // The drawings paint in "currentColor"; the SVG renderer gets the colour itself, its alpha as opacity.
    svg.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
    // Only the exact text stroke-width="2" is replaced, e.g. a strokeWidth of 3 gives
    // stroke-width="3"; other widths are left as they are.
    if (entry.strokeWidth > 0) {
        svg.replace(
            QByteArray("stroke-width=\"2\""), QStringLiteral("stroke-width=\"%1\"").arg(entry.strokeWidth).toLatin1());
    }
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        *error = QStringLiteral("%1 is not a valid SVG").arg(entry.sourcePath);
        return {};
    }

    // E.g. a 24x24 entry whose pixelScale() is 2 becomes a 48x48 image.
    const QSize pixels = entry.logicalSize * entry.pixelScale();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(QPointF(0, 0), QSizeF(pixels));

    if (!entry.background.isEmpty()) {
        const QColor fill = resolveColour(entry.background.section(QLatin1Char(':'), 1));
        if (!fill.isValid()) {
            *error = QStringLiteral("unknown background colour in '%1'").arg(entry.background);
            return {};
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // "circle:" followed by a colour gives a centred circle as wide as the shorter side; any
        // other prefix gives a rounded rect over the whole box with a radius of a quarter of the
        // shorter side (12 px for 48x48).
        const qreal side = qMin(box.width(), box.height());
        if (entry.background.startsWith(QLatin1String("circle:"))) {
            painter.drawEllipse(QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
        } else {
            painter.drawRoundedRect(box, side / 4, side / 4);
        }
    }

    // Fit the drawing into the box (scaled down by the entry's scale), keeping its proportions, centred.
    QSizeF drawn = renderer.viewBoxF().size();
    // Without a viewBox, the renderer's default size supplies the proportions.
    if (drawn.isEmpty()) {
        drawn = renderer.defaultSize();
    }
    // E.g. a 24x24 viewBox in a 48x48 box with iconScale 0.5 scales to 24x24 and is placed at (12,
    // 12).
    drawn.scale(box.size() * entry.iconScale, Qt::KeepAspectRatio);
    const QRectF target(box.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
    painter.setOpacity(colour.alphaF());
    renderer.render(&painter, target);
    // The painter is ended so all drawing is finished before the image is returned.
    painter.end();
    return image;
}
