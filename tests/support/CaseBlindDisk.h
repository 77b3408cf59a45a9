#pragma once

// A save folder that does not tell names apart by case, as a FAT or exFAT stick does: the test file system of
// support/CaseBlindFs.cpp over a folder of the real one, mounted in the test process's mount namespace (see
// SmallDisk.h) by the helper program that KORVANE_TEST_CASE_BLIND_FS names.

#include <QString>

#include <memory>

class QProcess;

namespace TestSupport
{
class CaseBlindDisk
{
public:
    // Mounts it at `folder` (made when missing) over `backing`; with `renameFlags` false it refuses the flags of
    // renameat2 as some file systems do. mounted() tells whether it stands, failure() why not.
    CaseBlindDisk(const QString &backing, const QString &folder, bool renameFlags = true);
    // Unmounts it and waits for the helper to end.
    ~CaseBlindDisk();
    CaseBlindDisk(const CaseBlindDisk &) = delete;
    CaseBlindDisk &operator=(const CaseBlindDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString failure() const { return m_failure; }
    // The helper program, when the build made one.
    static QString program();

private:
    QString m_folder;
    std::unique_ptr<QProcess> m_helper;
    bool m_mounted = false;
    QString m_failure;
};
} // namespace TestSupport
