#pragma once

// The update checker: one process-wide object. This version knows the running version and whether update
// evaluation is suspended; fetching and evaluating the manifest replaces it.

#include <QObject>
#include <QString>

class QWidget;

class Upgrade final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Upgrade)

public:
    static Upgrade *Instance();

    QString getVersion() const;
    // No update manifest address is configured in this build: nothing is fetched and no update is announced.
    void checkUpdate(bool showDialog);
    QString getUpdateVersion() const { return m_updateVersion; }
    QString getUpdateRemark() const { return m_updateRemark; }
    bool isNeedUpdateByOs() const;
    // True while the package download window exists (this build has no update-failure dialog).
    static bool isUpgrading();

    // Suspends (true) or resumes (false) the evaluation of a downloaded manifest. Each true is matched by one
    // false, so a second guide closing after the first does not resume it early.
    void setIsDisableUpdate(bool disable);
    bool isDisableUpdate() const { return m_disableCount > 0; }

    bool m_bForceUpdate = false;
    QWidget *m_pMainWindow = nullptr;

signals:
    void sNeedUpgrade();

private:
    Upgrade();

    QString m_updateVersion;
    QString m_updateRemark;
    QString m_osVersion;
    int m_disableCount = 0;
};
