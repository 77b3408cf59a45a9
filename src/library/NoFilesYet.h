#pragma once

// The panel a download list shows instead of its rows while it has nothing to show: a picture, "No files yet" and
// one link, either to the home page or to the finished-downloads page. GUI thread only.

#include "config/LanguageNotify.h"

#include <QWidget>

class QLabel;
class QStackedWidget;
class StdLabel;

class NoFilesYet final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoFilesYet)

public:
    explicit NoFilesYet(QWidget *parent = nullptr);

    // Each removes only its own earlier connection before connecting, so calling one again never makes a click
    // ask twice.
    void initGoHome();
    void initGoDownloaded();

    void onLanguageChangedNotify() override;

    bool isDownloadedLink() const { return m_goDownloaded; }
    StdLabel *linkLabel() const { return m_link; }

private:
    QStackedWidget *m_stack;
    QLabel *m_text;
    StdLabel *m_link;
    bool m_goDownloaded = false;
};
