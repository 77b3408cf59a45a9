#pragma once

// A web site of real media made with ffmpeg at test time: a direct video file, HTML pages that offer it through media
// tags, Open Graph and JSON-LD, an HLS master playlist with three variants and a DASH manifest with a video and an
// audio representation. Files are served with byte ranges from a temporary folder, on loopback or on the address that
// stands in for another machine (see OwnNetwork.h).

#include "support/HttpTestServer.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport
{

class MediaFixtureSite
{
public:
    static constexpr double kClipSeconds = 3.0;

    MediaFixtureSite();

    // Makes the files (a few seconds of ffmpeg work) and starts serving on `address`; false with a reason when that
    // fails.
    bool start(QString *error, const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    QString url(const QString &path) const;
    QString folder() const { return m_dir.path(); }
    HttpTestServer &server() { return m_server; }

    // Adds or replaces a served file.
    void put(const QString &path, const QByteArray &body, const QByteArray &contentType);

    // Makes an HLS stream of the clip (one-second segments) in `folder` (relative to the site) with its playlist
    // "index.m3u8"; `options` go to ffmpeg's HLS writer, e.g. "-hls_key_info_file".
    bool makeHls(const QString &folder, const QStringList &options, QString *error);

    static bool ffmpegAvailable();
    // ffprobe's JSON view of a file (its "format" and "streams"); empty when it is no readable media.
    static QJsonObject probe(const QString &file);
    // ffprobe's duration of a file in seconds; -1 when it is no readable media.
    static double probeDuration(const QString &file, QString *streams = nullptr);

private:
    static QStringList clipArguments();
    bool runFfmpeg(const QStringList &arguments, QString *error);
    bool makeMedia(QString *error);
    void writePages();

    QTemporaryDir m_dir;
    HttpTestServer m_server;
};

} // namespace TestSupport
