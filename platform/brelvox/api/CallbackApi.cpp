// The 14 callback registrations.

#include "core/Engine.h"
#include "core/Notify.h"
#include "core/SiteLogin.h"

#include <brelvox.h>

using brelvox::Engine;

void setDownloadingCallback(BrelvoxDownloadingCallback callback)
{
    Engine::instance().callbacks().downloading = callback;
}

void setDownloadBeginCallback(BrelvoxDownloadBeginCallback callback)
{
    Engine::instance().callbacks().downloadBegin = callback;
}

void setDownloadDoneCallback(BrelvoxDownloadDoneCallback callback)
{
    Engine::instance().callbacks().downloadDone = callback;
}

void setDownloadOperateStateCallback(BrelvoxDownloadOperateStateCallback callback)
{
    Engine::instance().callbacks().downloadOperateState = callback;
}

void setParseUtubedlUrlCallback(BrelvoxParseUtubedlUrlCallback callback)
{
    Engine::instance().callbacks().parseUtubedlUrl = callback;
}

void setRequestFromRemoteWwebServerCallback(BrelvoxRequestFromRemoteWwebServerCallback callback)
{
    Engine::instance().callbacks().requestFromRemoteWwebServer = callback;
}

void setSearchResultCallback(BrelvoxSearchResultCallback callback)
{
    Engine::instance().callbacks().searchResult = callback;
}

void setAssociateCallback(BrelvoxAssociateCallback callback)
{
    Engine::instance().callbacks().associate = callback;
}

void setAssociateHistoryCallback(BrelvoxAssociateHistoryCallback callback)
{
    Engine::instance().callbacks().associateHistory = callback;
}

void setPerformRemoteUrlCallback(BrelvoxPerformRemoteUrlCallback callback)
{
    Engine::instance().callbacks().performRemoteUrl = callback;
}

void setConvertProgressCallback(BrelvoxConvertProgressCallback callback)
{
    Engine::instance().callbacks().convertProgress = callback;
}

void setConvertSubtitleToLyricsCallback(BrelvoxConvertSubtitleToLyricsCallback callback)
{
    Engine::instance().callbacks().convertSubtitleToLyrics = callback;
}

void setConvertVideoToMp3Callback(BrelvoxConvertVideoToMp3Callback callback)
{
    Engine::instance().callbacks().convertVideoToMp3 = callback;
}

void setSitesLoginUrlInfoCallback(BrelvoxSitesLoginUrlInfoCallback callback)
{
    Engine::instance().callbacks().sitesLoginUrlInfo = callback;
    // The application learns the site-login pages once, right after it registered for them.
    if (callback) {
        brelvox::notify::sitesLoginUrlInfo(brelvox::sitesLoginUrlTableJson());
    }
}
