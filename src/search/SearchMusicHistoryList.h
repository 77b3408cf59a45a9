#pragma once

// The drop-down list under a search box: search history or keyword suggestions, at most six rows. Picking a row
// emits its text. This version lists the rows and says which list it is; the search area's own list (with the
// removal of history rows) replaces it.

#include <QString>
#include <QVector>
#include <QWidget>

class QLabel;
class QVBoxLayout;

class SearchMusicHistoryList final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchMusicHistoryList)

public:
    static constexpr int MaxRows = 6;

    explicit SearchMusicHistoryList(QWidget *parent = nullptr);

    // Shows the first six texts; history mode adds the list's title.
    void setTexts(bool history, const QVector<QString> &texts);
    QVector<QString> texts() const { return m_texts; }
    bool isHistory() const { return m_history; }

signals:
    void sSearchText(const QString &text);
    void sKillSearchText(const QString &text);

private:
    bool m_history = false;
    QVector<QString> m_texts;
    QLabel *m_title;
    QVBoxLayout *m_rows;
};
