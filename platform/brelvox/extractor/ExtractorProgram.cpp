/*
 * Runs the extractor program once for a page, list or search and turns its exit into an
 * ExtractorResult. It finds the program, checks the address, and builds arguments, adding a
 * private cookie file and proxy variables when asked. It runs the program under time, output and
 * memory limits, then reads stdout as one JSON object. Failures map to error codes in a fixed
 * order, starting with timeouts and aborts. A nonzero exit is still accepted when the JSON it
 * printed holds usable content.
 */
#include "extractor/ExtractorProgram.h"

#include "core/EngineLog.h"
#include "media/ProcessRunner.h"
#include "parse/MediaInfo.h"
#include "safejson/SafeJson.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>

#include <signal.h>

#include <algorithm>

namespace brelvox
{

namespace
{

// The most address space the program (and what it starts) may take. It reads pages, lists and manifests a few
// MiB long; a run on a large page takes some hundred MiB (yt-dlp itself, with Python, takes about 100 MiB). 4 GiB
// is far above any real page's need and well below a machine's memory: the run that grew to 22 GiB on one
// manifest ends at it, with a failure the engine reports.
constexpr qint64 kAddressSpaceLimit = qint64(4) << 30;

// Python says MemoryError; a program that could not map memory says so in the system's words; one that cannot
// report it is ended by a signal.
bool ranOutOfMemory(const ProcessResult &process)
{
    return process.err.contains("MemoryError") || process.err.contains("Cannot allocate memory")
        || process.err.contains("out of memory") || process.signal == SIGSEGV || process.signal == SIGABRT
        || process.signal == SIGBUS || process.signal == SIGKILL;
}

// Netscape cookie file for the page's site only.
bool writeCookieFile(const QString &path, const QString &url, const QString &cookies)
{
    const QString host = QUrl(url).host();
    if (host.isEmpty()) {
        return false;
    }
    // Cookies are written for the host's last two labels, with a leading dot so they cover its
    // subdomains: host a.b.c gives .b.c. A host of one or two labels is used whole.
    QString domain = host;
    const QStringList labels = host.split(QLatin1Char('.'));
    if (labels.size() > 2) {
        domain = labels.mid(labels.size() - 2).join(QLatin1Char('.'));
    }
    QByteArray text = "# Netscape HTTP Cookie File\n";
    for (const QString &pair : cookies.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int equals = pair.indexOf(QLatin1Char('='));
        // A pair without '=' or with an empty name ("=x") is skipped.
        if (equals <= 0) {
            continue;
        }
        const QString name = pair.left(equals).trimmed();
        const QString value = pair.mid(equals + 1).trimmed();
        // A tab or newline would break the file's tab-separated lines, so such a pair is left out.
        if (name.contains(QLatin1Char('\t')) || value.contains(QLatin1Char('\t')) || name.contains(QLatin1Char('\n'))
            || value.contains(QLatin1Char('\n'))) {
            continue;
        }
        // Fields in order: domain, include subdomains, path /, secure only, expiry 0, name, value.
        text += QStringLiteral(".%1\tTRUE\t/\tTRUE\t0\t%2\t%3\n").arg(domain, name, value).toUtf8();
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Permissions are narrowed to the owner after the file is opened, inside the run's private
    // directory.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write counts as a failure, and run() then goes on without cookies.
    return file.write(text) == text.size();
}

QString proxyUrl(const QString &proxy, const QString &credentials)
{
    QString server = proxy.trimmed();
    QString scheme = QStringLiteral("http");
    const int schemeEnd = server.indexOf(QLatin1String("://"));
    if (schemeEnd > 0) {
        scheme = server.left(schemeEnd);
        server = server.mid(schemeEnd + 3);
    }
    if (!credentials.isEmpty()) {
        // Credentials split at the first colon, so the password may contain colons. "u:p:q" gives
        // user u and password p:q, written as "u:p%3Aq@" before the server.
        const QString user = credentials.section(QLatin1Char(':'), 0, 0);
        const QString password = credentials.section(QLatin1Char(':'), 1);
        server = QString::fromUtf8(QUrl::toPercentEncoding(user)) + QLatin1Char(':')
            + QString::fromUtf8(QUrl::toPercentEncoding(password)) + QLatin1Char('@') + server;
    }
    return scheme + QLatin1String("://") + server;
}

QString classify(const QByteArray &errorText)
{
    const QString text = QString::fromUtf8(errorText).toLower();
    // The tests run in order and the first match decides: login words, then unsupported address,
    // then network causes, then generic network words, else no media.
    if (text.contains(QLatin1String("sign in")) || text.contains(QLatin1String("login required"))
        || text.contains(QLatin1String("log in")) || text.contains(QLatin1String("use --cookies"))) {
        return QLatin1String(ErrorCode::LoginRequired);
    }
    if (text.contains(QLatin1String("unsupported url"))) {
        return QLatin1String(ErrorCode::Unsupported);
    }
    // Network failures by their cause, as libcurl's codes, which the program names.
    const struct {
        const char *words;
        int code;
    } causes[] = {
        {"connection refused", 7},
        {"name or service not known", 6},
        {"temporary failure in name resolution", 6},
        {"nodename nor servname", 6},
        {"getaddrinfo failed", 6},
        {"certificate verify failed", 60},
        {"ssl:", 35},
        {"timed out", 28},
    };
    // The table is searched in order, so "ssl: timed out" gives 35, not 28. The result is the code
    // as decimal text.
    for (const auto &cause : causes) {
        if (text.contains(QLatin1String(cause.words))) {
            return QString::number(cause.code);
        }
    }
    if (text.contains(QLatin1String("unable to download")) || text.contains(QLatin1String("timed out"))
        || text.contains(QLatin1String("connection"))) {
        return QLatin1String(ErrorCode::Network);
    }
    return QLatin1String(ErrorCode::NoMedia);
}

} // namespace

QString ExtractorProgram::locate()
{
    // When the setting is present, it alone decides. A blank value, a missing file or one that is
    // not executable gives an empty path, and findProgram is not tried.
    if (qEnvironmentVariableIsSet(kSettingName)) {
        const QString named = qEnvironmentVariable(kSettingName).trimmed();
        const QFileInfo info(named);
        return !named.isEmpty() && info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return ProcessRunner::findProgram(QStringLiteral("yt-dlp"));
}

ExtractorResult ExtractorProgram::run(const ExtractorRequest &request)
{
    ExtractorResult result;
    const QString program = locate();
    if (program.isEmpty()) {
        result.error = QLatin1String(ErrorCode::NoExtractor);
        return result;
    }
    // A request counts as a search when it contains the word search and no "://". Only other
    // requests must be http or https addresses.
    const bool isSearch = request.url.contains(QLatin1String("search")) && !request.url.contains(QLatin1String("://"));
    const QUrl url(request.url);
    const QString scheme = url.scheme().toLower();
    if (!isSearch && (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        result.error = QLatin1String(ErrorCode::Unsupported);
        return result;
    }

    // Cookies live in this directory, which is removed with its contents when run() returns, after
    // the program has ended.
    QTemporaryDir privateDir; // 0700
    QStringList arguments{QStringLiteral("--ignore-config"),
        QStringLiteral("--no-warnings"),
        QStringLiteral("--no-progress"),
        QStringLiteral("--no-cache-dir"),
        QStringLiteral("--socket-timeout"),
        QStringLiteral("20"),
        QStringLiteral("--dump-single-json")};
    if (request.flatList) {
        arguments << QStringLiteral("--flat-playlist") << QStringLiteral("--yes-playlist");
    } else {
        arguments << QStringLiteral("--no-playlist");
    }
    // A range is passed only when it is valid. First 1 and last 50 gives "1-50", while first 0, or
    // last before first, asks for no range.
    if (request.firstItem > 0 && request.lastItem >= request.firstItem) {
        arguments << QStringLiteral("--playlist-items")
                  << QStringLiteral("%1-%2").arg(request.firstItem).arg(request.lastItem);
    }
    if (!request.cookies.trimmed().isEmpty() && privateDir.isValid()) {
        const QString cookieFile = privateDir.filePath(QStringLiteral("cookies.txt"));
        if (writeCookieFile(cookieFile, request.url, request.cookies)) {
            arguments << QStringLiteral("--cookies") << cookieFile;
        }
    }
    ProcessOptions options;
    options.timeoutMs = request.timeoutMs;
    options.abort = request.abort;
    options.maxOutput = 64 * 1024 * 1024;
    options.addressSpaceLimit = kAddressSpaceLimit;
    // The proxy is handed over through both upper- and lowercase variables, with the credentials
    // inside the address.
    if (!request.proxy.trimmed().isEmpty()) {
        const QString proxy = proxyUrl(request.proxy, request.proxyCredentials);
        options.environment << QStringLiteral("HTTP_PROXY=") + proxy << QStringLiteral("HTTPS_PROXY=") + proxy
                            << QStringLiteral("http_proxy=") + proxy << QStringLiteral("https_proxy=") + proxy;
    }
    // "--" ends the options, so an address starting with '-' is read as the address and never as
    // an option.
    arguments << QStringLiteral("--") << request.url;

    const ProcessResult process = ProcessRunner::run(program, arguments, options);
    // The last line of stderr becomes the message, at most 300 characters. It is kept on success
    // as well.
    const QList<QByteArray> errorLines = process.err.trimmed().split('\n');
    result.message = QString::fromUtf8(errorLines.last()).left(300);
    // Search words stay out of the log.
    const QString shown = isSearch ? QStringLiteral("a search") : loggableUrl(request.url);
    // Timeout, abort, failed start and oversized output are checked before the exit code, so each
    // gets its own error whatever the exit. An abort is not logged.
    if (process.timedOut) {
        result.error = QLatin1String(ErrorCode::TimedOut);
        qCWarning(lcEngine).noquote() << "extractor ran too long on" << shown;
        return result;
    }
    if (process.aborted) {
        result.error = QLatin1String(ErrorCode::Cancelled);
        return result;
    }
    if (!process.started) {
        result.error = QLatin1String(ErrorCode::NoExtractor);
        qCWarning(lcEngine).noquote() << "extractor" << program << "did not start";
        return result;
    }
    if (process.tooMuchOutput) {
        result.error = QLatin1String(ErrorCode::BadReply);
        qCWarning(lcEngine).noquote() << "extractor answered too much for" << shown;
        return result;
    }
    // Running out of memory is only considered for a nonzero exit.
    if (process.exitCode != 0 && ranOutOfMemory(process)) {
        result.error = QLatin1String(ErrorCode::BadReply);
        qCWarning(lcEngine).noquote() << "extractor ran out of memory (limit" << (kAddressSpaceLimit >> 30) << "GiB) on"
                                      << shown;
        return result;
    }
    // The lambda captures result by reference and returns a copy of it after setting the
    // classified error.
    auto failed = [&] {
        result.error = classify(process.err);
        qCWarning(lcEngine).noquote() << "extractor failed on" << shown << "with exit code" << process.exitCode << "-"
                                      << result.error << "-" << loggableText(result.message);
        return result;
    };
    // A nonzero exit with nothing on stdout leaves no answer to read, so the error is classified
    // from stderr.
    if (process.exitCode != 0 && process.out.trimmed().isEmpty()) {
        return failed();
    }
    QJsonParseError parseError;
    const QJsonDocument document = safejson::fromJson(process.out.trimmed(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        result.error = QLatin1String(ErrorCode::BadReply);
        qCWarning(lcEngine).noquote() << "extractor's answer for" << shown << "is not a JSON object -"
                                      << parseError.errorString();
        return result;
    }
    // A run that failed may still print the list it set out to fill: without one entry in it, the failure is the
    // answer (a search without network is no empty result).
    if (process.exitCode != 0 && document.object().contains(QLatin1String("entries"))) {
        const QJsonArray entries = document.object().value(QLatin1String("entries")).toArray();
        if (std::none_of(entries.begin(), entries.end(), [](const QJsonValue &entry) { return entry.isObject(); })) {
            return failed();
        }
    }
    result.json = document.object();
    // A nonzero exit with a valid object still succeeds here, unless the object was a list with no
    // object entry.
    result.ok = true;
    return result;
}

} // namespace brelvox
