#pragma once

// The system's proxy in the two texts the media engine takes, and the country code of the system locale.

#include <QList>
#include <QNetworkProxy>
#include <QString>

// The first entry with a host, as server ("host[:port]", "socks5h://host[:port]" for SOCKS5) and credentials
// ("user:password" when both are set, else empty). false with both texts empty when no entry has a host.
bool proxy_server_texts(const QList<QNetworkProxy> &proxies, QString &server, QString &credentials);

// The same for the proxy the system would use for an HTTPS request.
bool system_proxy_server(QString &server, QString &credentials);

// Makes the first system proxy with a host the proxy of the application's own network traffic.
bool use_system_proxy_server();

// The territory part of the system locale's name, lower case ("us" for en_US).
QString country_code();
// The territory part of a locale name, lower case; the whole name when it has no "_".
QString country_code_of(const QString &localeName);
