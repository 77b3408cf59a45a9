#pragma once

// The user's city and country from the geolocation service, remembered in the settings and asked again at most about
// once a day.

#include <QString>

#include <functional>

class QObject;

// Gives `done` the city and country from the settings, asking the geolocation service first when either is missing
// or the last lookup is a day old. Returns at once; call it on a thread with an event loop (the GUI thread), where
// `done` then runs: at once when the stored values are fresh or no service may be asked (none configured, or an
// address ServiceUrl::isAllowed refuses), otherwise when the service answered, failed or missed the lookup's time
// limit. Nothing is delivered once `context` is gone.
void geCityInfo(QObject *context, std::function<void(const QString &city, const QString &country)> done);
// The lookup's time limit, 15 s unless changed.
void set_city_lookup_timeout_ms(int milliseconds);
