#pragma once

// The home page of the middle area (page 1): the "How to Download?" link, the search-type buttons and the large
// search box. It runs no search itself: it reports what the user submitted with its signals. This version has
// the native search block only; the home web page below it, the banners and the suggestions come with the full
// home page.

#include <QFrame>
#include <QString>

class Button;
class FocusLineEdit;
class QButtonGroup;
class QHBoxLayout;

class MusicHomePage final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MusicHomePage)

public:
    explicit MusicHomePage(QWidget *parent = nullptr);

    // The key of the checked search-type button.
    QString getCurSearchType() const;
    // Rebuilds the search-type buttons for a site type; the text is not used.
    void setSiteType(int siteType, const QString &text);

signals:
    void searchKeywordOrUrl(const QString &keywordOrUrl);
    void updateSearchKeyWord(const QString &keywordOrUrl);
    void sHomeHowToDownload();

private:
    void onSearchEditReturnPressed();
    void onSearchEditClearPressed();

    FocusLineEdit *m_searchEdit;
    Button *m_searchBtn;
    Button *m_clearBtn;
    QButtonGroup *m_buttonGroup;
    QHBoxLayout *m_buttonsLayout;
};
