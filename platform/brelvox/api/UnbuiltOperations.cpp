// Operations whose implementation has not landed yet. An operation moves out of this file when it is built.

#include "transfer/DownloadJob.h"

namespace brelvox
{

std::unique_ptr<DownloadJob> createStreamJob(const DownloadRequest &)
{
    return nullptr;
}

} // namespace brelvox
