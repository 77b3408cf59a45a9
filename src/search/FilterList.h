#pragma once

// The duration and upload-date list of a search page: four duration and four upload-date options. A choice
// hands both option indexes to the page, which repeats the search with them. Opened only from the site and filter
// bar. GUI thread only.

#include <QFrame>

class QLabel;
class QPushButton;

class FilterList final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FilterList)

public:
    explicit FilterList(QWidget *parent = nullptr);

    void setDurationIndex(int index);
    void setDateIndex(int index);
    int durationIndex() const { return m_curDurIndex; }
    int dateIndex() const { return m_curDateIndex; }
    // A filter is in force only while the list is shown and an option other than "All" is chosen.
    bool isFilterValid() const;

signals:
    void sUseDurationAndDate(int durIndex, int dateIndex);
    void sSearchTitleLeave();

public slots:
    void onDurAllBtnClicked();
    void onDurUnder4BtnClicked();
    void onDur4to20BtnClicked();
    void onDurOver20BtnClicked();
    void onDateAllBtnClicked();
    void onDateWeekBtnClicked();
    void onDateMonthBtnClicked();
    void onDateYearBtnClicked();
    void onSearchTitleLeave();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Option {
        QPushButton *button;
        QLabel *check;
        QLabel *text;
    };

    Option addOption(const char *name, void (FilterList::*slot)());
    void retranslate();
    void choose(bool duration, int index, const char *analyticsValue);
    static void mark(const Option *options, int index);

    QLabel *m_durationTitle;
    QLabel *m_dateTitle;
    Option m_duration[4];
    Option m_date[4];
    int m_curDurIndex = 0;
    int m_curDateIndex = 0;
    bool m_mouseInside = false;
};
