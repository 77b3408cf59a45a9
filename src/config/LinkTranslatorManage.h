#pragma once

// Owns the application's translator: switches it to a language, remembers the current language code and tells
// the registered LanguageNotify objects. GUI thread only.

#include <QObject>
#include <QString>
#include <QVector>

class LanguageNotify;
class QTranslator;

class LinkTranslatorManage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkTranslatorManage)

public:
    // Created on first use, never destroyed.
    static LinkTranslatorManage *Instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    // Loads ":/ts/<code>.qm" ("en" for an empty code). Only a successful load replaces the installed
    // translation, stores the code as given and notifies; a failed one changes nothing.
    void changeLanguage(const QString &code);
    QString currentLanguage() const;
    // Switch to the following / preceding code of the cycling list and return it, whether or not it loaded.
    QString changeNextLanguage();
    QString changePrevLanguage();
    void notify();
    void addLanguageNotifyWidget(LanguageNotify *object);
    void removeLanguageNotifyWidget(LanguageNotify *object);
    // Removes and deletes the translator; a later changeLanguage installs a new one.
    void release();

private:
    LinkTranslatorManage();

    QTranslator *m_translator = nullptr;
    struct Registration {
        LanguageNotify *object;
        quint64 serial; // tells a new object apart from a destroyed one at the same address
    };
    QVector<Registration> m_objects;
    quint64 m_nextSerial = 0;
    QString m_currentLanguage;
    const QVector<QString> m_languages;
};

// The text of key in the executable folder's "locale/<current language>.ini" (group "Lang"); empty when missing.
QString getTranslate(const QString &key);
