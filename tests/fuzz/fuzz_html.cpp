// libFuzzer target: web pages read for their media (tags, Open Graph, JSON-LD).

#include "parse/HtmlMediaExtractor.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    (void)brelvox::HtmlMediaExtractor::extract(text, QStringLiteral("https://site.example/a/page.html"));
    return 0;
}
