#pragma once

// Answers the engine's parse, parse-for-download and search requests. A page is read by the generic extractor
// (direct media links, HTML media tags, Open Graph and JSON-LD data, HLS and DASH manifests) and, for the sites'
// own pages, lists and searches, by the extractor program when one is installed. Every answer is one of the JSON
// texts the program reads; a failure is an answer with an error code, never a hang: every fetch and every program
// run has a time limit.

#include "parse/AnswerJson.h"
#include "parse/MediaInfo.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>

namespace brelvox
{

class NameAnswers;

struct ResolveOptions {
    QString cookies;
    QString proxy;
    QString proxyCredentials;
    QString noProxy; // the hosts that go direct, as no_proxy lists them
    const std::atomic<bool> *abort = nullptr;
    // The address the parse began with (set by resolve()): what the network rule judges every fetch of it by.
    QString taskUrl;
    // What this machine's resolver answered for the parse's names (set by resolve()).
    std::shared_ptr<NameAnswers> names;
};

struct Answer {
    int status = 200; // HTTP-like status of the answer
    QByteArray text;
};

// The parts of a batch parse text: page URL, "\"quality*", "\"type*", "\"subtitleLan*", "\"param*" fields and an
// optional "#audiotrack:" language.
struct BatchParseText {
    QString pageUrl;
    QString quality;
    QString type;
    QString subtitleLanguage;
    QString param;
    QString audioTrack;

    static BatchParseText parse(const QString &text);
    DownloadChoice choice() const;
    // "1080p", "320k", "720" or a word ("high", "medium", "low") as a number for the kind (1 audio, else video).
    static int qualityNumber(const QString &quality, int kind);
};

class MediaResolver
{
public:
    static constexpr int kPageSize = 20;

    struct Outcome {
        bool ok = false;
        int httpStatus = 200; // the page's HTTP status when the fetch itself failed
        QString error; // ErrorCode when not ok
        MediaInfo info;
        QString readUrl; // the address the page reader read (after redirects), empty when it read none
    };

    // A parse of a page elsewhere never fetches from this machine, and its answer names no address on it.
    static Outcome resolve(const QString &url, const ResolveOptions &options);

    static Answer parsePage(const QString &url, const ResolveOptions &options);
    static Answer parseForDownload(const QString &url, const DownloadChoice &choice, const ResolveOptions &options);
    static Answer search(const QString &url, const ResolveOptions &options);

    // Paging: the address of page `page` (2, 3, ...) of a list or search, and the page an address asks for.
    static QString pageAddress(const QString &url, int page);
    static int pageOf(const QString &url, QString *baseUrl);
    // "ytsearch20:words" for a site's own keyword search page; empty when the address is none.
    static QString keywordSearch(const QString &url, int count);

private:
    static Outcome resolveFrom(const QString &url, const ResolveOptions &options);
};

} // namespace brelvox
