#pragma once

// A fixed table of languages for subtitle and audio-track choices: a list position is a row number, settings keep
// a row's code, and the default locale picks a row through its Qt language number.

#include <QString>
#include <QStringList>

struct LanguageRow {
    const char *displayName;
    const char *code;
    // A QLocale::Language value; 0 marks a row that never matches a locale.
    int qtLanguage;
};

class LanguageTable
{
public:
    static constexpr int RowCount = 185;

    constexpr explicit LanguageTable(const LanguageRow (&rows)[RowCount])
        : m_rows(rows)
    {
    }

    constexpr int size() const { return RowCount; }
    // Out-of-range rows give empty texts and 0, so a cleared list position (-1) selects nothing.
    QString displayName(int row) const;
    QString code(int row) const;
    int qtLanguage(int row) const;
    QStringList displayNames() const;

    // The first row whose code equals `code` exactly; -1 when none does.
    int rowOfCode(const QString &code) const;
    // The display name of the first row with this code; empty when none has it.
    QString displayNameOfCode(const QString &code) const;
    // The code of the first row whose non-zero language number equals `language`; empty when none matches.
    QString codeOfLanguage(int language) const;
    // codeOfLanguage for the default locale's language, "en" when no row matches.
    QString defaultLocaleCode() const;

private:
    const LanguageRow *m_rows;
};
