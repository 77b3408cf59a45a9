#pragma once

// The outside extractor program that reads site pages, lists and searches the generic extractor cannot: found
// beside our executable or on the PATH, or the program that the BRELVOX_EXTRACTOR environment setting names (an
// empty or unusable value there means: none). It runs with an argument list and a time limit; the address always
// follows "--", so that a page address can never be taken for an option. Cookies go in a private temporary file
// and proxy credentials in the environment, never on the command line.

#include <QJsonObject>
#include <QString>

#include <atomic>

namespace brelvox
{

struct ExtractorRequest {
    QString url; // a page address, or a search of the form "ytsearchN:words"
    QString cookies; // "name=value; ..." of the page's site
    QString proxy;
    QString proxyCredentials;
    bool flatList = false; // read a list's entries without visiting each
    int firstItem = 0; // with lastItem: the 1-based range of list entries wanted
    int lastItem = 0;
    int timeoutMs = 90000;
    const std::atomic<bool> *abort = nullptr;
};

struct ExtractorResult {
    bool ok = false;
    QString error; // an ErrorCode value when not ok
    QString message; // the program's last error line, for the log
    QJsonObject json;
};

class ExtractorProgram
{
public:
    static constexpr const char *kSettingName = "BRELVOX_EXTRACTOR";

    // The program to run; empty when there is none.
    static QString locate();
    static bool available() { return !locate().isEmpty(); }
    static ExtractorResult run(const ExtractorRequest &request);
};

} // namespace brelvox
