/*
 * Maps a download's numeric status code to a translated text by scanning a fixed table of code and
 * text pairs, and holds the one instance that the rest of the program reaches through Instance().
 * createInstance has to run before Instance() is used, and destroyInstance frees that object.
 * Between those two calls, codeMessage and hasMessage only read the constant table and keep no
 * state. Each text is marked for extraction where the table is written and is translated only when
 * it is asked for.
 */
#include "data/NetworkErrorCode.h"

#include "common/ProcessObject.h"

#include <algorithm>
#include <iterator>

namespace
{

// One row of the status table: a code and the untranslated source text for it. Rows are searched
// in the order written, so the table does not need to be sorted. The engine codes from 3006 on
// come before the HTTP statuses from 400 on.
struct StatusText {
    // Compared for exact equality only, so any int can be used as a code, including 0 and negative
    // values, which simply match no row.
    int code;
    // This points at a string literal produced by QT_TRANSLATE_NOOP. The macro only marks the
    // literal for the translation tools under the "NetworkErrorCode" context and leaves it
    // unchanged, so the row stores the English source text.
    const char *text;
};

// The source texts are the keys of the translation files, so their spelling must not change.
const StatusText kStatusTexts[] = {
    {1, QT_TRANSLATE_NOOP("NetworkErrorCode", "UNSUPPORTED PROTOCOL")},
    {2, QT_TRANSLATE_NOOP("NetworkErrorCode", "FAILED INIT")},
    {3, QT_TRANSLATE_NOOP("NetworkErrorCode", "URL MALFORMAT")},
    {4, QT_TRANSLATE_NOOP("NetworkErrorCode", "NOT BUILT IN")},
    {5, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT RESOLVE PROXY")},
    {6, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT RESOLVE HOST")},
    {7, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT CONNECT")},
    {8, QT_TRANSLATE_NOOP("NetworkErrorCode", "WEIRD SERVER REPLY")},
    {9, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE ACCESS DENIED")},
    {10, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP ACCEPT FAILED")},
    {11, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD PASS REPLY")},
    {12, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP ACCEPT TIMEOUT")},
    {13, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD PASV REPLY")},
    {14, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD 227 FORMAT")},
    {15, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP CANT GET HOST")},
    {16, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP2 PROBLEM")},
    {17, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT SET TYPE")},
    {18, QT_TRANSLATE_NOOP("NetworkErrorCode", "PARTIAL FILE")},
    {19, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT RETR FILE")},
    {20, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE20")},
    {21, QT_TRANSLATE_NOOP("NetworkErrorCode", "QUOTE ERROR")},
    {22, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP RETURNED ERROR")},
    {23, QT_TRANSLATE_NOOP("NetworkErrorCode", "WRITE ERROR")},
    {24, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE24")},
    {25, QT_TRANSLATE_NOOP("NetworkErrorCode", "UPLOAD FAILED")},
    {26, QT_TRANSLATE_NOOP("NetworkErrorCode", "READ ERROR")},
    {27, QT_TRANSLATE_NOOP("NetworkErrorCode", "OUT OF MEMORY")},
    {28, QT_TRANSLATE_NOOP("NetworkErrorCode", "OPERATION TIMEDOUT")},
    {29, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE29")},
    {30, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP PORT FAILED")},
    {31, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT USE REST")},
    {32, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE32")},
    {33, QT_TRANSLATE_NOOP("NetworkErrorCode", "RANGE ERROR")},
    {34, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP POST ERROR")},
    {35, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CONNECT ERROR")},
    {36, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD DOWNLOAD RESUME")},
    {37, QT_TRANSLATE_NOOP("NetworkErrorCode", "FILE COULDNT READ FILE")},
    {38, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP CANNOT BIND")},
    {39, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP SEARCH FAILED")},
    {40, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE40")},
    {41, QT_TRANSLATE_NOOP("NetworkErrorCode", "FUNCTION NOT FOUND")},
    {42, QT_TRANSLATE_NOOP("NetworkErrorCode", "ABORTED BY CALLBACK")},
    {43, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD FUNCTION ARGUMENT")},
    {44, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE44")},
    {45, QT_TRANSLATE_NOOP("NetworkErrorCode", "INTERFACE FAILED")},
    {46, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE46")},
    {47, QT_TRANSLATE_NOOP("NetworkErrorCode", "TOO MANY REDIRECTS")},
    {48, QT_TRANSLATE_NOOP("NetworkErrorCode", "UNKNOWN OPTION")},
    {49, QT_TRANSLATE_NOOP("NetworkErrorCode", "TELNET OPTION SYNTAX")},
    {50, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE50")},
    {51, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE51")},
    {52, QT_TRANSLATE_NOOP("NetworkErrorCode", "GOT NOTHING")},
    {53, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE NOTFOUND")},
    {54, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE SETFAILED")},
    {55, QT_TRANSLATE_NOOP("NetworkErrorCode", "SEND ERROR")},
    {56, QT_TRANSLATE_NOOP("NetworkErrorCode", "RECV ERROR")},
    {57, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE57")},
    {58, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CERTPROBLEM")},
    {59, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CIPHER")},
    {60, QT_TRANSLATE_NOOP("NetworkErrorCode", "PEER FAILED VERIFICATION")},
    {61, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD CONTENT ENCODING")},
    {62, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP INVALID URL")},
    {63, QT_TRANSLATE_NOOP("NetworkErrorCode", "FILESIZE EXCEEDED")},
    {64, QT_TRANSLATE_NOOP("NetworkErrorCode", "USE SSL FAILED")},
    {65, QT_TRANSLATE_NOOP("NetworkErrorCode", "SEND FAIL REWIND")},
    {66, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE INITFAILED")},
    {67, QT_TRANSLATE_NOOP("NetworkErrorCode", "LOGIN DENIED")},
    {68, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP NOTFOUND")},
    {69, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP PERM")},
    {70, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE DISK FULL")},
    {71, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP ILLEGAL")},
    {72, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP UNKNOWNID")},
    {73, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE FILE EXISTS")},
    {74, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP NOSUCHUSER")},
    {75, QT_TRANSLATE_NOOP("NetworkErrorCode", "CONV FAILED")},
    {76, QT_TRANSLATE_NOOP("NetworkErrorCode", "CONV REQD")},
    {77, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CACERT BADFILE")},
    {78, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE FILE NOT FOUND")},
    {79, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSH ERROR")},
    {80, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL SHUTDOWN FAILED")},
    {81, QT_TRANSLATE_NOOP("NetworkErrorCode", "SOCKET NOT READY")},
    {82, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CRL BADFILE")},
    {83, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ISSUER ERROR")},
    {84, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP PRET FAILED")},
    {85, QT_TRANSLATE_NOOP("NetworkErrorCode", "RTSP CSEQ ERROR")},
    {86, QT_TRANSLATE_NOOP("NetworkErrorCode", "RTSP SESSION ERROR")},
    {87, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP BAD FILE LIST")},
    {88, QT_TRANSLATE_NOOP("NetworkErrorCode", "CHUNK FAILED")},
    {89, QT_TRANSLATE_NOOP("NetworkErrorCode", "NO CONNECTION AVAILABLE")},
    {90, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL PINNED PUBKEY NOT MATCH")},
    {91, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL INVALIDCERTSTATUS")},
    {92, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP2 STREAM ERROY")},
    {93, QT_TRANSLATE_NOOP("NetworkErrorCode", "RECURSIVE API CALL")},
    {94, QT_TRANSLATE_NOOP("NetworkErrorCode", "AUTH ERROR")},
    {95, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP3 PROBLEM")},
    {96, QT_TRANSLATE_NOOP("NetworkErrorCode", "QUIC CONNECT ERROR")},
    {98, QT_TRANSLATE_NOOP("NetworkErrorCode", "OPEN FILE ERROR")},
    {3006, QT_TRANSLATE_NOOP("NetworkErrorCode", "INTENEL ERROR")},
    {3007, QT_TRANSLATE_NOOP("NetworkErrorCode", "DOWNLOAD ERROR")},
    {3008, QT_TRANSLATE_NOOP("NetworkErrorCode", "PARSE URL ERROR")},
    {3009,
        QT_TRANSLATE_NOOP(
            "NetworkErrorCode", "THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE")},
    {400, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP INVALID REQUEST")},
    {401, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP UNAUTHORIZED")},
    {403, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP ACCESS FORBIDDEN")},
    {404, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP FILE NOT FOUND")},
    {405, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP RESOURCE FORBIDDEN")},
    {406, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP UNACCEPTABLE")},
    {407, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP PROXY AUTHENTICATION REQUIRED")},
    {410, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP NEVER AVAILABLE")},
    {412, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP PREREQUISITE FAILURE")},
    {414, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP REQUEST URI TOO LONG")},
    {500, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP INTERNAL SERVER ERROR")},
    {501, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP SERVER DOES NOT SUPPORT THE REQUEST")},
    {502, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP GATEWAY ERROR")},
    {503, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP CANNOT GET SERVICE")},
};

} // namespace

namespace
{
// The process-wide holder filled by createInstance and emptied by destroyInstance. Instance()
// reads only what is stored here.
ProcessObject<NetworkErrorCode> g_instance("NetworkErrorCode");
} // namespace

// This does not create anything; it returns whatever createInstance last stored in g_instance.
NetworkErrorCode *NetworkErrorCode::Instance()
{
    return g_instance.get();
}

void NetworkErrorCode::createInstance()
{
    // A static member can call the private default constructor, so this is the only place the
    // class is built.
    g_instance.set(new NetworkErrorCode);
}

void NetworkErrorCode::destroyInstance()
{
    // Deletes the object that take() hands back. If take() hands back null, the delete does
    // nothing, because deleting a null pointer is a no-op.
    delete g_instance.take();
}

// Linear scan over the 115 rows, and the first row whose code matches wins. For example, 404
// reaches the row {404, "HTTP FILE NOT FOUND"} and returns its translation. 97 is not listed,
// matches no row, and falls through to "UNKNOWN".
QString NetworkErrorCode::codeMessage(int code) const
{
    // Translated at every call, so the text follows a language switch without any notification.
    for (const StatusText &entry : kStatusTexts) {
        if (entry.code == code) {
            // tr() looks up the text in this class's Q_OBJECT context, which is
            // "NetworkErrorCode". That is the same context string the table's QT_TRANSLATE_NOOP
            // calls use, so the two must stay identical or the translation is not found and the
            // English text is shown instead.
            return tr(entry.text);
        }
    }
    // A literal passed straight to tr(), so the translation tools pick it up in the same context
    // without a NOOP mark.
    return tr("UNKNOWN");
}

// Uses the same table and the same exact-match rule as codeMessage, so the two always agree. For
// example, hasMessage(503) is true, while hasMessage(97) and hasMessage(0) are false, and for
// those codes codeMessage returns the translated "UNKNOWN".
bool NetworkErrorCode::hasMessage(int code) const
{
    // std::any_of stops at the first matching row, so the cost is at most one pass over the table.
    // No translation lookup happens here.
    return std::any_of(std::begin(kStatusTexts), std::end(kStatusTexts), [code](const StatusText &entry) {
        return entry.code == code;
    });
}

// The 114 codes of the transfers and HTTP, and the engine's refusal of a link to this machine from elsewhere.
static_assert(std::size(kStatusTexts) == 115, "the status table holds 115 codes");
