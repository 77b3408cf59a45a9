#pragma once

// The bridge between the program and its web pages: knows every open page view, runs scripts in them and carries
// their messages to the program.

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

class CefBridge : public QObject
{
    Q_OBJECT

public:
    // Creates the bridge once; later calls do nothing.
    static void initCefBridge(QObject *parent);
    // Null until initCefBridge has run.
    static CefBridge *Instance();

    // An empty code counts as "en".
    void changeLanguage(const QString &code);
    // Schedules every registered site-browser view for deletion and empties that registry; the application's own
    // pages stay.
    void deleteLaters();

private:
    explicit CefBridge(QObject *parent);

    static CefBridge *s_instance;

    QString m_language = QStringLiteral("en");
    mutable QMutex m_siteViewsLock;
    QList<QPointer<QObject>> m_siteViews;
};
