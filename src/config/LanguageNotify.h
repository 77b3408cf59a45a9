#pragma once

// Mix-in for every widget with translated texts: it is registered with the translation manager for exactly its
// lifetime and is told after each successful language switch.

class LanguageNotify
{
public:
    LanguageNotify();
    virtual ~LanguageNotify();

    LanguageNotify(const LanguageNotify &) = delete;
    LanguageNotify &operator=(const LanguageNotify &) = delete;

    // Called on the GUI thread after a new language was installed; sets the translated texts again.
    virtual void onLanguageChangedNotify() = 0;
};
