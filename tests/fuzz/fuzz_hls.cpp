// libFuzzer target: HLS playlists.

#include "parse/HlsPlaylist.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    // The total duration is taken as well, so the code that sums the parsed segments runs on every
    // input, not only the parser.
    const brelvox::HlsPlaylist playlist =
        brelvox::HlsPlaylist::parse(text, QStringLiteral("https://media.example/a/b/index.m3u8"), 1000);
    (void)playlist.totalDuration();
    return 0;
}
