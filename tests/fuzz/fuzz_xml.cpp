// libFuzzer target: the XML tokenizer under the manifest readers, token by token, with every value decoded.

#include "parse/XmlTokenizer.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray document(reinterpret_cast<const char *>(data), int(size));
    brelvox::XmlTokenizer xml(document);
    // Every token but the end of an empty element takes at least one byte of the document (a document in another
    // encoding at most triples in length as UTF-8), so a reader that reports more tokens than this is not moving on.
    const std::size_t maxTokens = 8 * size + 16;
    std::vector<std::string> open;
    for (std::size_t tokens = 0;; ++tokens) {
        if (tokens > maxTokens) {
            __builtin_trap();
        }
        const brelvox::XmlTokenizer::Token token = xml.next();
        if (token == brelvox::XmlTokenizer::StartElement) {
            const brelvox::XmlView name = xml.name();
            if (name.size <= 0) {
                __builtin_trap(); // an element has a name
            }
            open.emplace_back(name.data, std::size_t(name.size));
            for (const brelvox::XmlAttribute &attribute : xml.attributes()) {
                (void)brelvox::XmlTokenizer::value(attribute);
                if (xml.attribute(std::string(attribute.name.data, std::size_t(attribute.name.size)).c_str())
                    == nullptr) {
                    __builtin_trap(); // an attribute it reported can be looked up by its name
                }
            }
        } else if (token == brelvox::XmlTokenizer::EndElement) {
            const brelvox::XmlView name = xml.name();
            if (open.empty() || open.back() != std::string(name.data, std::size_t(name.size))) {
                __builtin_trap(); // an end matches the element open last
            }
            open.pop_back();
        } else if (token == brelvox::XmlTokenizer::Characters) {
            (void)xml.text();
            if (open.empty()) {
                __builtin_trap(); // text is reported inside the root element only
            }
        } else if (token == brelvox::XmlTokenizer::EndDocument) {
            if (!open.empty()) {
                __builtin_trap(); // a document ends with its root element closed
            }
            break;
        } else {
            (void)xml.errorString();
            break;
        }
    }
    return 0;
}
