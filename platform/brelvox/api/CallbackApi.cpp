// The 14 callback registrations.

#include "core/CallSafely.h"
#include "core/Engine.h"
#include "core/Notify.h"
#include "core/SiteLogin.h"

#include <brelvox.h>

using brelvox::Engine;

// Each setter stores the application's function pointer in the matching slot of the callback table
// held by the Engine singleton, doing the store inside brelvox::callSafely. The slots are plain
// assignments, so a later registration replaces the earlier one and a null pointer empties the
// slot. Only the site-login setter does more than store: after storing a non-null callback, it
// passes the site-login table, as JSON, to notify::sitesLoginUrlInfo within the same callSafely
// call.
void setDownloadingCallback(BrelvoxDownloadingCallback callback)
{
    // The lambda captures `callback` by reference, so this relies on callSafely running it before
    // the function returns.
    brelvox::callSafely([&] { Engine::instance().callbacks().downloading = callback; });
}

void setDownloadBeginCallback(BrelvoxDownloadBeginCallback callback)
{
    brelvox::callSafely([&] { Engine::instance().callbacks().downloadBegin = callback; });
}

void setDownloadDoneCallback(BrelvoxDownloadDoneCallback callback)
{
    brelvox::callSafely([&] { Engine::instance().callbacks().downloadDone = callback; });
}

void setDownloadOperateStateCallback(BrelvoxDownloadOperateStateCallback callback)
{
    brelvox::callSafely([&] { Engine::instance().callbacks().downloadOperateState = callback; });
}

void setParseUtubedlUrlCallback(BrelvoxParseUtubedlUrlCallback callback)
{
    brelvox::callSafely([&] { Engine::instance().callbacks().parseUtubedlUrl = callback; });
}

void setRequestFromRemoteWwebServerCallback(BrelvoxRequestFromRemoteWwebServerCallback callback)
{
    brelvox::callSafely([&] { Engine::instance().callbacks().requestFromRemoteWwebServer = callback; });
}

void setSearchResultCallback(BrelvoxSearchResultCallback callback)
{
    // The pattern is the same for every setter: only the slot name and pointer type differ, and
    // none of them checks for null.
    brelvox::callSafely([&] { Engine::instance().callbacks().searchResult = callback; });
}

void setAssociateCallback(BrelvoxAssociateCallback callback)
{
    brelvox::callSafely([&] { Engine::instance().callbacks().associate = callback; });
}

void setAssociateHistoryCallback(BrelvoxAssociateHistoryCallback callback)
{
    brelvox::callSafely([&] { Engine::instance().callbacks().associateHistory = callback; });
}

void setPerformRemoteUrlCallback(BrelvoxPerformRemoteUrlCallback callback)
{
    brelvox::callSafely([&] { Engine::instance().callbacks().performRemoteUrl = callback; });
}

void setConvertProgressCallback(BrelvoxConvertProgressCallback callback)
{
    brelvox::callSafely([&] { Engine::instance().callbacks().convertProgress = callback; });
}

void setConvertSubtitleToLyricsCallback(BrelvoxConvertSubtitleToLyricsCallback callback)
{
    brelvox::callSafely([&] { Engine::instance().callbacks().convertSubtitleToLyrics = callback; });
}

void setConvertVideoToMp3Callback(BrelvoxConvertVideoToMp3Callback callback)
{
    brelvox::callSafely([&] { Engine::instance().callbacks().convertVideoToMp3 = callback; });
}

void setSitesLoginUrlInfoCallback(BrelvoxSitesLoginUrlInfoCallback callback)
{
    brelvox::callSafely([&] {
        // The slot is filled before the notification, so whatever the notification triggers
        // already sees the new callback stored.
        Engine::instance().callbacks().sitesLoginUrlInfo = callback;
        // The application learns the site-login pages once, right after it registered for them.
        if (callback) {
            // This runs on every non-null registration, so registering the same callback twice
            // sends the table twice.
            brelvox::notify::sitesLoginUrlInfo(brelvox::sitesLoginUrlTableJson());
        }
    });
}
