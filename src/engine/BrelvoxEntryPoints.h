#pragma once

// The 14 functions Brelvox registers with the media engine, in the order it registers them. The engine calls them
// on its own threads, possibly several at once; each makes sure the wrapper exists, does the wrapper's bookkeeping
// on that thread and emits the wrapper's signal there. Tests call them to play the engine's part.

extern "C" {
void brelvoxOnDownloading(int callId,
    int threadIdx,
    unsigned long totalSize,
    unsigned long threadBlockSize,
    unsigned long downloadedSize,
    unsigned int speed);
void brelvoxOnDownloadBegin(unsigned int callId, int code, unsigned long totalSize);
void brelvoxOnDownloadDone(unsigned int callId, unsigned int threadIdx, unsigned long, void *);
void brelvoxOnDownloadOperateState(unsigned int callId, unsigned int code, unsigned long, unsigned long);
void brelvoxOnParseUtubedlUrl(int callId, int httpCode, const char *text);
void brelvoxOnRequestFromRemoteWwebServer(int callId, int httpError, const char *text);
void brelvoxOnSearchResult(int callId, int httpCode, const char *text);
void brelvoxOnAssociate(int callId, const char *text);
void brelvoxOnAssociateHistory(int callId, const char *text);
void brelvoxOnPerformRemoteUrl(int callId, int httpError, const char *text);
void brelvoxOnConvertProgress(unsigned int callId, unsigned int fileType, unsigned int progress);
void brelvoxOnConvertSubtitleToLyrics(int callId, const char *resultFile);
void brelvoxOnConvertVideoToMp3(int callId, const char *resultFile);
void brelvoxOnSitesLoginUrlInfo(const char *json);
}
