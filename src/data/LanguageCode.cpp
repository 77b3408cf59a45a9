#include "data/LanguageCode.h"

#include "data/LanguageRows.h"

// Constant-initialised, so any static initialiser may read it.
const LanguageTable LanguageCode(kLanguageRows);
