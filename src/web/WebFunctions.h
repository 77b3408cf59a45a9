#pragma once

// Calls from the program into its own web pages: each runs one `window.` function of a page that has said it is
// ready; a call made before that is dropped, not kept for later.

#include <QString>

class WebFunctions
{
public:
    static void setDownloadDefaultQuality(int quality);
    static void setDownloadSubtitlesLanguage(QString language);

private:
    static void runOnSearchPage(const QString &script);

    static bool s_searchPageReady;
};
