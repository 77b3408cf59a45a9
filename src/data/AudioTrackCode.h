#pragma once

// The audio-track languages: the subtitle languages with "Original Audio" as row 0, whose code is also the
// default of the audio-track settings.

#include "data/LanguageTable.h"

extern const LanguageTable AudioTrackCode;
