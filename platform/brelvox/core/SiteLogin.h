#pragma once

#include <string>

namespace brelvox
{

// The site-login table sent to the application: a JSON array of [site key, login page URL] pairs.
std::string sitesLoginUrlTableJson();

} // namespace brelvox
