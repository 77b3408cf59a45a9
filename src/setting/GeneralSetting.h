#pragma once

// The "General" page of the settings dialog: the save location of downloads, the size of the embedded browser's
// cache with a way to clear it, starting the program at login, and (in some editions) hiding adult sites. The
// location and the start-up switch are written as soon as the user changes them. GUI thread only.

#include <QFrame>
#include <QMap>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

class GeneralSetting : public QFrame
{
    Q_OBJECT

public:
    explicit GeneralSetting(QWidget *parent = nullptr);

    virtual bool isNeedSave();
    virtual void save();
    void readDefaultSettings();
    // Rebuilds the cache line, its link underlined or plain, with the size last measured; the cache is measured again
    // off the GUI thread and the line follows when that is in.
    void set_underlineState(bool underline);

    // Asks the user for a folder (the system's folder dialog); empty when cancelled. Tests answer it instead.
    using FolderChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;
    static void setFolderChooser(const FolderChooser &chooser);
    static QString chooseFolder(QWidget *parent, const QString &caption, const QString &start);

    // The cache size in MB with two decimals, as the page shows it.
    static QString cacheSizeText(qint64 bytes);

public slots:
    void onChangeLocationBtnClicked();
    void onAutoSystemStartup(bool bFlag);
    void onShowAdult(bool bFlag);
    void onClearWebCache();
    void onLockID3Field();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void applyStyles();
    void showLocation();
    QRect tipArea() const;
    void showCacheLine();
    void measureCache();
    void onCacheMeasured(qint64 bytes);
    // Walks the cache folder on the pool and hands the size to `done` on this thread, unless the page is gone.
    void measureThen(void (GeneralSetting::*done)(qint64 bytes));
    void onClearingFinished(qint64 freedBytes, qint64 leftBytes);

    QString m_savedLocation;
    QString m_currentLocation;
    bool m_showAdult = true;
    bool m_savedStartup = false;
    bool m_currentStartup = false;
    QString m_cacheLineTemplate;
    bool m_cacheUnderlined = true;
    // The size last measured, in bytes; -1 until the first measurement is in.
    qint64 m_cacheBytes = -1;
    bool m_measuring = false;
    bool m_measureAgain = false;
    QMap<QString, QCheckBox *> m_tagFieldBoxes;

    QStackedWidget *m_stack = nullptr;
    QLabel *m_locationTitle = nullptr;
    QLabel *m_locationLabel = nullptr;
    QPushButton *m_changeLocation = nullptr;
    QLabel *m_clearTitle = nullptr;
    QLabel *m_cacheTip = nullptr;
    QLabel *m_cacheLine = nullptr;
    QWidget *m_tipWd = nullptr;
    QCheckBox *m_autoStartup = nullptr;
    QCheckBox *m_adultBox = nullptr;
};
