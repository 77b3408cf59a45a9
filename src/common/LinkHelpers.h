#pragma once

// Turning text into links and telling what kind of page a link points to: the link tests, the splitters used by
// the paste-links dialog, the clipboard watch and the site search, site predicates, the browser's parse-button
// test, the favicon address and the batch parse text. Plain functions without state, safe on any thread. The tests
// that ask the media engine (list and mixed links, and the splitters that sort them out) are in
// engine/EngineLinks.h.
//
// Batch parse text: the request with which one batch entry asks the engine to parse its page:
//   <page url> "quality*<quality> "type*<type> "subtitleLan*<language> "param*<file id>[#audiotrack:<language>]
// (each " is one double-quote character, with no space around it). The stored form ends in "param*"; the sent
// form adds the file id and the optional audio-track part. Because the fields are found by the double quote and
// the audio-track marker, a value that holds either is refused (the builders return an empty text) rather than
// allowed to change what is asked.

#include <QString>
#include <QStringList>

// The text, trimmed, is one link: it begins with http://, https://, ftp:// or www. followed by a word character,
// and holds no space or line feed.
bool is_url(QString text);
// The text as given begins with a link start.
bool contains_url(QString text);
// The trimmed text is one link with a host of dot-separated labels.
bool is_url_v2(QString text);

// The links of pasted text in their order, duplicates kept: the text is cut at spaces, line feeds and the paste
// separators (| , ; and the full-width comma, full stop and enumeration comma).
QStringList pasted_links(const QString &text);
// Links sorted by code unit and without duplicates.
QStringList sorted_unique(const QStringList &links);
// Every link of the text, de-duplicated and sorted.
QStringList format_urls_text_keepall(QString text);
// The query simplified, without the characters the site search cannot send.
QString format_search_text(QString query);
// Short video links ("youtu.be/ID") in the text in their long form ("youtube.com/watch?v=ID"); a query the short
// link carried follows the id.
QString expand_short_video_link(const QString &text);

bool is_hashtag_by_tiktok(const QString &url);
bool is_playlist_by_tiktok(const QString &url);
bool is_account_by_tiktok(const QString &url);
bool is_search_by_tiktok(const QString &url);
bool is_history_by_youtube(const QString &url);
bool is_instagram_url(const QString &url);
bool is_youtube_url(const QString &url);

// Whether the site browser may parse the page on show: no for front pages, language roots and site sections.
bool is_url_can_parse_local(QString url);
// Scheme and host of the link followed by "/favicon.ico"; empty for a text that is not a link.
QString favicon_url(const QString &url);

// The stored form of the batch parse text; empty when a value holds a double quote or the audio-track marker.
QString make_batch_parse_param_for_url(
    const QString &url, const QString &quality, const QString &type, const QString &subtitleLan);
// The sent form: the stored form, the file id and, unless the language is empty or "Original Audio", the
// audio-track part. Empty when the stored form does not end in "param*" or the language would change the fields.
QString make_batch_parse_send_text(const QString &storedForm, qint64 fileId, const QString &audioTrackLanguage);
// The page URL of a batch parse text; any other text unchanged.
QString remove_batch_parse_param_in_url(const QString &text);

// The program's own rule for a list page (a playlist, channel, account or tag page) and a mixed link (a single
// video that also names a list). is_playlist_url and is_playlist_video_url ask the engine instead, whose site
// table can differ from this rule.
bool is_list_page_link(const QString &url);
bool is_video_in_list_link(const QString &url);
