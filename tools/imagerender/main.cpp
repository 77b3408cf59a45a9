// Build tool: draws every picture of the image table into PNG files under the output folder and writes the
// resource file that embeds them as ":/image/<name>". Run by the build (resources/image/images.cmake).

#include "ImageRenderer.h"
#include "ImageTable.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace
{

// Prints the message with the tool's prefix and exits with status 1, so callers carry on only when
// no failure occurred.
void fail(const QString &message)
{
    std::fprintf(stderr, "imagerender: %s\n", qPrintable(message));
    std::exit(1);
}

// Writes only when the content changed, so an unchanged picture does not make the resource compiler run again.
bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    // A missing file fails to open and falls through to writing. Equal content returns without
    // touching the file or its timestamp.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
        return true;
    }
    existing.close();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file whole.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray pngBytes(const QImage &image)
{
    // Encodes in memory so writeIfChanged can compare the bytes with what is on disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The offscreen platform asks for a runtime folder it never uses; a build log is no place for that warning.
void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only these messages are dropped. All others are formatted with the usual message pattern and
    // printed to stderr.
    if (message.startsWith(QLatin1String("QStandardPaths:"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char *argv[])
{
    // Text inside our drawings needs the font database, which needs a GUI application; no display is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Installed before the application so that warnings raised while it starts are filtered too.
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the interface pictures of the image table."));
    parser.addHelpOption();
    const QCommandLineOption tableOption(
        QStringLiteral("table"), QStringLiteral("Image table."), QStringLiteral("file"));
    const QCommandLineOption iconsOption(
        QStringLiteral("icons"), QStringLiteral("The icon package's icons folder."), QStringLiteral("dir"));
    const QCommandLineOption svgOption(
        QStringLiteral("svg"), QStringLiteral("Our own SVG drawings."), QStringLiteral("dir"));
    const QCommandLineOption coloursOption(
        QStringLiteral("colours"), QStringLiteral("The edition's colour file."), QStringLiteral("file"));
    const QCommandLineOption keyOption(
        QStringLiteral("key"), QStringLiteral("Edition key for %1."), QStringLiteral("key"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("dir"));
    const QCommandLineOption qrcOption(
        QStringLiteral("qrc"), QStringLiteral("Resource file to write."), QStringLiteral("file"));
    parser.addOptions({tableOption, iconsOption, svgOption, coloursOption, keyOption, outOption, qrcOption});
    parser.process(app);
    // All seven options are required, and a missing one is reported by its first name, for example
    // "--out is required".
    for (const QCommandLineOption &option :
        {tableOption, iconsOption, svgOption, coloursOption, keyOption, outOption, qrcOption}) {
        if (!parser.isSet(option)) {
            fail(QStringLiteral("--%1 is required").arg(option.names().constFirst()));
        }
    }

    QString error;
    ImageTable table;
    if (!table.load(parser.value(tableOption), &error)) {
        fail(QStringLiteral("%1: %2").arg(parser.value(tableOption), error));
    }
    ImageRenderer renderer(parser.value(iconsOption), parser.value(svgOption));
    if (!renderer.loadEditionColours(parser.value(coloursOption), &error)) {
        fail(error);
    }
    // A missing icon package is only a warning, and the run continues.
    if (!renderer.hasIconPackage()) {
        std::fprintf(stderr,
            "imagerender: warning: no icon package at %s; icons are drawn as plain squares (run "
            "scripts/setup)\n",
            qPrintable(parser.value(iconsOption)));
    }

    const QString key = parser.value(keyOption);
    const QDir out(parser.value(outOption));
    QString qrc;
    QTextStream stream(&qrc);
    stream << "<RCC>\n    <qresource prefix=\"/image\">\n";
    // Entries are drawn and listed in table order. The first failure stops the run and reports the
    // table path, line and picture name.
    for (const ImageEntry &entry : table.entries()) {
        const QImage image = renderer.render(entry, &error);
        if (image.isNull()) {
            fail(
                QStringLiteral("%1:%2 (%3): %4").arg(parser.value(tableOption)).arg(entry.line).arg(entry.name, error));
        }
        // The alias is the name with the edition key filled in, so the program finds the picture
        // at ":/image/<name>", while the file path written beside it is absolute.
        const QString name = entry.resourceName(key);
        const QString path = out.absoluteFilePath(name);
        // mkpath creates any subfolders the name contains, such as "toolbar/" in
        // "toolbar/save.png".
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !writeIfChanged(path, pngBytes(image))) {
            fail(QStringLiteral("cannot write %1").arg(path));
        }
        stream << "        <file alias=\"" << name << "\">" << path << "</file>\n";
    }
    stream << "    </qresource>\n</RCC>\n";
    stream.flush();
    // The resource file is written last, after every picture, and likewise only when its text
    // changed.
    if (!writeIfChanged(parser.value(qrcOption), qrc.toUtf8())) {
        fail(QStringLiteral("cannot write %1").arg(parser.value(qrcOption)));
    }
    return 0;
}
