#pragma once

// Reads the media a web page offers from its HTML: <video>, <audio> and <source> elements with their <track>
// subtitles, Open Graph and other <meta> data, and JSON-LD media objects. Playlists and manifests it finds are
// returned as single options; the caller expands them into qualities.

#include "parse/MediaInfo.h"

#include <QByteArray>
#include <QString>

#include <atomic>

namespace brelvox
{

class HtmlMediaExtractor
{
public:
    // Stops reading, with what it found so far, once `abort` is raised.
    static MediaInfo extract(const QByteArray &html, const QString &pageUrl, const std::atomic<bool> *abort = nullptr);

    // How a stream is delivered and which file extension it becomes, from its address and its declared type.
    static MediaOption::Delivery deliveryOf(const QString &url, const QString &mimeType);
    static QString extensionOf(const QString &url, const QString &mimeType, MediaOption::Kind kind);
    // Duration text of schema.org data ("PT1H2M3S") or plain seconds, in seconds; 0 when unreadable.
    static double parseIsoDuration(const QString &text);
};

} // namespace brelvox
