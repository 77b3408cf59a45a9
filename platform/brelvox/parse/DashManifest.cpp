#include "parse/DashManifest.h"

#include "parse/HtmlMediaExtractor.h"
#include "parse/Numbers.h"
#include "parse/WebAddress.h"
#include "parse/XmlTokenizer.h"

#include <QHash>
#include <QPair>
#include <QRegularExpression>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

namespace brelvox
{

namespace
{

// Template numbers and times beyond this are refused; sums and products of them are checked.
constexpr qint64 kMaxTemplateValue = qint64(1) << 53;
// Text of a BaseURL or Label element beyond this is refused.
constexpr int kMaxElementText = 16 * 1024;
// The characters of all addresses a manifest gives, per segment it may hold: a manifest whose addresses add up to
// more (a long pattern, id or base written out for every segment) is refused before it is built. A pattern that the
// segments of a representation share counts once: signed addresses of a thousand characters cost that once, not
// once a segment.
constexpr qint64 kAddressCharsPerSegment = 512;
// The longest address of one segment.
constexpr qint64 kMaxSegmentAddress = 8192;
// The most digits a filled number or time takes (a width is capped there too).
constexpr int kMaxValueDigits = 20;

// The elements the reader uses; every other element (and all it holds) is skipped as it is read.
enum class Tag {
    Mpd,
    Period,
    AdaptationSet,
    Representation,
    BaseUrl,
    Label,
    SegmentTemplate,
    SegmentTimeline,
    S,
    SegmentList,
    SegmentUrl,
    SegmentBase,
    Initialization,
    Other,
};

Tag tagOf(XmlView name)
{
    // Prefixes are dropped: a manifest may write its own elements with one, and prefixes it forgot to declare
    // (those of DRM elements, mostly) do not make it unreadable.
    for (int i = name.size - 1; i >= 0; --i) {
        if (name.data[i] == ':') {
            name = {name.data + i + 1, name.size - i - 1};
            break;
        }
    }
    struct Name {
        const char *text;
        int size;
        Tag tag;
    };
    // The most frequent first: a timeline or a segment list may hold hundreds of thousands.
    static const Name tags[]{
        {"S", 1, Tag::S},
        {"SegmentURL", 10, Tag::SegmentUrl},
        {"Representation", 14, Tag::Representation},
        {"MPD", 3, Tag::Mpd},
        {"Period", 6, Tag::Period},
        {"AdaptationSet", 13, Tag::AdaptationSet},
        {"BaseURL", 7, Tag::BaseUrl},
        {"Label", 5, Tag::Label},
        {"SegmentTemplate", 15, Tag::SegmentTemplate},
        {"SegmentTimeline", 15, Tag::SegmentTimeline},
        {"SegmentList", 11, Tag::SegmentList},
        {"SegmentBase", 11, Tag::SegmentBase},
        {"Initialization", 14, Tag::Initialization},
    };
    for (const Name &tag : tags) {
        if (name.size == tag.size && std::memcmp(name.data, tag.text, size_t(tag.size)) == 0) {
            return tag.tag;
        }
    }
    return Tag::Other;
}

// The attributes the reader uses; the others are not kept.
enum class Attr : unsigned char {
    Type,
    MediaPresentationDuration,
    Start,
    Duration,
    Id,
    Bandwidth,
    MimeType,
    Codecs,
    Lang,
    Width,
    Height,
    ContentType,
    Media,
    Initialization,
    StartNumber,
    EndNumber,
    Timescale,
    PresentationTimeOffset,
    SourceUrl,
    Range,
    Other,
};

Attr attrOf(XmlView name)
{
    struct Name {
        const char *text;
        int size;
        Attr attr;
    };
    static const Name names[]{
        {"type", 4, Attr::Type},
        {"mediaPresentationDuration", 25, Attr::MediaPresentationDuration},
        {"start", 5, Attr::Start},
        {"duration", 8, Attr::Duration},
        {"id", 2, Attr::Id},
        {"bandwidth", 9, Attr::Bandwidth},
        {"mimeType", 8, Attr::MimeType},
        {"codecs", 6, Attr::Codecs},
        {"lang", 4, Attr::Lang},
        {"width", 5, Attr::Width},
        {"height", 6, Attr::Height},
        {"contentType", 11, Attr::ContentType},
        {"media", 5, Attr::Media},
        {"initialization", 14, Attr::Initialization},
        {"startNumber", 11, Attr::StartNumber},
        {"endNumber", 9, Attr::EndNumber},
        {"timescale", 9, Attr::Timescale},
        {"presentationTimeOffset", 22, Attr::PresentationTimeOffset},
        {"sourceURL", 9, Attr::SourceUrl},
        {"range", 5, Attr::Range},
    };
    for (const Name &known : names) {
        if (name.size == known.size && std::memcmp(name.data, known.text, size_t(known.size)) == 0) {
            return known.attr;
        }
    }
    return Attr::Other;
}

// Where an element may stand; anything else is skipped.
bool allowedIn(Tag tag, Tag parent)
{
    switch (tag) {
    case Tag::Mpd:
        return false;
    case Tag::Period:
        return parent == Tag::Mpd;
    case Tag::AdaptationSet:
        return parent == Tag::Period;
    case Tag::Representation:
    case Tag::Label:
        return parent == Tag::AdaptationSet;
    case Tag::BaseUrl:
        return parent == Tag::Mpd || parent == Tag::Period || parent == Tag::AdaptationSet
            || parent == Tag::Representation;
    case Tag::SegmentTemplate:
    case Tag::SegmentList:
    case Tag::SegmentBase:
        return parent == Tag::Period || parent == Tag::AdaptationSet || parent == Tag::Representation;
    case Tag::SegmentTimeline:
        return parent == Tag::SegmentTemplate || parent == Tag::SegmentList;
    case Tag::S:
        return parent == Tag::SegmentTimeline;
    case Tag::SegmentUrl:
        return parent == Tag::SegmentList;
    case Tag::Initialization:
        return parent == Tag::SegmentList || parent == Tag::SegmentBase || parent == Tag::SegmentTemplate;
    case Tag::Other:
        break;
    }
    return false;
}

struct TimelineEntry {
    qint64 t = -1;
    qint64 d = 0;
    qint64 r = 0;
};

// An attribute kept with its element: a view of its value in the manifest, decoded when first asked for.
struct KeptAttribute {
    const char *data = nullptr;
    int size = 0;
    Attr name = Attr::Other;
    bool plain = true;
    mutable bool decoded = false;
    mutable QString text;

    XmlView value() const { return {data, size}; }
};

// A SegmentURL: its media and mediaRange as written.
struct SegmentUrl {
    const char *media = nullptr;
    const char *range = nullptr;
    int mediaSize = 0;
    int rangeSize = 0;
    bool mediaPlain = true;
    bool rangePlain = true;
};

// The kinds of child an element is asked for, each by the first of its kind.
constexpr int kChildKinds = 7;

int childSlot(Tag tag)
{
    switch (tag) {
    case Tag::BaseUrl:
        return 0;
    case Tag::Label:
        return 1;
    case Tag::SegmentTemplate:
        return 2;
    case Tag::SegmentTimeline:
        return 3;
    case Tag::SegmentList:
        return 4;
    case Tag::SegmentBase:
        return 5;
    case Tag::Initialization:
        return 6;
    default:
        return -1;
    }
}

// One element of the manifest as read: the whole document is read before any of it is used, because an element
// inherits what its parent holds wherever the parent writes it (before or after the child). A manifest may hold
// hundreds of thousands of them, so an element is small: its attributes, timeline and segment URLs are kept in
// lists of the reader's, and its children are linked.
struct Node {
    Tag tag = Tag::Other;
    int attributeCount = 0; // the attributes the reader uses, a run of its list of them
    int firstAttribute = 0;
    int extra = -1; // SegmentTimeline: its S elements; SegmentList: its SegmentURL elements (the reader's lists)
    int first = -1; // the first child, then each child's next sibling
    int last = -1;
    int next = -1;
    QString text; // BaseURL, Label
    // The first child of each kind asked for, or -1: an element asked for its first child of a kind once per
    // representation it holds must answer without reading all its children again.
    std::array<int, kChildKinds> firstChild;
};

// The period, the adaptation set and the representation.
using Levels = std::array<const Node *, 3>;

// The base address of the manifest, a period, an adaptation set or a representation: its first BaseURL against its
// parent's base, or the parent's base when it names none. The address, and the resolver its children's references
// go through, are made on first need and once: an element that gives no address costs nothing, and a long base is
// read once for all its children, not again by each. Children that name the same BaseURL one after another (as the
// representations of a set mostly do) share what the first made of it.
struct BaseAddress {
    struct Resolved {
        QString address; // empty when it is no web address
        std::unique_ptr<WebAddressResolver> resolver; // made on first need
    };

    BaseAddress *parent = nullptr;
    const QString *reference = nullptr; // the BaseURL's text; null: the parent's base holds (at the top: `resolved`)
    std::shared_ptr<Resolved> resolved; // null until resolved
    QString lastChildReference; // the BaseURL of the child resolved last, and what it gave
    std::shared_ptr<Resolved> lastChild;

    // The base the manifest's own address gives.
    explicit BaseAddress(const QString &url)
        : resolved(std::make_shared<Resolved>())
    {
        resolved->address = url;
    }
    BaseAddress(BaseAddress *parentBase, const Node *baseUrl)
        : parent(parentBase)
        , reference(baseUrl ? &baseUrl->text : nullptr)
    {
    }
    BaseAddress(const BaseAddress &) = delete;
    BaseAddress &operator=(const BaseAddress &) = delete;

    // The base that holds this one's address: itself, or the nearest above that names its own.
    BaseAddress *holder()
    {
        BaseAddress *base = this;
        while (!base->reference && base->parent) {
            base = base->parent;
        }
        return base;
    }
};

// A whole number as QString::toLongLong reads it; plain digits (a timeline holds hundreds of thousands) are read
// here without decoding the value.
qint64 wholeNumber(XmlView text, bool plain, bool *ok)
{
    const int first = text.size > 0 && text.data[0] == '-' ? 1 : 0;
    if (plain && text.size - first >= 1 && text.size - first <= 15) {
        qint64 number = 0;
        int i = first;
        for (; i < text.size && text.data[i] >= '0' && text.data[i] <= '9'; ++i) {
            number = number * 10 + (text.data[i] - '0');
        }
        if (i == text.size) {
            *ok = true;
            return first ? -number : number;
        }
    }
    return XmlTokenizer::value(text, plain).toLongLong(ok);
}

// A value read as a whole number in [minimum, kMaxTemplateValue]; `value` is left as it is when there is none.
bool readNumber(const XmlView *text, bool plain, qint64 minimum, qint64 *value)
{
    if (!text) {
        return true;
    }
    bool ok = false;
    *value = wholeNumber(*text, plain, &ok);
    return ok && *value >= minimum && *value <= kMaxTemplateValue;
}

bool readRange(const QString &text, DashSegment *segment)
{
    if (text.isEmpty()) {
        return true;
    }
    bool okFirst = false;
    bool okLast = false;
    segment->rangeFirst = text.section(QLatin1Char('-'), 0, 0).toLongLong(&okFirst);
    segment->rangeLast = text.section(QLatin1Char('-'), 1, 1).toLongLong(&okLast);
    return okFirst && okLast && segment->rangeFirst >= 0 && segment->rangeLast >= segment->rangeFirst
        && segment->rangeLast < kMaxByteValue;
}

bool readRange(const SegmentUrl &entry, DashSegment *segment)
{
    return entry.rangeSize == 0
        || readRange(XmlTokenizer::value(XmlView{entry.range, entry.rangeSize}, entry.rangePlain), segment);
}

// A media or header pattern with $RepresentationID$, $Number$, $Time$, $Bandwidth$ (with an optional printf width,
// "%05d") and "$$", cut into its pieces once and filled for every segment.
class FilledTemplate
{
public:
    FilledTemplate() = default;
    explicit FilledTemplate(const QString &pattern)
        : m_pattern(pattern)
    {
        static const QRegularExpression identifier(
            QStringLiteral("\\$(RepresentationID|Number|Time|Bandwidth)?(%0(\\d+)d)?\\$"));
        QString literal;
        int last = 0;
        auto it = identifier.globalMatch(pattern);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            literal += pattern.midRef(last, match.capturedStart() - last);
            last = match.capturedEnd();
            const QString name = match.captured(1);
            if (name.isEmpty()) {
                literal += QLatin1Char('$');
                continue;
            }
            const Value value = name == QLatin1String("RepresentationID") ? Id
                : name == QLatin1String("Number")                         ? Number
                : name == QLatin1String("Time")                           ? Time
                                                                          : Bandwidth;
            m_pieces.append({literal, value, qMin(match.captured(3).toInt(), kMaxValueDigits)});
            literal.clear();
        }
        literal += pattern.midRef(last);
        m_pieces.append({literal, None, 0});
    }

    const QString &pattern() const { return m_pattern; }

    // The pattern filled with `id` and `bandwidth` and resolved by `resolver`, as parts that only a segment's number
    // and time are left to fill in; null when the resolved address cannot be cut so. Numbers and times are digits,
    // which resolving leaves as they are wherever they stand after the host: the pattern is resolved once with
    // markers in their place, and cut where the markers stand. Only a "%" just before a number (or a "%" and one
    // character) makes its digits part of what resolving reads: a percent-encoded character, or a bare "%" that is
    // encoded itself, depending on the digits. Such a pattern is not cut.
    std::shared_ptr<const SegmentAddress::Pattern> resolvedPattern(
        const WebAddressResolver &resolver, const QString &id, qint64 bandwidth) const
    {
        // Digits no other marker, nor any run of them across a marker's edge, can be mistaken for: each starts with
        // the only "1" and ends with the only "2" it holds.
        static const std::array<QString, 7> kMarkers = [] {
            std::array<QString, 7> out;
            for (size_t i = 0; i < out.size(); ++i) {
                out[i] = QStringLiteral("10000000000000%1002").arg(i + 3);
            }
            return out;
        }();
        size_t markers = 0;
        QString text;
        text.reserve(m_pattern.size() + id.size() + 64);
        for (const Piece &piece : m_pieces) {
            text += piece.text;
            if (piece.value == Id) {
                text += id;
            } else if (piece.value == Bandwidth) {
                appendPadded(&text, bandwidth, piece.width);
            } else if (piece.value != None) {
                const int size = text.size();
                if ((size >= 1 && text.at(size - 1) == QLatin1Char('%'))
                    || (size >= 2 && text.at(size - 2) == QLatin1Char('%'))) {
                    return nullptr;
                }
                if (markers >= kMarkers.size()) {
                    return nullptr;
                }
                text += kMarkers[markers++];
            }
        }
        const QString resolved = resolver.resolve(text);
        const int scheme = resolved.indexOf(QLatin1String("://"));
        if (scheme < 0) {
            return nullptr;
        }
        int hostEnd = scheme + 3;
        while (hostEnd < resolved.size() && resolved.at(hostEnd) != QLatin1Char('/')
            && resolved.at(hostEnd) != QLatin1Char('?') && resolved.at(hostEnd) != QLatin1Char('#')) {
            ++hostEnd;
        }
        auto parts = std::make_shared<SegmentAddress::Pattern>();
        int from = 0;
        size_t marker = 0;
        for (const Piece &piece : m_pieces) {
            if (piece.value != Number && piece.value != Time) {
                continue;
            }
            const QString &digits = kMarkers[marker++];
            const int at = resolved.indexOf(digits, from);
            if (at < hostEnd || resolved.indexOf(digits, at + 1) >= 0) {
                return nullptr;
            }
            parts->append({resolved.mid(from, at - from),
                piece.value == Number ? SegmentAddress::Part::Number : SegmentAddress::Part::Time,
                piece.width});
            from = at + digits.size();
        }
        parts->append({resolved.mid(from), SegmentAddress::Part::None, 0});
        return parts;
    }

    QString fill(const QString &id, qint64 bandwidth, qint64 number, qint64 time) const
    {
        QString out;
        fillInto(&out, id, bandwidth, number, time);
        return out;
    }

    // Appends the filled pattern to `out`, which grows once (not at all with room reserved in it).
    void fillInto(QString *out, const QString &id, qint64 bandwidth, qint64 number, qint64 time) const
    {
        const int start = out->size();
        out->resize(start + filledSize(id, bandwidth, number, time));
        write(out->data() + start, id, bandwidth, number, time);
    }

private:
    enum Value {
        None,
        Id,
        Number,
        Time,
        Bandwidth,
    };
    struct Piece {
        QString text; // literal text, then the value
        Value value = None;
        int width = 0;
    };

    int filledSize(const QString &id, qint64 bandwidth, qint64 number, qint64 time) const
    {
        int size = 0;
        for (const Piece &piece : m_pieces) {
            size += piece.text.size();
            if (piece.value == Id) {
                size += id.size();
            } else if (piece.value != None) {
                size += paddedSize(valueOf(piece, bandwidth, number, time), piece.width);
            }
        }
        return size;
    }

    QChar *write(QChar *at, const QString &id, qint64 bandwidth, qint64 number, qint64 time) const
    {
        for (const Piece &piece : m_pieces) {
            at = std::copy(piece.text.constData(), piece.text.constData() + piece.text.size(), at);
            if (piece.value == Id) {
                at = std::copy(id.constData(), id.constData() + id.size(), at);
            } else if (piece.value != None) {
                at = writePadded(at, valueOf(piece, bandwidth, number, time), piece.width);
            }
        }
        return at;
    }

    static qint64 valueOf(const Piece &piece, qint64 bandwidth, qint64 number, qint64 time)
    {
        return piece.value == Number ? number : piece.value == Time ? time : bandwidth;
    }

    QString m_pattern;
    QVector<Piece> m_pieces;
};

// A SegmentTemplate with what it inherits from the templates above it.
struct Template {
    QString media;
    QString initialization;
    qint64 startNumber = 1;
    qint64 endNumber = -1; // -1: none
    qint64 timescale = 1;
    qint64 duration = 0;
    qint64 presentationTimeOffset = 0;
    int timeline = -1; // the reader's list of the timeline's entries, -1 when there is none
};

// The times of the segments a timeline gives under a template, from its first number on.
struct TimelineWalk {
    int timeline = -1; // -1: none worked out
    qint64 startNumber = 0;
    qint64 lastNumber = 0;
    qint64 timescale = 0;
    qint64 presentationTimeOffset = 0;
    double seconds = 0;
    std::vector<qint64> times;

    bool isFor(const Template &t, double periodSeconds, qint64 last) const
    {
        return timeline == t.timeline && startNumber == t.startNumber && lastNumber == last && timescale == t.timescale
            && presentationTimeOffset == t.presentationTimeOffset && seconds == periodSeconds;
    }
};

// Finds a representation's match among a later period's: the same kind and id, else the same kind and height
// (video) or language (others) at the nearest bandwidth, else the same kind at the nearest bandwidth; the first
// written wins a tie. Indexed once per period, so a period of many representations is joined in n log n.
class Matcher
{
public:
    using Key = QPair<int, QString>;
    // What a representation is matched by; made once for each of those the manifest offers.
    struct Keys {
        Key id;
        Key alike;
        int kind = 0;
        qint64 bandwidth = 0;
    };
    static constexpr int kKinds = DashRepresentation::Other + 1;

    static Keys keysOf(const DashRepresentation &representation)
    {
        return {qMakePair(int(representation.kind), representation.id),
            alikeKey(representation),
            int(representation.kind),
            representation.bandwidth};
    }

    // Indexes the representations of `found` at `candidates` (in the order written).
    Matcher(const QVector<DashRepresentation> &found, const std::vector<int> &candidates)
    {
        for (int i : candidates) {
            const DashRepresentation &candidate = found.at(i);
            const Key id = qMakePair(int(candidate.kind), candidate.id);
            if (!m_byId.contains(id)) {
                m_byId.insert(id, i); // the first written with an id is its match
            }
            m_byKind[size_t(candidate.kind)].push_back({candidate.bandwidth, i});
            m_alike[alikeKey(candidate)].push_back({candidate.bandwidth, i});
        }
        for (std::vector<Entry> &entries : m_byKind) {
            std::sort(entries.begin(), entries.end());
        }
        for (auto it = m_alike.begin(); it != m_alike.end(); ++it) {
            std::sort(it->begin(), it->end());
        }
    }

    // True when every representation of `kind` has a match.
    bool hasKind(int kind) const { return !m_byKind[size_t(kind)].empty(); }

    int match(const Keys &target) const
    {
        const auto byId = m_byId.constFind(target.id);
        if (byId != m_byId.constEnd()) {
            return byId.value();
        }
        const auto alike = m_alike.constFind(target.alike);
        if (alike != m_alike.constEnd()) {
            return nearest(*alike, target.bandwidth);
        }
        const std::vector<Entry> &kind = m_byKind[size_t(target.kind)];
        return kind.empty() ? -1 : nearest(kind, target.bandwidth);
    }

private:
    using Entry = std::pair<qint64, int>; // bandwidth, index

    static Key alikeKey(const DashRepresentation &representation)
    {
        // The kind is kept apart from the height or language by a character neither holds.
        return qMakePair(int(representation.kind),
            representation.kind == DashRepresentation::Video ? QLatin1Char('h') + QString::number(representation.height)
                                                             : QLatin1Char('l') + representation.language);
    }

    // The entry nearest to `bandwidth` in a sorted list; the first written among equally near ones.
    static int nearest(const std::vector<Entry> &entries, qint64 bandwidth)
    {
        const auto above = std::lower_bound(entries.begin(), entries.end(), Entry{bandwidth, -1});
        int best = -1;
        qint64 bestDistance = 0;
        auto consider = [&](qint64 distance, int index) {
            if (best < 0 || distance < bestDistance || (distance == bestDistance && index < best)) {
                best = index;
                bestDistance = distance;
            }
        };
        if (above != entries.end()) {
            // The first of a run of equal bandwidths is the first written.
            consider(above->first - bandwidth, above->second);
        }
        if (above != entries.begin()) {
            const qint64 below = std::prev(above)->first;
            const auto run = std::lower_bound(entries.begin(), above, Entry{below, -1});
            consider(bandwidth - below, run->second);
        }
        return best;
    }

    QHash<Key, int> m_byId;
    std::array<std::vector<Entry>, kKinds> m_byKind;
    QHash<Key, std::vector<Entry>> m_alike;
};

class Reader
{
public:
    Reader(const QString &url, int maxSegments, const std::atomic<bool> *abort)
        : m_url(url)
        , m_abort(abort)
        , m_maxSegments(maxSegments)
        , m_maxNodes(qMax(1000, maxSegments) * 2 + 10000)
        , m_maxAddressChars(qint64(qMax(1, maxSegments)) * kAddressCharsPerSegment)
    {
    }

    DashManifest read(const QByteArray &text)
    {
        if (!readTree(text)) {
            return m_manifest;
        }
        const Node &mpd = m_nodes.front();
        if (value(mpd, Attr::Type) == QLatin1String("dynamic")) {
            m_manifest.error = QStringLiteral("live manifests are not supported");
            return m_manifest;
        }
        const double declared = HtmlMediaExtractor::parseIsoDuration(value(mpd, Attr::MediaPresentationDuration));
        BaseAddress document(m_url);
        BaseAddress base(&document, child(mpd, Tag::BaseUrl));

        // Where each period starts and how long it lasts: its own duration, else up to the next period's start,
        // else (the last) up to the end of the presentation.
        std::vector<int> periods;
        for (int child = mpd.first; child >= 0; child = m_nodes[size_t(child)].next) {
            if (m_nodes[size_t(child)].tag == Tag::Period) {
                periods.push_back(child);
            }
        }
        std::vector<double> starts(periods.size(), -1);
        std::vector<double> durations(periods.size(), 0);
        for (size_t i = 0; i < periods.size(); ++i) {
            const Node &period = m_nodes[size_t(periods[i])];
            if (has(period, Attr::Start)) {
                starts[i] = HtmlMediaExtractor::parseIsoDuration(value(period, Attr::Start));
            } else if (i == 0) {
                starts[i] = 0;
            } else if (starts[i - 1] >= 0 && durations[i - 1] > 0) {
                starts[i] = starts[i - 1] + durations[i - 1];
            }
            durations[i] = HtmlMediaExtractor::parseIsoDuration(value(period, Attr::Duration));
            if (durations[i] <= 0 && i + 1 == periods.size() && declared > 0 && starts[i] >= 0) {
                durations[i] = qMax(0.0, declared - starts[i]);
            }
            if (durations[i] <= 0 && i + 1 < periods.size() && starts[i] >= 0) {
                const Node &next = m_nodes[size_t(periods[i + 1])];
                if (has(next, Attr::Start)) {
                    durations[i] =
                        qMax(0.0, HtmlMediaExtractor::parseIsoDuration(value(next, Attr::Start)) - starts[i]);
                }
            }
        }
        double total = 0;
        for (double duration : durations) {
            total += duration;
        }
        m_manifest.durationSeconds = declared > 0 ? declared : total;

        for (size_t i = 0; i < periods.size(); ++i) {
            QVector<DashRepresentation> found;
            if (stopped() || !readPeriod(periods[i], &base, durations[i], &found) || !join(found)) {
                m_manifest.representations.clear();
                return m_manifest;
            }
        }
        if (m_manifest.representations.isEmpty()) {
            m_manifest.error = QStringLiteral("no representations");
            return m_manifest;
        }
        // A representation without a segment has nothing to download.
        QVector<DashRepresentation> &representations = m_manifest.representations;
        representations.erase(
            std::remove_if(representations.begin(),
                representations.end(),
                [](const DashRepresentation &representation) { return representation.segments.isEmpty(); }),
            representations.end());
        if (representations.isEmpty()) {
            m_manifest.error = QStringLiteral("no segments");
            return m_manifest;
        }
        m_manifest.valid = true;
        return m_manifest;
    }

private:
    bool fail(const QString &error)
    {
        m_manifest.error = error;
        return false;
    }

    // True, with the manifest failed, once the engine asks the parse to end.
    bool stopped()
    {
        if (m_abort && m_abort->load(std::memory_order_relaxed)) {
            fail(QStringLiteral("stopped"));
            return true;
        }
        return false;
    }

    bool readTree(const QByteArray &text)
    {
        m_xml.reset(new XmlTokenizer(text));
        XmlTokenizer &xml = *m_xml;
        std::vector<int> open; // indices of the open elements we keep; -1 for an S or SegmentURL element
        int skipping = 0; // depth inside an element we skip
        for (unsigned tokens = 1;; ++tokens) {
            if (tokens % 4096 == 0 && stopped()) {
                return false;
            }
            const XmlTokenizer::Token token = xml.next();
            if (token == XmlTokenizer::EndDocument) {
                break;
            }
            if (token == XmlTokenizer::Invalid) {
                return fail(xml.errorString());
            }
            if (token == XmlTokenizer::StartElement) {
                if (skipping > 0) {
                    ++skipping;
                    continue;
                }
                const Tag tag = tagOf(xml.name());
                if (open.empty()) {
                    if (tag != Tag::Mpd) {
                        return fail(QStringLiteral("not a DASH manifest"));
                    }
                } else if (open.back() < 0 || !allowedIn(tag, m_nodes[size_t(open.back())].tag)) {
                    skipping = 1;
                    continue;
                }
                if (tag == Tag::S) {
                    TimelineEntry entry;
                    const XmlAttribute *t = nullptr;
                    const XmlAttribute *d = nullptr;
                    const XmlAttribute *r = nullptr;
                    for (const XmlAttribute &attribute : xml.attributes()) {
                        if (attribute.name.size == 1) {
                            const char name = attribute.name.data[0];
                            if (name == 't') {
                                t = &attribute;
                            } else if (name == 'd') {
                                d = &attribute;
                            } else if (name == 'r') {
                                r = &attribute;
                            }
                        }
                    }
                    // r = -1 repeats up to the next entry's time, or to the end of the period.
                    if (!readNumber(t ? &t->value : nullptr, t && t->plain, 0, &entry.t)
                        || !readNumber(d ? &d->value : nullptr, d && d->plain, 1, &entry.d)
                        || !readNumber(r ? &r->value : nullptr, r && r->plain, -1, &entry.r)) {
                        return fail(QStringLiteral("bad timeline"));
                    }
                    QVector<TimelineEntry> &timeline = m_timelines[size_t(m_nodes[size_t(open.back())].extra)];
                    if (timeline.size() >= m_maxNodes) {
                        return fail(QStringLiteral("timeline too long"));
                    }
                    timeline.append(entry);
                    open.push_back(-1);
                    continue;
                }
                if (tag == Tag::SegmentUrl) {
                    std::vector<SegmentUrl> &list = m_lists[size_t(m_nodes[size_t(open.back())].extra)];
                    // They count as the elements they stand for.
                    if (int(m_nodes.size()) + m_segmentUrlCount >= m_maxNodes) {
                        return fail(QStringLiteral("manifest too large"));
                    }
                    ++m_segmentUrlCount;
                    SegmentUrl entry;
                    if (const XmlAttribute *media = xml.attribute("media")) {
                        entry.media = media->value.data;
                        entry.mediaSize = media->value.size;
                        entry.mediaPlain = media->plain;
                    }
                    if (const XmlAttribute *range = xml.attribute("mediaRange")) {
                        entry.range = range->value.data;
                        entry.rangeSize = range->value.size;
                        entry.rangePlain = range->plain;
                    }
                    list.push_back(entry);
                    open.push_back(-1);
                    continue;
                }
                if (int(m_nodes.size()) + m_segmentUrlCount >= m_maxNodes) {
                    return fail(QStringLiteral("manifest too large"));
                }
                Node node;
                node.tag = tag;
                node.firstChild.fill(-1);
                node.firstAttribute = int(m_attributes.size());
                for (const XmlAttribute &attribute : xml.attributes()) {
                    const Attr name = attrOf(attribute.name);
                    if (name != Attr::Other) {
                        KeptAttribute kept;
                        kept.data = attribute.value.data;
                        kept.size = attribute.value.size;
                        kept.name = name;
                        kept.plain = attribute.plain;
                        m_attributes.push_back(kept);
                    }
                }
                node.attributeCount = int(m_attributes.size()) - node.firstAttribute;
                if (tag == Tag::SegmentTimeline) {
                    node.extra = int(m_timelines.size());
                    m_timelines.emplace_back();
                } else if (tag == Tag::SegmentList) {
                    node.extra = int(m_lists.size());
                    m_lists.emplace_back();
                }
                const int index = int(m_nodes.size());
                if (!open.empty()) {
                    Node &parent = m_nodes[size_t(open.back())];
                    if (parent.last >= 0) {
                        m_nodes[size_t(parent.last)].next = index;
                    } else {
                        parent.first = index;
                    }
                    parent.last = index;
                    const int slot = childSlot(tag);
                    if (slot >= 0 && parent.firstChild[size_t(slot)] < 0) {
                        parent.firstChild[size_t(slot)] = index;
                    }
                }
                m_nodes.push_back(std::move(node));
                open.push_back(index);
            } else if (token == XmlTokenizer::EndElement) {
                if (skipping > 0) {
                    --skipping;
                } else if (!open.empty()) {
                    open.pop_back();
                }
            } else if (token == XmlTokenizer::Characters && skipping == 0 && !open.empty() && open.back() >= 0) {
                Node &node = m_nodes[size_t(open.back())];
                if (node.tag == Tag::BaseUrl || node.tag == Tag::Label) {
                    if (node.text.size() + xml.rawText().size > kMaxElementText) {
                        return fail(QStringLiteral("element text too long"));
                    }
                    node.text += xml.text();
                }
            }
        }
        if (m_nodes.empty()) {
            return fail(QStringLiteral("not a DASH manifest"));
        }
        return true;
    }

    const KeptAttribute *attribute(const Node &node, Attr name) const
    {
        const KeptAttribute *first = m_attributes.data() + node.firstAttribute;
        for (const KeptAttribute *kept = first; kept < first + node.attributeCount; ++kept) {
            if (kept->name == name) {
                return kept;
            }
        }
        return nullptr;
    }

    bool has(const Node &node, Attr name) const { return attribute(node, name) != nullptr; }

    QString value(const Node &node, Attr name) const
    {
        const KeptAttribute *kept = attribute(node, name);
        if (!kept) {
            return QString();
        }
        if (!kept->decoded) {
            kept->text = XmlTokenizer::value(kept->value(), kept->plain);
            kept->decoded = true;
        }
        return kept->text;
    }

    // The attribute as QString::toDouble reads it, 0 when there is none; plain digits are read without decoding.
    double number(const Node &node, Attr name) const
    {
        const KeptAttribute *kept = attribute(node, name);
        bool ok = false;
        const qint64 digits = kept ? plainDigits(*kept, 15, &ok) : 0;
        return ok ? double(digits) : kept ? value(node, name).toDouble() : 0;
    }

    // The attribute as QString::toInt reads it, 0 when there is none.
    int integer(const Node &node, Attr name) const
    {
        const KeptAttribute *kept = attribute(node, name);
        bool ok = false;
        const qint64 digits = kept ? plainDigits(*kept, 9, &ok) : 0;
        return ok ? int(digits) : kept ? value(node, name).toInt() : 0;
    }

    static qint64 plainDigits(const KeptAttribute &kept, int maxDigits, bool *ok)
    {
        const XmlView text = kept.value();
        if (!kept.plain || text.size < 1 || text.size > maxDigits) {
            return 0;
        }
        qint64 number = 0;
        for (int i = 0; i < text.size; ++i) {
            if (text.data[i] < '0' || text.data[i] > '9') {
                return 0;
            }
            number = number * 10 + (text.data[i] - '0');
        }
        *ok = true;
        return number;
    }

    bool readTemplateNumber(const Node &node, Attr name, qint64 minimum, qint64 *value) const
    {
        const KeptAttribute *kept = attribute(node, name);
        const XmlView text = kept ? kept->value() : XmlView();
        return readNumber(kept ? &text : nullptr, kept && kept->plain, minimum, value);
    }

    // The first child of `node` with `tag` (siblings after it are alternatives we do not need), or null.
    const Node *child(const Node &node, Tag tag) const
    {
        const int slot = childSlot(tag);
        const int index = slot < 0 ? -1 : node.firstChild[size_t(slot)];
        return index < 0 ? nullptr : &m_nodes[size_t(index)];
    }

    // Every base resolved, and every resolver made of one, is counted against the budget for addresses: a base
    // whose children give no address costs its own reading all the same.
    bool spendOnBase(const QString &address)
    {
        m_baseChars += address.size();
        return m_baseChars <= m_maxAddressChars || fail(QStringLiteral("base addresses too long"));
    }

    // The address of `base`, resolved on first need; empty when it is no web address, or when the budget ran out
    // (then with the manifest failed).
    const QString &address(BaseAddress *base)
    {
        base = base->holder();
        if (!base->resolved) {
            BaseAddress *parent = base->parent;
            if (parent->lastChild && parent->lastChildReference == *base->reference) {
                base->resolved = parent->lastChild;
            } else {
                auto resolved = std::make_shared<BaseAddress::Resolved>();
                const WebAddressResolver *parentResolver = resolver(parent);
                resolved->address = parentResolver ? parentResolver->resolve(*base->reference) : QString();
                if (!spendOnBase(resolved->address)) {
                    resolved->address.clear();
                }
                base->resolved = resolved;
                parent->lastChildReference = *base->reference;
                parent->lastChild = std::move(resolved);
            }
        }
        return base->resolved->address;
    }

    // What the references of `base`'s children are resolved by, made on first need; null when the budget ran out.
    const WebAddressResolver *resolver(BaseAddress *base)
    {
        base = base->holder();
        const QString &own = address(base);
        if (!m_manifest.error.isEmpty()) {
            return nullptr;
        }
        BaseAddress::Resolved &resolved = *base->resolved;
        if (!resolved.resolver) {
            if (!spendOnBase(own)) {
                return nullptr;
            }
            resolved.resolver.reset(new WebAddressResolver{QUrl(own)});
        }
        return resolved.resolver.get();
    }

    // True when `base` is a web address. A plain path against a parent that is one is, and is not resolved for that.
    bool isWeb(BaseAddress *base)
    {
        base = base->holder();
        if (!base->resolved && base->parent) {
            const WebAddressResolver *parent = resolver(base->parent);
            if (parent && parent->joinsPlainly(*base->reference)) {
                return true;
            }
        }
        return !address(base).isEmpty();
    }

    bool readPeriod(int periodIndex, BaseAddress *mpdBase, double seconds, QVector<DashRepresentation> *found)
    {
        const Node &period = m_nodes[size_t(periodIndex)];
        BaseAddress periodBase(mpdBase, child(period, Tag::BaseUrl));
        int count = 0;
        for (int set = period.first; set >= 0; set = m_nodes[size_t(set)].next) {
            for (int child = m_nodes[size_t(set)].tag == Tag::AdaptationSet ? m_nodes[size_t(set)].first : -1;
                 child >= 0;
                 child = m_nodes[size_t(child)].next) {
                count += m_nodes[size_t(child)].tag == Tag::Representation ? 1 : 0;
            }
        }
        found->reserve(count);
        for (int setIndex = period.first; setIndex >= 0; setIndex = m_nodes[size_t(setIndex)].next) {
            const Node &set = m_nodes[size_t(setIndex)];
            if (set.tag != Tag::AdaptationSet) {
                continue;
            }
            BaseAddress setBase(&periodBase, child(set, Tag::BaseUrl));
            for (int representationIndex = set.first; representationIndex >= 0;
                 representationIndex = m_nodes[size_t(representationIndex)].next) {
                const Node &representation = m_nodes[size_t(representationIndex)];
                if (representation.tag != Tag::Representation) {
                    continue;
                }
                if (stopped()) {
                    return false;
                }
                DashRepresentation result;
                BaseAddress base(&setBase, child(representation, Tag::BaseUrl));
                if (!readRepresentation({&period, &set, &representation}, &base, seconds, &result)) {
                    return false;
                }
                found->append(std::move(result));
            }
        }
        return true;
    }

    // `levels`: the period, the adaptation set and the representation; a lower level's value wins.
    bool readRepresentation(const Levels &levels, BaseAddress *base, double seconds, DashRepresentation *out)
    {
        const Node &set = *levels[1];
        const Node &representation = *levels[2];
        if (!isWeb(base)) {
            return m_manifest.error.isEmpty() ? fail(QStringLiteral("bad address")) : false;
        }
        auto attribute = [this, &set, &representation](Attr name) {
            return has(representation, name) ? value(representation, name) : value(set, name);
        };
        out->id = value(representation, Attr::Id);
        // A bandwidth only ranks the qualities: one written as a decimal or out of range is clamped, not refused.
        out->bandwidth = qBound<qint64>(0, clampedInt64(number(representation, Attr::Bandwidth)), kMaxTemplateValue);
        out->mimeType = attribute(Attr::MimeType);
        out->codecs = attribute(Attr::Codecs);
        out->language = attribute(Attr::Lang);
        out->width = integer(has(representation, Attr::Width) ? representation : set, Attr::Width);
        out->height = integer(has(representation, Attr::Height) ? representation : set, Attr::Height);
        const Node *label = child(set, Tag::Label);
        out->label = label ? label->text : QString();
        const QString contentType = attribute(Attr::ContentType);
        const QString &type = contentType.isEmpty() ? out->mimeType : contentType;
        out->kind = type.startsWith(QLatin1String("video"), Qt::CaseInsensitive) ? DashRepresentation::Video
            : type.startsWith(QLatin1String("audio"), Qt::CaseInsensitive)       ? DashRepresentation::Audio
            : type.startsWith(QLatin1String("text"), Qt::CaseInsensitive)
                || (out->mimeType.contains(QLatin1String("mp4"))
                    && (out->codecs.startsWith(QLatin1String("wvtt")) || out->codecs.startsWith(QLatin1String("stpp"))))
            ? DashRepresentation::Text
            : DashRepresentation::Other;

        // The lowest level that says how the segments are addressed decides it.
        for (int level = 2; level >= 0; --level) {
            const Node &node = *levels[level];
            if (child(node, Tag::SegmentTemplate)) {
                if (!expandTemplate(levels, level, base, seconds, out)) {
                    return false;
                }
                return count(*out);
            }
            if (child(node, Tag::SegmentList)) {
                if (!readList(levels, level, base, out)) {
                    return false;
                }
                return count(*out);
            }
            if (child(node, Tag::SegmentBase)) {
                break;
            }
        }
        // One file holds the whole representation.
        DashSegment whole;
        whole.url = address(base);
        if (whole.url.isEmpty()) {
            return false; // (the budget ran out: it is a web address)
        }
        out->segments.append(whole);
        return spend(whole.url) && count(*out);
    }

    bool count(const DashRepresentation &representation)
    {
        m_totalSegments += representation.segments.size();
        return m_totalSegments <= m_maxSegments || fail(QStringLiteral("too many segments"));
    }

    bool readList(const Levels &levels, int lowest, BaseAddress *base, DashRepresentation *out)
    {
        // The segment addresses come from the lowest list that has any; the header from the lowest that names one.
        const Node *urls = nullptr;
        const Node *initialization = nullptr;
        for (int level = lowest; level >= 0; --level) {
            const Node *list = child(*levels[level], Tag::SegmentList);
            if (!list) {
                continue;
            }
            if (!urls && !m_lists[size_t(list->extra)].empty()) {
                urls = list;
            }
            if (!initialization) {
                initialization = child(*list, Tag::Initialization);
            }
        }
        const WebAddressResolver *resolver = this->resolver(base);
        if (!resolver) {
            return false;
        }
        if (initialization) {
            const QString source = value(*initialization, Attr::SourceUrl);
            out->init.url = source.isEmpty() ? address(base) : resolver->resolve(source);
            if (out->init.url.isEmpty() || !readRange(value(*initialization, Attr::Range), &out->init)) {
                return fail(QStringLiteral("bad header address"));
            }
            if (!spend(out->init.url)) {
                return false;
            }
        }
        if (!urls) {
            return fail(QStringLiteral("segment list without segments"));
        }
        const std::vector<SegmentUrl> &entries = m_lists[size_t(urls->extra)];
        out->segments.reserve(int(qBound<qint64>(0, qint64(entries.size()), m_maxSegments - m_totalSegments)));
        // What the entries share, made and paid for on first need: the base's folder in front of each that resolves
        // below it, and the base itself for those without an address of their own (ranges of one file).
        std::shared_ptr<const SegmentAddress::Pattern> folder;
        std::shared_ptr<const SegmentAddress::Pattern> whole;
        for (const SegmentUrl &entry : entries) {
            if (m_totalSegments + out->segments.size() >= m_maxSegments) {
                return fail(QStringLiteral("too many segments"));
            }
            DashSegment segment;
            const QLatin1String bytes(entry.media, entry.mediaSize);
            if (bytes.size() == 0) {
                if (!whole) {
                    const QString &own = address(base);
                    if (own.isEmpty()) {
                        return false; // (the budget ran out: it is a web address)
                    }
                    if (!spendChars(own.size(), own.size())) {
                        return false;
                    }
                    whole = std::make_shared<const SegmentAddress::Pattern>(
                        SegmentAddress::Pattern{{own, SegmentAddress::Part::None, 0}});
                }
                segment.url = SegmentAddress(whole, 0, 0);
            } else {
                segment.url = underBase(
                    *resolver, XmlTokenizer::value(XmlView{entry.media, entry.mediaSize}, entry.mediaPlain), &folder);
                if (!m_manifest.error.isEmpty()) {
                    return false;
                }
            }
            if (segment.url.isEmpty() || !readRange(entry, &segment)) {
                return fail(QStringLiteral("bad segment address"));
            }
            if (!spend(segment.url)) {
                return false;
            }
            out->segments.append(std::move(segment));
        }
        return true;
    }

    bool expandTemplate(
        const Levels &levels, int lowest, BaseAddress *base, double seconds, DashRepresentation *representation)
    {
        // Attributes are inherited from the templates above; the timeline from the lowest that has one.
        Template t;
        bool hasTimeline = false;
        for (int level = 0; level <= lowest; ++level) {
            const Node *node = child(*levels[level], Tag::SegmentTemplate);
            if (!node) {
                continue;
            }
            if (has(*node, Attr::Media)) {
                t.media = value(*node, Attr::Media);
            }
            if (has(*node, Attr::Initialization)) {
                t.initialization = value(*node, Attr::Initialization);
            }
            if (!readTemplateNumber(*node, Attr::StartNumber, 0, &t.startNumber)
                || !readTemplateNumber(*node, Attr::EndNumber, 0, &t.endNumber)
                || !readTemplateNumber(*node, Attr::Timescale, 1, &t.timescale)
                || !readTemplateNumber(*node, Attr::Duration, 0, &t.duration)
                // Players take a negative offset (the media starts after the period does) as written.
                || !readTemplateNumber(
                    *node, Attr::PresentationTimeOffset, -kMaxTemplateValue, &t.presentationTimeOffset)) {
                return fail(QStringLiteral("bad template number"));
            }
            if (const Node *timeline = child(*node, Tag::SegmentTimeline)) {
                t.timeline = timeline->extra;
                hasTimeline = true;
            }
        }
        if (t.media.isEmpty()) {
            return fail(QStringLiteral("template without media"));
        }
        const QString &id = representation->id;
        const qint64 bandwidth = representation->bandwidth;
        const qint64 budget = qint64(m_maxSegments) - m_totalSegments;
        const qint64 lastNumber = t.endNumber >= 0 ? t.endNumber : kMaxTemplateValue;
        // How many segments there are, and from a timeline their times, before any address is made: a
        // representation that gives none has no use for its base.
        const std::vector<qint64> *times = nullptr;
        qint64 count = 0;
        if (hasTimeline) {
            times = timelineTimes(t, seconds, lastNumber, budget);
            if (!times) {
                return false;
            }
            if (qint64(times->size()) > budget) {
                return fail(QStringLiteral("too many segments"));
            }
            count = qint64(times->size());
        } else {
            if (t.duration <= 0 || seconds <= 0) {
                return fail(QStringLiteral("template without duration"));
            }
            double wanted = std::ceil(seconds * double(t.timescale) / double(t.duration));
            if (t.endNumber >= 0) {
                wanted = qMin(wanted, double(t.endNumber - t.startNumber + 1));
            }
            if (!(wanted >= 1 && wanted <= double(budget))) {
                return fail(QStringLiteral("too many segments"));
            }
            count = qint64(wanted);
        }
        if (count == 0 && t.initialization.isEmpty()) {
            return true;
        }
        const WebAddressResolver *resolver = this->resolver(base);
        if (!resolver) {
            return false;
        }
        if (!t.initialization.isEmpty()) {
            representation->init.url =
                resolver->resolve(templateFor(t.initialization, &m_initTemplate).fill(id, bandwidth, 0, 0));
            if (!spend(representation->init.url)) {
                return false;
            }
        }
        const FilledTemplate &media = templateFor(t.media, &m_mediaTemplate);
        const std::shared_ptr<const SegmentAddress::Pattern> pattern = patternFor(media, *resolver, id, bandwidth);
        if (!m_manifest.error.isEmpty()) {
            return false;
        }
        // Each segment keeps its numbers only, with the pattern shared; where the resolved pattern cannot be cut
        // so, each address is written out (after the base's folder, shared, where it resolves below it), and paid
        // for.
        std::shared_ptr<const SegmentAddress::Pattern> folder;
        auto add = [&](qint64 number, qint64 time) {
            DashSegment segment;
            if (pattern) {
                segment.url = SegmentAddress(pattern, number, time);
            } else {
                segment.url = underBase(*resolver, media.fill(id, bandwidth, number, time), &folder);
                if (!m_manifest.error.isEmpty() || !spend(segment.url)) {
                    return false;
                }
            }
            representation->segments.append(std::move(segment));
            return true;
        };
        representation->segments.reserve(int(count));
        if (times) {
            qint64 number = t.startNumber;
            for (qint64 time : *times) {
                if (!add(number++, time)) {
                    return false;
                }
            }
            return true;
        }
        qint64 time = 0;
        for (qint64 i = 0; i < count; ++i) {
            if (!add(t.startNumber + i, time)) {
                return false;
            }
            if (__builtin_add_overflow(time, t.duration, &time)) {
                return fail(QStringLiteral("bad template number"));
            }
        }
        return true;
    }

    // The times of the segments that the timeline of `t` gives up to `lastNumber`, null when it cannot be read or
    // gives more than `budget`. The representations of a set mostly share their template and timeline: it is
    // walked once for a run of them, and the list holds what the timeline gives, not as many as it has entries.
    const std::vector<qint64> *timelineTimes(const Template &t, double seconds, qint64 lastNumber, qint64 budget)
    {
        TimelineWalk &walk = m_walk;
        if (walk.isFor(t, seconds, lastNumber)) {
            return &walk.times;
        }
        walk.timeline = -1;
        walk.times.clear();
        const QVector<TimelineEntry> &timeline = m_timelines[size_t(t.timeline)];
        qint64 time = 0;
        qint64 number = t.startNumber;
        const double endTime = seconds * double(t.timescale) + double(t.presentationTimeOffset);
        for (int i = 0; i < timeline.size() && number <= lastNumber; ++i) {
            if (i % 4096 == 4095 && stopped()) {
                return nullptr;
            }
            const TimelineEntry &entry = timeline.at(i);
            if (entry.t >= 0) {
                time = entry.t;
            }
            const qint64 room = budget - qint64(walk.times.size());
            qint64 repeats = qMin(entry.r, lastNumber - number);
            if (entry.r < 0) {
                // Repeat up to the next entry's time, or to the end of the period.
                const qint64 nextTime = i + 1 < timeline.size() ? timeline.at(i + 1).t : -1;
                double until = endTime;
                if (nextTime >= 0) {
                    until = double(nextTime);
                } else if (seconds <= 0) {
                    fail(QStringLiteral("open timeline without a duration"));
                    return nullptr;
                }
                const double wanted =
                    qMin(std::ceil((until - double(time)) / double(entry.d)) - 1, double(lastNumber - number));
                if (!(wanted < double(room))) {
                    fail(QStringLiteral("too many segments"));
                    return nullptr;
                }
                repeats = wanted < 0 ? -1 : qint64(wanted);
            }
            // An entry that gives no segment costs a step all the same: representations with templates of their
            // own walk a shared timeline each, so those steps are counted for the whole manifest.
            if (repeats < 0 && ++m_emptyEntries > m_maxNodes) {
                fail(QStringLiteral("timeline entries without segments"));
                return nullptr;
            }
            if (repeats + 1 > room) {
                fail(QStringLiteral("too many segments"));
                return nullptr;
            }
            for (qint64 r = 0; r <= repeats && number <= lastNumber; ++r) {
                walk.times.push_back(time);
                if (__builtin_add_overflow(time, entry.d, &time)) {
                    fail(QStringLiteral("bad timeline"));
                    return nullptr;
                }
                ++number;
            }
        }
        walk.timeline = t.timeline;
        walk.startNumber = t.startNumber;
        walk.lastNumber = lastNumber;
        walk.timescale = t.timescale;
        walk.presentationTimeOffset = t.presentationTimeOffset;
        walk.seconds = seconds;
        return &walk.times;
    }

    // Adds a period's representations to those of the periods before: each continues with its match in the new
    // period (the same id, else the same kind and height or language at the nearest bandwidth), its header in front
    // when it differs. The first period with representations sets which there are. False when the joined
    // manifest would hold more segments or address text than the budget.
    //
    // Only a representation with segments has anything to join: one without takes no part in the matching, and a
    // period without any is passed over. So every match adds a segment, and the matching of the whole manifest
    // stays within the segment budget however many periods and representations it writes.
    bool join(const QVector<DashRepresentation> &found)
    {
        m_builtChars = 0;
        if (m_manifest.representations.isEmpty()) {
            for (const DashRepresentation &representation : found) {
                m_resultSegments += representation.segments.size();
                m_resultChars += addressChars(representation) + representation.init.url.ownSize();
            }
            m_manifest.representations = found;
            return true;
        }
        std::vector<int> candidates;
        for (int i = 0; i < found.size(); ++i) {
            if (!found.at(i).segments.isEmpty()) {
                candidates.push_back(i);
            }
        }
        if (candidates.empty()) {
            return true;
        }
        // What the representations are matched by, made when a later period first has any to join (most manifests
        // have one period: their representations need none of it).
        if (m_targets.empty()) {
            const QVector<DashRepresentation> &representations = m_manifest.representations;
            m_lastHeaders.reserve(representations.size());
            m_targets.reserve(size_t(representations.size()));
            for (int i = 0; i < representations.size(); ++i) {
                const DashRepresentation &representation = representations.at(i);
                m_lastHeaders.append(representation.init);
                m_targets.push_back(Matcher::keysOf(representation));
                m_targetsByKind[size_t(representation.kind)].push_back(i);
            }
        }
        const Matcher matcher(found, candidates);
        for (int kind = 0; kind < Matcher::kKinds; ++kind) {
            if (!matcher.hasKind(kind)) {
                continue;
            }
            for (int i : m_targetsByKind[size_t(kind)]) {
                if (stopped()) {
                    return false;
                }
                DashRepresentation &target = m_manifest.representations[i];
                const int index = matcher.match(m_targets[size_t(i)]);
                const DashRepresentation *match = &found.at(index);
                DashSegment &lastHeader = m_lastHeaders[i];
                const bool header = !match->init.url.isEmpty()
                    && (match->init.url != lastHeader.url || match->init.rangeFirst != lastHeader.rangeFirst
                        || match->init.rangeLast != lastHeader.rangeLast);
                m_resultSegments += match->segments.size() + (header ? 1 : 0);
                m_resultChars += addressChars(*match) + (header ? match->init.url.ownSize() : 0);
                if (m_resultSegments > m_maxSegments) {
                    return fail(QStringLiteral("too many segments"));
                }
                if (m_resultChars > m_maxAddressChars) {
                    return fail(QStringLiteral("segment addresses too long"));
                }
                if (header) {
                    target.segments.append(match->init);
                    lastHeader = match->init;
                }
                target.segments.append(match->segments);
            }
        }
        return true;
    }

    // The characters the addresses of a representation add to the manifest: their own, and each pattern they
    // share that the manifest does not hold yet. A pattern is held once however many representations and periods
    // share it (a base's folder, most often), so it is counted once. (A pattern counted stays in the manifest,
    // whose segments hold it, until the end: no other can take its place in memory meanwhile.)
    qint64 addressChars(const DashRepresentation &representation)
    {
        qint64 size = 0;
        const SegmentAddress::Pattern *last = nullptr;
        for (const DashSegment &segment : representation.segments) {
            size += segment.url.ownSize();
            const SegmentAddress::Pattern *pattern = segment.url.pattern();
            if (pattern && pattern != last) {
                if (m_countedPatterns.insert(pattern).second) {
                    size += SegmentAddress::sizeOf(*pattern);
                }
                last = pattern;
            }
        }
        return size;
    }

    // Counts an address written out for the period being read against the budget for the whole manifest.
    bool spend(const SegmentAddress &address) { return spendChars(address.ownSize(), address.ownSize()); }

    // Counts `size` characters against the budget, for an address of `longest` characters at most.
    bool spendChars(qint64 size, qint64 longest)
    {
        if (longest > kMaxSegmentAddress) {
            return fail(QStringLiteral("segment address too long"));
        }
        m_builtChars += size;
        return m_resultChars + m_builtChars <= m_maxAddressChars || fail(QStringLiteral("segment addresses too long"));
    }

    // The pattern of a representation's segment addresses, made and paid for once for a run of representations
    // that share it; null when the addresses must be written out one by one, or (with the manifest failed) when it
    // is too long.
    std::shared_ptr<const SegmentAddress::Pattern> patternFor(
        const FilledTemplate &media, const WebAddressResolver &resolver, const QString &id, qint64 bandwidth)
    {
        PatternKey key{media.pattern(), resolver.base(), id, bandwidth};
        if (m_pattern && key == m_patternKey) {
            return m_pattern;
        }
        m_pattern.reset();
        auto pattern = media.resolvedPattern(resolver, id, bandwidth);
        if (!pattern) {
            return nullptr;
        }
        qint64 values = 0;
        for (const SegmentAddress::Part &part : *pattern) {
            values += part.value == SegmentAddress::Part::None ? 0 : 1;
        }
        const qint64 size = SegmentAddress::sizeOf(*pattern);
        if (!spendChars(size, size + values * kMaxValueDigits)) {
            return nullptr;
        }
        m_pattern = std::move(pattern);
        m_patternKey = std::move(key);
        return m_pattern;
    }

    // The address `reference` resolves to: the folder of `resolver` (shared, made on first need into `folder`)
    // followed by the reference's own part where it resolves below the folder, else written out whole. Empty when it
    // is no web address; with the manifest failed, when the budget ran out or the address is too long.
    SegmentAddress underBase(const WebAddressResolver &resolver,
        const QString &reference,
        std::shared_ptr<const SegmentAddress::Pattern> *folder)
    {
        const QString tail = resolver.tailAfterFolder(reference);
        if (tail.isNull()) {
            return resolver.resolve(reference);
        }
        if (!*folder) {
            *folder = folderPattern(resolver);
            if (!*folder) {
                return SegmentAddress();
            }
        }
        if (resolver.folder().size() + tail.size() > kMaxSegmentAddress) {
            fail(QStringLiteral("segment address too long"));
            return SegmentAddress();
        }
        return SegmentAddress(*folder, 0, 0, tail);
    }

    // The folder of `resolver` as a pattern for the segments that resolve below it; made and paid for once
    // for a run of representations under one base. Null (with the manifest failed) when the budget ran out.
    std::shared_ptr<const SegmentAddress::Pattern> folderPattern(const WebAddressResolver &resolver)
    {
        if (m_folder && m_folderBase == resolver.base()) {
            return m_folder;
        }
        m_folder.reset();
        if (!spendChars(resolver.folder().size(), 0)) {
            return nullptr;
        }
        m_folder = std::make_shared<const SegmentAddress::Pattern>(
            SegmentAddress::Pattern{{resolver.folder(), SegmentAddress::Part::None, 0}});
        m_folderBase = resolver.base();
        return m_folder;
    }

    // The representations of a set mostly share their templates: each is prepared once for a run of them.
    static const FilledTemplate &templateFor(const QString &pattern, FilledTemplate *cached)
    {
        if (cached->pattern() != pattern || pattern.isEmpty()) {
            *cached = FilledTemplate(pattern);
        }
        return *cached;
    }

    QString m_url;
    const std::atomic<bool> *m_abort;
    int m_maxSegments;
    FilledTemplate m_mediaTemplate;
    FilledTemplate m_initTemplate;
    // What the latest pattern was made of, and the pattern.
    struct PatternKey {
        QString media;
        QUrl base;
        QString id;
        qint64 bandwidth = 0;

        bool operator==(const PatternKey &other) const
        {
            return bandwidth == other.bandwidth && id == other.id && media == other.media && base == other.base;
        }
    };
    PatternKey m_patternKey;
    std::shared_ptr<const SegmentAddress::Pattern> m_pattern;
    QUrl m_folderBase; // the base of the latest folder pattern, and the pattern
    std::shared_ptr<const SegmentAddress::Pattern> m_folder;
    int m_maxNodes;
    qint64 m_maxAddressChars; // of all segment and header addresses together
    qint64 m_builtChars = 0; // the address characters built for the period being read
    qint64 m_resultChars = 0; // those of the manifest so far
    std::unordered_set<const SegmentAddress::Pattern *> m_countedPatterns; // the patterns in m_resultChars
    qint64 m_baseChars = 0; // the characters of the base addresses resolved, and of those read into resolvers
    qint64 m_resultSegments = 0;
    int m_segmentUrlCount = 0;
    qint64 m_totalSegments = 0;
    std::unique_ptr<XmlTokenizer> m_xml; // holds the manifest the nodes' attributes point into
    std::vector<Node> m_nodes;
    std::vector<KeptAttribute> m_attributes;
    std::vector<QVector<TimelineEntry>> m_timelines;
    std::vector<std::vector<SegmentUrl>> m_lists;
    QVector<DashSegment> m_lastHeaders; // per representation: the header its latest segments need
    std::vector<Matcher::Keys> m_targets; // per representation: what it is matched by in later periods
    std::array<std::vector<int>, Matcher::kKinds> m_targetsByKind; // the representations of each kind
    TimelineWalk m_walk; // the timeline walked last
    int m_emptyEntries = 0; // timeline entries walked that gave no segment
    DashManifest m_manifest;
};

} // namespace

const DashRepresentation *DashManifest::find(const QString &id) const
{
    for (const DashRepresentation &representation : representations) {
        if (representation.id == id) {
            return &representation;
        }
    }
    return nullptr;
}

bool DashManifest::looksLikeManifest(const QByteArray &text)
{
    const QByteArray start = text.left(2048);
    return start.contains("<MPD") || start.contains(":MPD");
}

const DashRepresentation *DashManifest::choose(bool wantAudio, int quality) const
{
    // The highest bandwidth among those that fit the wanted height, else the smallest height above it; the first
    // written wins a tie.
    const DashRepresentation *fitting = nullptr;
    const DashRepresentation *above = nullptr;
    for (const DashRepresentation &candidate : representations) {
        const bool kindFits =
            wantAudio ? candidate.kind == DashRepresentation::Audio : candidate.kind == DashRepresentation::Video;
        if (!kindFits) {
            continue;
        }
        if (quality <= 0 || wantAudio || candidate.height <= quality) {
            if (!fitting || candidate.bandwidth > fitting->bandwidth) {
                fitting = &candidate;
            }
        } else if (!above || candidate.height < above->height
            || (candidate.height == above->height && candidate.bandwidth > above->bandwidth)) {
            above = &candidate;
        }
    }
    return fitting ? fitting : above;
}

DashManifest DashManifest::parse(
    const QByteArray &text, const QString &url, int maxSegments, const std::atomic<bool> *abort)
{
    return Reader(url, maxSegments, abort).read(text);
}

} // namespace brelvox
