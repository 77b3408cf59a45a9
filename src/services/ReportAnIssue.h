#pragma once

// The issue-report form. The user's country and city are looked up once per run and shared by every form.

#include <QMutex>
#include <QString>

class ReportAnIssue
{
public:
    // Returns at once; the look-up's answer reaches the account on the GUI thread.
    static void getCityInfos();

private:
    static QMutex s_locationLock;
    static QString s_country;
    static QString s_city;
};
