#include "config/LinkTranslatorManage.h"

#include "common/ProcessObject.h"
#include "config/LanguageNotify.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

#include <algorithm>

namespace
{
ProcessObject<LinkTranslatorManage> g_instance("LinkTranslatorManage");
} // namespace

LinkTranslatorManage::LinkTranslatorManage()
    : QObject(nullptr)
    , m_languages({QStringLiteral("en"),
          QStringLiteral("it"),
          QStringLiteral("de"),
          QStringLiteral("fr"),
          QStringLiteral("pt"),
          QStringLiteral("pl"),
          QStringLiteral("sv"),
          QStringLiteral("es"),
          QStringLiteral("nl"),
          QStringLiteral("ja")})
{
}

LinkTranslatorManage *LinkTranslatorManage::Instance()
{
    return g_instance.get();
}

void LinkTranslatorManage::createInstance()
{
    g_instance.set(new LinkTranslatorManage);
}

void LinkTranslatorManage::destroyInstance()
{
    if (LinkTranslatorManage *manager = g_instance.take()) {
        manager->release();
        delete manager;
    }
}

void LinkTranslatorManage::changeLanguage(const QString &code)
{
    const QString loadCode = code.isEmpty() ? QStringLiteral("en") : code;
    // Codes come from pages and the language file; one with path characters could name another resource and
    // then be reported as the current language.
    static const QRegularExpression plainCode(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    if (!plainCode.match(loadCode).hasMatch()) {
        return;
    }
    // A failed load empties the translator it was made on, so load into a fresh one and keep the installed
    // translation unless the new one is good.
    auto *translator = new QTranslator(this);
    if (!translator->load(QStringLiteral(":/ts/%1.qm").arg(loadCode))) {
        delete translator;
        return;
    }
    QTranslator *previous = m_translator;
    m_translator = translator;
    QCoreApplication::installTranslator(m_translator);
    delete previous; // also uninstalls it
    m_currentLanguage = code;
    notify();
}

QString LinkTranslatorManage::currentLanguage() const
{
    return m_currentLanguage;
}

QString LinkTranslatorManage::changeNextLanguage()
{
    const int index = m_languages.indexOf(m_currentLanguage);
    const QString code = m_languages.at((index + 1) % m_languages.size());
    changeLanguage(code);
    return code;
}

QString LinkTranslatorManage::changePrevLanguage()
{
    const int index = m_languages.indexOf(m_currentLanguage);
    const QString code = m_languages.at(index > 0 ? index - 1 : m_languages.size() - 1);
    changeLanguage(code);
    return code;
}

void LinkTranslatorManage::notify()
{
    // A callback may create or destroy other registered objects. Walk a snapshot and skip objects that left in
    // the meantime; objects that joined are told at the next switch.
    const QVector<Registration> snapshot = m_objects;
    for (const Registration &entry : snapshot) {
        const bool stillRegistered = std::any_of(m_objects.cbegin(), m_objects.cend(), [&entry](const Registration &r) {
            return r.object == entry.object && r.serial == entry.serial;
        });
        if (stillRegistered) {
            entry.object->onLanguageChangedNotify();
        }
    }
}

void LinkTranslatorManage::addLanguageNotifyWidget(LanguageNotify *object)
{
    m_objects.append({object, m_nextSerial++});
}

void LinkTranslatorManage::removeLanguageNotifyWidget(LanguageNotify *object)
{
    const auto it = std::find_if(
        m_objects.begin(), m_objects.end(), [object](const Registration &r) { return r.object == object; });
    if (it != m_objects.end()) {
        m_objects.erase(it);
    }
}

void LinkTranslatorManage::release()
{
    delete m_translator;
    m_translator = nullptr;
}

QString getTranslate(const QString &key)
{
    // The current language is always a plain code whose translation loaded, so the file stays inside "locale".
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/locale/")
        + LinkTranslatorManage::Instance()->currentLanguage() + QStringLiteral(".ini");
    if (!QFile::exists(file)) {
        return QString();
    }
    QSettings settings(file, QSettings::IniFormat);
    return settings.value(QStringLiteral("Lang/%1").arg(key)).toString();
}
