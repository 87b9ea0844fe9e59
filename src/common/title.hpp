#pragma once

#include <string>
#include <string_view>

namespace nuperika {

// "ヌペリカ(C++版" and the closing parenthesis given: the banner and --version
// close it with ")", the report with the full-width "）".
std::string edition_title(std::string_view closing);

// "Ver：B1"
std::string version_words();

}  // namespace nuperika
