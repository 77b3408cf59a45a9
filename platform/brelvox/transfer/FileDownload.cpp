#include "transfer/DownloadJob.h"

#include <brelvox.h>

namespace brelvox
{

namespace
{

class FileDownload : public DownloadJob
{
public:
    explicit FileDownload(const DownloadRequest &request)
        : m_request(request)
    {
    }

    JobResult run(JobContext &) override
    {
        JobResult result;
        result.outcome = JobResult::Failed;
        result.code = BRELVOX_ERROR_DOWNLOAD;
        return result;
    }

    void discard() override {}

private:
    DownloadRequest m_request;
};

} // namespace

std::unique_ptr<DownloadJob> createFileJob(const DownloadRequest &request)
{
    return std::make_unique<FileDownload>(request);
}

} // namespace brelvox
