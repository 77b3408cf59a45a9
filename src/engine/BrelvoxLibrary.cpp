/*
 * Builds the one table of the engine's linked C functions that Brelvox calls through in the
 * running program.
 */
#include "engine/BrelvoxLibrary.h"

const BrelvoxLibrary &BrelvoxLibrary::engine()
{
    // Built once, on first use, and kept until the program exits. Each entry fills the struct
    // field at the same position, so this list must follow the header's field order.
    // brelvoxReleaseCallbacks, for example, lands in the releaseCallbacks field that way.
    static const BrelvoxLibrary library = {
        ::setDownloadingCallback,
        ::setDownloadBeginCallback,
        ::setDownloadDoneCallback,
        ::setDownloadOperateStateCallback,
        ::setParseUtubedlUrlCallback,
        ::setRequestFromRemoteWwebServerCallback,
        ::setSearchResultCallback,
        ::setAssociateCallback,
        ::setAssociateHistoryCallback,
        ::setPerformRemoteUrlCallback,
        ::setConvertProgressCallback,
        ::setConvertSubtitleToLyricsCallback,
        ::setConvertVideoToMp3Callback,
        ::setSitesLoginUrlInfoCallback,

        ::downloadFile,
        ::pauseDownload,
        ::goonDownload,
        ::cancelDownoad,
        ::stopDownload,
        ::setHightSpeedDownload,
        ::setDownloadTask,
        ::terminationAll,

        ::parseUtubedlUrl,
        ::parseUrl,
        ::requestFromRemoteWwebServer,
        ::clearBatchParse,

        ::search,
        ::associate,
        ::associateHistory,
        ::saveAssociateHistory,
        ::eraseAssociateHistory,

        ::isSearchlistUrl,
        ::isSearchMixedUlr,
        ::isUrlInSupportedSites,
        ::isLoginCookiesTagMatched,

        ::getMediaDuration,
        ::setMediaMetadatas,
        ::checkUpdateYoutbueDl,
        ::setProxyServer,
        ::brelvoxReleaseCallbacks,
    };
    // Each caller gets the same table.
    return library;
}
