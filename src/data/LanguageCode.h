#pragma once

// The subtitle languages: row 0 "None" (code "none" asks for no subtitles), row 1 English, then the other
// languages.

#include "data/LanguageTable.h"

extern const LanguageTable LanguageCode;
