#pragma once

// Records the addresses the code under test hands to QDesktopServices::openUrl instead of opening them, for the
// schemes it was made with, from its making until it goes.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace TestSupport
{

class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    explicit OpenedUrls(const QStringList &schemes);
    ~OpenedUrls() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }

private:
    QStringList m_schemes;
};

} // namespace TestSupport
