#pragma once

// Values fixed when the application is built: the edition's product key, the origins of the maker's online
// services and the keys this edition shares with them. They come from CMake cache variables of the same name
// (src/CMakeLists.txt); the default origins are reserved ".invalid" hosts (or empty), so a default build reaches no
// outside host. The web application's pages ship with the program and are served on the program's own scheme
// (bundledPagesOrigin) unless a build or the environment names a real web-application origin.
//
// The service origins can be replaced at run time through environment variables, which is how tests and local
// stand-in servers point the program at a loopback address:
//   KORVANE_BACKEND_ORIGIN         backend API (account, records, adverts, feedback)
//   KORVANE_WEBAPP_ORIGIN          web application that serves the in-app pages and the update manifest
//   KORVANE_CONFIG_SERVICE_ORIGIN  remote client configuration service
//   KORVANE_GEOLOCATION_ORIGIN     IP-geolocation service
//   KORVANE_PACKAGE_ORIGIN         download host of the update package
//   KORVANE_ANALYTICS_ORIGIN       usage-analytics collection service
//   KORVANE_SEARCH_ENGINE_ORIGIN   search engine whose home page gives the analytics client its cookie
//   KORVANE_MEDIA_PROXY_HOST       host (and port) of the media proxy for photo-site previews
// An origin is a scheme and host (and a port where needed) without a trailing "/". The keys cannot be replaced
// at run time.

#include <QByteArray>
#include <QString>

class QUrl;

class EditionSettings
{
public:
    // Short key that selects the edition's files among the resources ("korv").
    static QString productKey();

    static QString backendOrigin();
    // The configured web-application origin, or bundledPagesOrigin() when none is configured.
    static QString webAppOrigin();
    // The scheme ("korvane") and origin ("korvane://app") on which the program serves its own web pages.
    static QByteArray bundledPagesScheme();
    static QString bundledPagesOrigin();
    // False for an empty origin and for a host under the reserved ".invalid" domain, which never resolves.
    static bool isRealServiceOrigin(const QString &origin);
    // The same rule for a whole service address: a client whose address fails it has no service configured and
    // sends nothing.
    static bool isRealServiceUrl(const QUrl &url);
    static QString configServiceOrigin();
    static QString geolocationOrigin();
    // The fixed download host of the update package, to which the URL table's package path is appended.
    static QString packageOrigin();
    // Origin of the usage-analytics collection service; empty unless a build names one.
    static QString analyticsOrigin();
    // Origin of the search engine whose home page the analytics client fetches once, at its start, for its cookie.
    // Empty unless a build names one; an empty or ".invalid" origin means no request at all.
    static QString searchEngineOrigin();
    // Host (and port, no scheme) of the media proxy through which the previews of photo-site posts fetch their
    // picture and video. Empty unless a build or the environment names one, and for a reserved ".invalid" host: the
    // previews then load the posts' own addresses.
    static QString mediaProxyHost();
    // The measurement id and API secret that identify this edition to the analytics collection service. Empty
    // unless a build sets them; without them (or without a collection origin) no usage event leaves the program.
    // They go into a request's query only, URL-encoded, and are never logged.
    static QString analyticsMeasurementId();
    static QString analyticsApiSecret();

    // AES-256-CBC key text (64 characters, used as bytes; the cipher takes the first 32) and the 16-byte
    // initialisation vector with which the configuration service enciphers its replies.
    static QByteArray clientConfigKey();
    static QByteArray clientConfigIv();
    // Client key (32 letters and digits) that identifies this client to the backend ("encryption_key").
    static QByteArray backendClientKey();
    // Key text with which download URLs are enciphered in the library table; stored databases depend on it.
    static QByteArray libraryUrlKey();
};
