#include "parse/DashManifest.h"

#include "parse/HtmlMediaExtractor.h"
#include "parse/Numbers.h"

#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <cmath>

namespace brelvox
{

namespace
{

// Template numbers and times beyond this are refused; sums and products of them are checked.
constexpr qint64 kMaxTemplateValue = qint64(1) << 53;

// Attribute `name` read as a whole number in [minimum, kMaxTemplateValue]; `value` is left as it is when absent.
bool readTemplateNumber(const QXmlStreamAttributes &attributes, const char *name, qint64 minimum, qint64 *value)
{
    if (!attributes.hasAttribute(QLatin1String(name))) {
        return true;
    }
    bool ok = false;
    *value = attributes.value(QLatin1String(name)).toLongLong(&ok);
    return ok && *value >= minimum && *value <= kMaxTemplateValue;
}

struct Template {
    bool present = false;
    QString media;
    QString initialization;
    qint64 startNumber = 1;
    qint64 timescale = 1;
    qint64 duration = 0;
    qint64 presentationTimeOffset = 0;
    struct Entry {
        qint64 t = -1;
        qint64 d = 0;
        qint64 r = 0;
    };
    QList<Entry> timeline;
};

struct SegList {
    bool present = false;
    DashSegment init;
    QList<DashSegment> segments;
};

struct Level {
    QString baseUrl; // already resolved
    QString mimeType;
    QString contentType;
    QString codecs;
    QString language;
    QString label;
    int width = 0;
    int height = 0;
    Template segmentTemplate;
    SegList segmentList;
    QString initRange; // SegmentBase
};

QString resolve(const QString &base, const QString &reference)
{
    const QUrl resolved = QUrl(base).resolved(QUrl(reference.trimmed()));
    const QString scheme = resolved.scheme().toLower();
    if (!resolved.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return QString();
    }
    return resolved.toString(QUrl::FullyEncoded);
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

// $RepresentationID$, $Number$, $Time$, $Bandwidth$ with an optional printf width ("%05d"), and "$$".
QString fillTemplate(const QString &pattern, const QString &id, qint64 number, qint64 time, qint64 bandwidth)
{
    static const QRegularExpression identifier(
        QStringLiteral("\\$(RepresentationID|Number|Time|Bandwidth)?(%0(\\d+)d)?\\$"));
    QString out;
    int last = 0;
    auto it = identifier.globalMatch(pattern);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += pattern.midRef(last, match.capturedStart() - last);
        last = match.capturedEnd();
        const QString name = match.captured(1);
        const int width = qMin(match.captured(3).toInt(), 20);
        QString value;
        if (name.isEmpty()) {
            value = QStringLiteral("$");
        } else if (name == QLatin1String("RepresentationID")) {
            value = id;
        } else {
            const qint64 n = name == QLatin1String("Number") ? number
                : name == QLatin1String("Time")              ? time
                                                             : bandwidth;
            value = QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
        }
        out += value;
    }
    out += pattern.midRef(last);
    return out;
}

void readTemplate(QXmlStreamReader &xml, Template *target)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    target->present = true;
    if (attributes.hasAttribute(QStringLiteral("media"))) {
        target->media = attributes.value(QStringLiteral("media")).toString();
    }
    if (attributes.hasAttribute(QStringLiteral("initialization"))) {
        target->initialization = attributes.value(QStringLiteral("initialization")).toString();
    }
    if (!readTemplateNumber(attributes, "startNumber", 0, &target->startNumber)
        || !readTemplateNumber(attributes, "timescale", 1, &target->timescale)
        || !readTemplateNumber(attributes, "duration", 0, &target->duration)
        || !readTemplateNumber(attributes, "presentationTimeOffset", 0, &target->presentationTimeOffset)) {
        xml.raiseError(QStringLiteral("bad template number"));
        return;
    }
    bool hadTimeline = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("SegmentTimeline")) {
            if (!hadTimeline) {
                target->timeline.clear();
                hadTimeline = true;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("S")) {
                    const QXmlStreamAttributes s = xml.attributes();
                    Template::Entry entry;
                    // r = -1 repeats to the end of the period.
                    if (!readTemplateNumber(s, "t", 0, &entry.t) || !readTemplateNumber(s, "d", 1, &entry.d)
                        || !readTemplateNumber(s, "r", -1, &entry.r)) {
                        xml.raiseError(QStringLiteral("bad timeline"));
                        return;
                    }
                    target->timeline.append(entry);
                    if (target->timeline.size() > 1000000) {
                        xml.raiseError(QStringLiteral("timeline too long"));
                        return;
                    }
                }
                xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

void readSegmentList(QXmlStreamReader &xml, const QString &baseUrl, SegList *target, int maxSegments)
{
    target->present = true;
    target->segments.clear();
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("Initialization")) {
            const QString source = attributes.value(QStringLiteral("sourceURL")).toString();
            target->init.url = source.isEmpty() ? baseUrl : resolve(baseUrl, source);
            if (!readRange(attributes.value(QStringLiteral("range")).toString(), &target->init)) {
                xml.raiseError(QStringLiteral("bad range"));
                return;
            }
        } else if (xml.name() == QLatin1String("SegmentURL")) {
            if (target->segments.size() >= maxSegments) {
                xml.raiseError(QStringLiteral("too many segments"));
                return;
            }
            DashSegment segment;
            const QString media = attributes.value(QStringLiteral("media")).toString();
            segment.url = media.isEmpty() ? baseUrl : resolve(baseUrl, media);
            if (!readRange(attributes.value(QStringLiteral("mediaRange")).toString(), &segment)) {
                xml.raiseError(QStringLiteral("bad range"));
                return;
            }
            target->segments.append(segment);
        }
        xml.skipCurrentElement();
    }
}

void readLevelAttributes(const QXmlStreamAttributes &attributes, Level *level)
{
    auto take = [&attributes](const char *name, QString *target) {
        if (attributes.hasAttribute(QLatin1String(name))) {
            *target = attributes.value(QLatin1String(name)).toString();
        }
    };
    take("mimeType", &level->mimeType);
    take("contentType", &level->contentType);
    take("codecs", &level->codecs);
    take("lang", &level->language);
    if (attributes.hasAttribute(QStringLiteral("width"))) {
        level->width = attributes.value(QStringLiteral("width")).toInt();
    }
    if (attributes.hasAttribute(QStringLiteral("height"))) {
        level->height = attributes.value(QStringLiteral("height")).toInt();
    }
}

class Reader
{
public:
    Reader(const QString &url, int maxSegments)
        : m_url(url)
        , m_maxSegments(maxSegments)
    {
    }

    DashManifest read(const QByteArray &text)
    {
        QXmlStreamReader xml(text);
        if (!xml.readNextStartElement() || xml.name() != QLatin1String("MPD")) {
            m_manifest.error = QStringLiteral("not a DASH manifest");
            return m_manifest;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(QStringLiteral("type")).toString() == QLatin1String("dynamic")) {
            m_manifest.error = QStringLiteral("live manifests are not supported");
            return m_manifest;
        }
        m_manifest.durationSeconds = HtmlMediaExtractor::parseIsoDuration(
            attributes.value(QStringLiteral("mediaPresentationDuration")).toString());
        Level root;
        root.baseUrl = m_url;
        bool readPeriod = false;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("BaseURL")) {
                root.baseUrl = resolve(root.baseUrl, xml.readElementText());
            } else if (xml.name() == QLatin1String("Period") && !readPeriod) {
                readPeriod = true;
                readPeriodElement(xml, root);
            } else {
                xml.skipCurrentElement();
            }
        }
        if (xml.hasError()) {
            m_manifest.error = xml.errorString();
            m_manifest.representations.clear();
            return m_manifest;
        }
        if (m_manifest.representations.isEmpty()) {
            m_manifest.error = QStringLiteral("no representations");
            return m_manifest;
        }
        m_manifest.valid = true;
        return m_manifest;
    }

private:
    void readPeriodElement(QXmlStreamReader &xml, Level level)
    {
        const double periodDuration =
            HtmlMediaExtractor::parseIsoDuration(xml.attributes().value(QStringLiteral("duration")).toString());
        if (periodDuration > 0) {
            m_periodSeconds = periodDuration;
        } else {
            m_periodSeconds = m_manifest.durationSeconds;
        }
        if (m_manifest.durationSeconds <= 0) {
            m_manifest.durationSeconds = m_periodSeconds;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("BaseURL")) {
                level.baseUrl = resolve(level.baseUrl, xml.readElementText());
            } else if (xml.name() == QLatin1String("SegmentTemplate")) {
                readTemplate(xml, &level.segmentTemplate);
            } else if (xml.name() == QLatin1String("AdaptationSet")) {
                readAdaptationSet(xml, level);
            } else {
                xml.skipCurrentElement();
            }
            if (xml.hasError()) {
                return;
            }
        }
    }

    void readAdaptationSet(QXmlStreamReader &xml, Level level)
    {
        readLevelAttributes(xml.attributes(), &level);
        while (xml.readNextStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("BaseURL")) {
                level.baseUrl = resolve(level.baseUrl, xml.readElementText());
            } else if (name == QLatin1String("SegmentTemplate")) {
                readTemplate(xml, &level.segmentTemplate);
            } else if (name == QLatin1String("SegmentList")) {
                readSegmentList(xml, level.baseUrl, &level.segmentList, m_maxSegments);
            } else if (name == QLatin1String("Label")) {
                level.label = xml.readElementText();
            } else if (name == QLatin1String("Representation")) {
                readRepresentation(xml, level);
            } else {
                xml.skipCurrentElement();
            }
            if (xml.hasError()) {
                return;
            }
        }
    }

    void readRepresentation(QXmlStreamReader &xml, Level level)
    {
        const QXmlStreamAttributes attributes = xml.attributes();
        readLevelAttributes(attributes, &level);
        DashRepresentation representation;
        representation.id = attributes.value(QStringLiteral("id")).toString();
        if (!readTemplateNumber(attributes, "bandwidth", 0, &representation.bandwidth)) {
            xml.raiseError(QStringLiteral("bad bandwidth"));
            return;
        }
        while (xml.readNextStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("BaseURL")) {
                level.baseUrl = resolve(level.baseUrl, xml.readElementText());
            } else if (name == QLatin1String("SegmentTemplate")) {
                readTemplate(xml, &level.segmentTemplate);
            } else if (name == QLatin1String("SegmentList")) {
                readSegmentList(xml, level.baseUrl, &level.segmentList, m_maxSegments);
            } else if (name == QLatin1String("SegmentBase")) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("Initialization")) {
                        level.initRange = xml.attributes().value(QStringLiteral("range")).toString();
                    }
                    xml.skipCurrentElement();
                }
            } else {
                xml.skipCurrentElement();
            }
            if (xml.hasError()) {
                return;
            }
        }
        if (level.baseUrl.isEmpty()) {
            xml.raiseError(QStringLiteral("bad address"));
            return;
        }

        const QString type = (level.contentType.isEmpty() ? level.mimeType : level.contentType).toLower();
        representation.kind = type.startsWith(QLatin1String("video")) ? DashRepresentation::Video
            : type.startsWith(QLatin1String("audio"))                 ? DashRepresentation::Audio
            : type.startsWith(QLatin1String("text"))
                || (level.mimeType.contains(QLatin1String("mp4"))
                    && (level.codecs.startsWith(QLatin1String("wvtt"))
                        || level.codecs.startsWith(QLatin1String("stpp"))))
            ? DashRepresentation::Text
            : DashRepresentation::Other;
        representation.mimeType = level.mimeType;
        representation.codecs = level.codecs;
        representation.width = level.width;
        representation.height = level.height;
        representation.language = level.language;
        representation.label = level.label;

        if (level.segmentList.present) {
            representation.init = level.segmentList.init;
            representation.segments = level.segmentList.segments;
        } else if (level.segmentTemplate.present) {
            if (!expandTemplate(level, &representation)) {
                xml.raiseError(m_templateError);
                return;
            }
        } else {
            // One file holds the whole representation.
            DashSegment whole;
            whole.url = level.baseUrl;
            representation.segments.append(whole);
        }
        m_totalSegments += representation.segments.size();
        if (m_totalSegments > m_maxSegments) {
            xml.raiseError(QStringLiteral("too many segments"));
            return;
        }
        m_manifest.representations.append(representation);
    }

    bool expandTemplate(const Level &level, DashRepresentation *representation)
    {
        const Template &t = level.segmentTemplate;
        if (t.media.isEmpty()) {
            m_templateError = QStringLiteral("template without media");
            return false;
        }
        if (!t.initialization.isEmpty()) {
            representation->init.url = resolve(
                level.baseUrl, fillTemplate(t.initialization, representation->id, 0, 0, representation->bandwidth));
        }
        const qint64 budget = qint64(m_maxSegments) - m_totalSegments;
        if (!t.timeline.isEmpty()) {
            qint64 time = 0;
            qint64 number = t.startNumber;
            const double endTime = m_periodSeconds * double(t.timescale) + double(t.presentationTimeOffset);
            for (const Template::Entry &entry : t.timeline) {
                if (entry.t >= 0) {
                    time = entry.t;
                }
                const qint64 room = budget - representation->segments.size();
                qint64 repeats = entry.r;
                if (repeats < 0) {
                    // Repeat until the period ends.
                    if (m_periodSeconds <= 0) {
                        m_templateError = QStringLiteral("open timeline without a duration");
                        return false;
                    }
                    const double wanted = std::ceil((endTime - double(time)) / double(entry.d)) - 1;
                    if (!(wanted < double(room))) {
                        m_templateError = QStringLiteral("too many segments");
                        return false;
                    }
                    repeats = wanted < 0 ? -1 : qint64(wanted);
                }
                if (repeats + 1 > room) {
                    m_templateError = QStringLiteral("too many segments");
                    return false;
                }
                for (qint64 i = 0; i <= repeats; ++i) {
                    DashSegment segment;
                    segment.url = resolve(level.baseUrl,
                        fillTemplate(t.media, representation->id, number, time, representation->bandwidth));
                    representation->segments.append(segment);
                    if (__builtin_add_overflow(time, entry.d, &time)) {
                        m_templateError = QStringLiteral("bad timeline");
                        return false;
                    }
                    ++number;
                }
            }
            return true;
        }
        if (t.duration <= 0 || m_periodSeconds <= 0) {
            m_templateError = QStringLiteral("template without duration");
            return false;
        }
        const double count = std::ceil(m_periodSeconds * double(t.timescale) / double(t.duration));
        if (!(count >= 1 && count <= double(budget))) {
            m_templateError = QStringLiteral("too many segments");
            return false;
        }
        qint64 time = 0;
        for (qint64 i = 0; i < qint64(count); ++i) {
            DashSegment segment;
            segment.url = resolve(level.baseUrl,
                fillTemplate(t.media, representation->id, t.startNumber + i, time, representation->bandwidth));
            representation->segments.append(segment);
            if (__builtin_add_overflow(time, t.duration, &time)) {
                m_templateError = QStringLiteral("bad template number");
                return false;
            }
        }
        return true;
    }

    QString m_url;
    int m_maxSegments;
    qint64 m_totalSegments = 0;
    double m_periodSeconds = 0;
    QString m_templateError;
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
    return start.contains("<MPD");
}

DashManifest DashManifest::parse(const QByteArray &text, const QString &url, int maxSegments)
{
    return Reader(url, maxSegments).read(text);
}

} // namespace brelvox
