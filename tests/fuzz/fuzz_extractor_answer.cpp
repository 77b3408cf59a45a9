// libFuzzer target: the extractor program's JSON answers, read as a media page and as a list, then written out as
// the answer texts the application reads.

#include "extractor/ExtractorMapper.h"
#include "parse/AnswerJson.h"
#include "safejson/SafeJson.h"

#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    const QJsonObject json = safejson::fromJson(text).object();
    const brelvox::MediaInfo info =
        brelvox::ExtractorMapper::mediaInfo(json, QStringLiteral("https://site.example/watch?v=1"));
    (void)brelvox::AnswerJson::parseResult(info);
    (void)brelvox::AnswerJson::searchPage(
        brelvox::ExtractorMapper::listPage(json, QStringLiteral("https://site.example/list"), 20, false));
    return 0;
}
