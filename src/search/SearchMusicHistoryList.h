#pragma once

// The drop-down list under a search box: the user's earlier searches (history mode: a title, a clear-all button
// and a remove button per row) or keyword suggestions for the typed text, at most six rows. It only shows what its
// owner hands it, reports the row picked, and asks the media engine to forget history entries the user removes.
// It never takes the keyboard focus, so the focus stays in the owner's search box. GUI thread only.

#include "config/LanguageNotify.h"

#include <QFrame>
#include <QString>
#include <QVector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// One row of the drop-down: the text elided to the row's width (both signals carry the full text).
class SearchMusicHistoryListItem final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchMusicHistoryListItem)

public:
    explicit SearchMusicHistoryListItem(QWidget *parent = nullptr);

    void setListItem(QListWidgetItem *item) { m_listItem = item; }
    void setText(const QString &text);
    QString text() const { return m_text; }
    QString shownText() const;
    void showCloseBtn(bool show);

signals:
    void sSearchItem(QString text);
    void sDeleteItem(QString text, QListWidgetItem *listItem);

private slots:
    void onItemClicked();
    void onCloseClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QPushButton *m_itemBtn;
    QPushButton *m_closeBtn;
    QListWidgetItem *m_listItem = nullptr;
    QString m_text;
};

class SearchMusicHistoryList final : public QFrame, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchMusicHistoryList)

public:
    static constexpr int MaxRows = 6;
    static constexpr int TitleHeight = 29;
    static constexpr int RowHeight = 26;
    static constexpr int TopAllowance = 8;
    static constexpr int TitleSpacing = 0;
    static constexpr int BottomAllowance = 16;

    explicit SearchMusicHistoryList(QWidget *parent = nullptr);

    // Rebuilds the rows from the first six texts; history mode adds the title and the remove buttons.
    void setTexts(bool isHistory, const QVector<QString> &texts);
    // The texts of an engine answer (a JSON array of strings); empty when the answer is no array or holds none.
    static QVector<QString> textsFromJson(const QString &jsonString);
    QVector<QString> texts() const { return m_texts; }
    bool isHistory() const { return m_history; }
    int rowCount() const;

    void onLanguageChangedNotify() override;

signals:
    void sSearchText(const QString &text);
    void sKillSearchText(const QString &text);

public slots:
    void onSearchItem(QString text);
    void onCloseItem(QString text, QListWidgetItem *listItem);
    void onClearBtnClicked();

private:
    bool m_history = false;
    QVector<QString> m_texts;
    QWidget *m_titleWidget;
    QLabel *m_title;
    QPushButton *m_clearBtn;
    QListWidget *m_listWidget;
};
