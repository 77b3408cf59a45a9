/*
 * Answers lookups on a fixed table of language rows. Reads by row number go through a range check,
 * and searches by code or by Qt language number scan the rows in order and take the first match.
 * defaultLocaleCode passes the default QLocale's language through codeOfLanguage.
 */
#include "data/LanguageTable.h"

#include "data/DataLog.h"

#include <QLocale>
#include <QLoggingCategory>

namespace
{
// Guards every read by row, so the -1 that rowOfCode gives for no match yields empty values
// instead of reading outside the table.
bool inRange(int row)
{
    return row >= 0 && row < LanguageTable::RowCount;
}
} // namespace

QString LanguageTable::displayName(int row) const
{
    return inRange(row) ? QString::fromLatin1(m_rows[row].displayName) : QString();
}

QString LanguageTable::code(int row) const
{
    return inRange(row) ? QString::fromLatin1(m_rows[row].code) : QString();
}

int LanguageTable::qtLanguage(int row) const
{
    return inRange(row) ? m_rows[row].qtLanguage : 0;
}

QStringList LanguageTable::displayNames() const
{
    QStringList names;
    names.reserve(RowCount);
    for (int row = 0; row < RowCount; ++row) {
        names.append(QString::fromLatin1(m_rows[row].displayName));
    }
    return names;
}

int LanguageTable::rowOfCode(const QString &code) const
{
    for (int row = 0; row < RowCount; ++row) {
        if (code == QLatin1String(m_rows[row].code)) {
            return row;
        }
    }
    return -1;
}

QString LanguageTable::displayNameOfCode(const QString &code) const
{
    return displayName(rowOfCode(code));
}

QString LanguageTable::codeOfLanguage(int language) const
{
    // Rows use 0 to mean "never matches", so an input of 0 returns empty instead of matching the
    // first such row.
    if (language == 0) {
        return QString();
    }
    for (int row = 0; row < RowCount; ++row) {
        if (m_rows[row].qtLanguage == language) {
            return QString::fromLatin1(m_rows[row].code);
        }
    }
    return QString();
}

QString LanguageTable::defaultLocaleCode() const
{
    const QString code = codeOfLanguage(QLocale().language());
    // Only a matched code is logged; the "en" fallback is not.
    if (code.isEmpty()) {
        return QStringLiteral("en");
    }
    qCDebug(lcData) << "[SystemLocaleLanguage]" << code;
    return code;
}
