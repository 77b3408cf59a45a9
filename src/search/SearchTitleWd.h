#pragma once

// The site and filter bar of a search page: a site button that opens the site list, a Filters button that opens
// the duration and upload-date list, and a Batch Download button. Hovering the site or Filters button opens its
// list at once. The page keeps the bar hidden; it only sets which of its buttons a search offers. GUI thread only.

#include "config/LanguageNotify.h"

#include <QFrame>

class Button;
class QLabel;

class SearchTitleWd final : public QFrame, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchTitleWd)

public:
    explicit SearchTitleWd(QWidget *parent = nullptr);

    void showSourceList(bool show);
    void showFilterList(bool show);
    void showBatchDownloadBtn(bool show);
    bool isBatchDownloadBtnShow() const;
    void setSearchSource(int site);

signals:
    void sShowSourceList(bool bShow);
    void sShowFilterList(bool bShow);
    void sShowBatchList();
    void sSearchTitleLeaveEvent();

public slots:
    void onBatchBtnEnter();
    void onBatchBtnLeave();
    void onBatchBtnClicked();
    void onSourceBtnEnter();
    void onSourceBtnLeave();
    void onSourceBtnClicked();
    void onFilterBtnEnter();
    void onFilterBtnLeave();
    void onFilterBtnClicked();

protected:
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void onLanguageChangedNotify() override {}

private:
    void retranslate();

    Button *m_sourceBtn;
    QLabel *m_sourceTitle;
    QLabel *m_sourceIcon;
    Button *m_filterBtn;
    QLabel *m_filterIcon;
    QLabel *m_filterTitle;
    Button *m_batchBtn;
    QLabel *m_batchIcon;
    QLabel *m_batchTitle;
};
