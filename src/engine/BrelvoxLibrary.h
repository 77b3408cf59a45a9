#pragma once

// The media engine's C functions as one table, so that Brelvox calls them through a single seam. The program
// always runs on engine(); a test may hand Brelvox a table whose entries record their arguments and then call the
// engine's own functions, or answer in the engine's place where the engine cannot give the answer a case needs.

#include <brelvox.h>

struct BrelvoxLibrary {
    decltype(&::setDownloadingCallback) setDownloadingCallback;
    decltype(&::setDownloadBeginCallback) setDownloadBeginCallback;
    decltype(&::setDownloadDoneCallback) setDownloadDoneCallback;
    decltype(&::setDownloadOperateStateCallback) setDownloadOperateStateCallback;
    decltype(&::setParseUtubedlUrlCallback) setParseUtubedlUrlCallback;
    decltype(&::setRequestFromRemoteWwebServerCallback) setRequestFromRemoteWwebServerCallback;
    decltype(&::setSearchResultCallback) setSearchResultCallback;
    decltype(&::setAssociateCallback) setAssociateCallback;
    decltype(&::setAssociateHistoryCallback) setAssociateHistoryCallback;
    decltype(&::setPerformRemoteUrlCallback) setPerformRemoteUrlCallback;
    decltype(&::setConvertProgressCallback) setConvertProgressCallback;
    decltype(&::setConvertSubtitleToLyricsCallback) setConvertSubtitleToLyricsCallback;
    decltype(&::setConvertVideoToMp3Callback) setConvertVideoToMp3Callback;
    decltype(&::setSitesLoginUrlInfoCallback) setSitesLoginUrlInfoCallback;

    decltype(&::downloadFile) downloadFile;
    decltype(&::pauseDownload) pauseDownload;
    decltype(&::goonDownload) goonDownload;
    decltype(&::cancelDownoad) cancelDownoad;
    decltype(&::stopDownload) stopDownload;
    decltype(&::setHightSpeedDownload) setHightSpeedDownload;
    decltype(&::setDownloadTask) setDownloadTask;
    decltype(&::terminationAll) terminationAll;

    decltype(&::parseUtubedlUrl) parseUtubedlUrl;
    decltype(&::parseUrl) parseUrl;
    decltype(&::requestFromRemoteWwebServer) requestFromRemoteWwebServer;
    decltype(&::clearBatchParse) clearBatchParse;

    decltype(&::search) search;
    decltype(&::associate) associate;
    decltype(&::associateHistory) associateHistory;
    decltype(&::saveAssociateHistory) saveAssociateHistory;
    decltype(&::eraseAssociateHistory) eraseAssociateHistory;

    decltype(&::isSearchlistUrl) isSearchlistUrl;
    decltype(&::isSearchMixedUlr) isSearchMixedUlr;
    decltype(&::isUrlInSupportedSites) isUrlInSupportedSites;
    decltype(&::isLoginCookiesTagMatched) isLoginCookiesTagMatched;

    decltype(&::getMediaDuration) getMediaDuration;
    decltype(&::setMediaMetadatas) setMediaMetadatas;
    decltype(&::checkUpdateYoutbueDl) checkUpdateYoutbueDl;
    decltype(&::setProxyServer) setProxyServer;
    // Lets out the reports of an id the wrapper has filed.
    decltype(&::brelvoxReleaseCallbacks) releaseCallbacks;

    // The engine linked into the program.
    static const BrelvoxLibrary &engine();
};
