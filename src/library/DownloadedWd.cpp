/*
 * Sets up the shared list page as the All tab through a policy built before the base constructor
 * runs, and admits a newly finished record only by its media kind.
 */
#include "library/DownloadedWd.h"

namespace
{
// Built by value in a free function so the policy is complete when the base constructor receives
// it as its first argument.
DownloadedListWd::Policy allPolicy()
{
    DownloadedListWd::Policy policy;
    policy.fileType = 0;
    policy.prefix = "downloaded";
    policy.window = 20;
    policy.index = &LibraryItem::allIndex;
    policy.searchIndex = &LibraryItem::allSearchIndex;
    policy.folderType = 16;
    policy.allTab = true;
    policy.playChangesState = true;
    policy.playQueue = true;
    return policy;
}
} // namespace

DownloadedWd::DownloadedWd(QWidget *parent)
    : DownloadedListWd(allPolicy(), parent)
{
    setObjectName(QStringLiteral("DownloadedWd"));
    setStyleSheet(QStringLiteral("QWidget#DownloadedWd { background: white; }"));
}

bool DownloadedWd::accepts(const LibraryItemPtr &record) const
{
    return record->isVideo() || record->isMusic() || record->isImage();
}
