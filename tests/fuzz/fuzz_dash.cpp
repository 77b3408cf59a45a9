// libFuzzer target: DASH manifests.

#include "parse/DashManifest.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    (void)brelvox::DashManifest::parse(text, QStringLiteral("https://media.example/a/b/manifest.mpd"), 1000);
    // Returns 0 whatever the parser gives: only a crash or a sanitizer report counts as a finding.
    return 0;
}
