#pragma once

// The issue-report form. The user's country and city are looked up once per run and shared by every form.

#include <QMutex>
#include <QString>

class ReportAnIssue
{
public:
    // Returns at once; the look-up runs on the global thread pool and hands its result to the account.
    static void getCityInfos();

private:
    static QMutex s_locationLock;
    static QString s_country;
    static QString s_city;
};
