<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
