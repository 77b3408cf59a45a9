#pragma once

// Answers and reports to the application. Each function copies its arguments and queues the callback on the
// callback thread; it never calls the application directly and never blocks.

#include <cstdint>
#include <string>

namespace brelvox::notify
{

void downloading(int callId,
    int threadIdx,
    std::uint64_t totalSize,
    std::uint64_t threadBlockSize,
    std::uint64_t downloadedSize,
    unsigned int speed);
void downloadBegin(int callId, int code, std::uint64_t totalSize);
// threadIdx -1: the whole task ended.
void downloadDone(int callId, int threadIdx = -1);
// `detail` goes out as the callback's first reserved argument: the failure code of BRELVOX_STATE_FAILED.
void downloadOperateState(int callId, unsigned int code, unsigned long detail = 0);
// The final report of a cancelled download (BRELVOX_STATE_FAILED with BRELVOX_ERROR_CANCELLED). It passes the
// call gate, which drops every other report of a cancelled call.
void downloadCancelled(int callId);
void parseUtubedlUrl(int callId, int httpCode, const std::string &text);
void requestFromRemoteWwebServer(int callId, int httpError, const std::string &text);
void searchResult(int callId, int httpCode, const std::string &text);
void associate(int callId, const std::string &jsonArray);
void associateHistory(int callId, const std::string &jsonArray);
void performRemoteUrl(int callId, int httpError, const std::string &text);
void convertProgress(int callId, unsigned int fileType, unsigned int percent);
void convertSubtitleToLyrics(int callId, const std::string &resultFile);
void convertVideoToMp3(int callId, const std::string &resultFile);
void sitesLoginUrlInfo(const std::string &json);

} // namespace brelvox::notify
