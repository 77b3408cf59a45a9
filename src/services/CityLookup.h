#pragma once

// The user's city and country from the geolocation service, remembered in the settings and asked again at most about
// once a day.

#include <QString>

// Fills city and country from the settings, asking the geolocation service when either is missing or the last
// lookup is a day old. Blocks the calling thread for at most the lookup's time limit: worker threads only.
void geCityInfo(QString &city, QString &country);
// The lookup's time limit, 15 s unless changed.
void set_city_lookup_timeout_ms(int milliseconds);
