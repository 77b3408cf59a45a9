#pragma once

// The About box: product logo, name, version, date, "Check for Updates >" and a line naming the platforms the
// product exists for, ending in a Learn More link. Every value comes from the edition's configuration. Escape
// closes it; the opener reads m_bCheckUpdate afterwards.

#include "dialogs/BaseDialog.h"

class QLabel;
class QPushButton;
class StdLabel;

class AboutDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // True when "Check for Updates >" closed the dialog.
    bool m_bCheckUpdate = false;

    QString platformsText() const;

public slots:
    void onCloseClicked();
    void onCheckUpdateBtnClicked();
    void onLearnMoreClicked();
    void onFacebookClicked();
    void onTwitterClicked();
    void onYoutubeClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QPushButton *m_closeBtn;
    QLabel *m_productName;
    QLabel *m_versionLabel;
    QLabel *m_version;
    QLabel *m_dateLabel;
    QLabel *m_date;
    QPushButton *m_checkUpdateBtn;
    StdLabel *m_learnMoreLabel;
};
