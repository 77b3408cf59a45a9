#pragma once

// The site list of a search page: the sites the current keyword can be searched on. A choice is emitted as a site
// name; the pages container turns it into a site and tells every page, which then shows itself only when it is
// the chosen site's page. Opened only from the site and filter bar. GUI thread only.

#include <QFrame>
#include <QVector>

class QLabel;
class QPushButton;

class SourceList final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SourceList)

public:
    explicit SourceList(QWidget *parent = nullptr);

    void setIndex(int index);
    int index() const { return m_index; }

signals:
    void sUseSource(QString source);
    void sSearchTitleLeave();

public slots:
    void onYoutubeBtnClicked();
    void onYoutubeMusicBtnClicked();
    void onJamendoBtnClicked();
    void onFourSharedBtnClicked();
    void onSoundCloudBtnClicked();
    void onSearchTitleLeave();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Entry {
        QPushButton *button;
        QLabel *check;
        QLabel *text;
        int index;
    };

    void addEntry(const char *button,
        const char *check,
        const char *text,
        int textWidth,
        const QString &label,
        int index,
        void (SourceList::*slot)());
    void choose(const char *name, const char *analyticsValue);

    QVector<Entry> m_entries;
    int m_index = 0;
    bool m_mouseInside = false;
};
