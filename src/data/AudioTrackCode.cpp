#include "data/AudioTrackCode.h"

#include "data/LanguageRows.h"

namespace
{
struct Rows {
    LanguageRow rows[LanguageTable::RowCount];
};

// The subtitle table but for row 0, which stands for the original audio track, and the plain "Spanish" of row 150.
constexpr Rows audioTrackRows()
{
    Rows table{};
    for (int row = 0; row < LanguageTable::RowCount; ++row) {
        table.rows[row] = kLanguageRows[row];
    }
    table.rows[0] = {"Original Audio", "Original Audio", 0};
    table.rows[150] = {"Spanish", "es", 111};
    return table;
}

constexpr Rows kAudioTrackRows = audioTrackRows();
static_assert(kLanguageRows[150].qtLanguage == 111, "row 150 of the subtitle table is Spanish");
} // namespace

// Constant-initialised, so any static initialiser may read it.
const LanguageTable AudioTrackCode(kAudioTrackRows.rows);
