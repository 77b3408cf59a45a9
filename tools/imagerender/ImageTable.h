#pragma once

// Reads resources/image/images.txt, the table of every picture the program names as ":/image/<name>": where the
// picture comes from (an icon of the pinned icon package or an SVG of ours), its colour, its size and which
// classes show it. Shared by the build tool that draws the pictures and by the test that checks them.

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

struct ImageEntry {
    enum class Source {
        Icon, // "icon:<outline|filled>/<name>": an icon of the icon package
        OwnSvg, // "svg:<file>": a drawing of ours in resources/image/svg/
    };

    int line = 0;
    // Path under ":/image/" as the program names it, "%1" standing for the edition key.
    QString name;
    Source source = Source::Icon;
    QString sourcePath; // "outline/x" or "logo.svg"
    QString colour; // "#RRGGBB", "#AARRGGBB" or the key of an edition colour
    QSize logicalSize; // what the program shows; see pixelScale()
    QString background; // "circle:<colour>", "rounded:<colour>" or empty
    double iconScale = 1.0;
    double strokeWidth = 0; // 0: as drawn
    // Classes that show the picture, or "qss" for the edition's style sheet.
    QStringList users;

    // Names ending in "@2x" or "_2x" (before an edition-key suffix) are drawn at twice the logical size.
    int pixelScale() const;
    // The name with the edition key in place of "%1".
    QString resourceName(const QString &key) const;
};

class ImageTable
{
public:
    // Parses the table text; on a malformed line returns false and names the line in *error.
    bool parse(const QString &text, QString *error);
    bool load(const QString &path, QString *error);

    const QVector<ImageEntry> &entries() const { return m_entries; }

private:
    QVector<ImageEntry> m_entries;
};
