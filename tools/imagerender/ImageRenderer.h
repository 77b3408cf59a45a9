#pragma once

// Draws the pictures of the image table into PNG files: an icon of the icon package or an SVG of ours, in the
// entry's colour, at its size (twice that for "@2x" names), over an optional background shape.

#include "ImageTable.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

class ImageRenderer
{
public:
    // iconDir: the icon package's "icons" folder (may be missing: see below); svgDir: our own drawings;
    // colours: the edition's colour file, whose keys the table may use in place of a colour.
    ImageRenderer(const QString &iconDir, const QString &svgDir);

    bool loadEditionColours(const QString &path, QString *error);
    // Without the icon package every icon is drawn as a plain framed square in its colour, so the program still
    // finds all its pictures; scripts/setup fetches the package.
    bool hasIconPackage() const;

    QImage render(const ImageEntry &entry, QString *error) const;

    // "#RRGGBB", "#AARRGGBB", "rgb(r,g,b)", "rgba(r,g,b,a)" or an edition colour key.
    QColor resolveColour(const QString &text) const;

private:
    QByteArray sourceSvg(const ImageEntry &entry, QString *error) const;

    QString m_iconDir;
    QString m_svgDir;
    QHash<QString, QString> m_editionColours;
};
