#pragma once

#include <string>
#include <string_view>

namespace nuperika {

// nuperika(1) in roff, in Japanese as the usage is: the forms, options, exit
// statuses and examples of the usage and the rater's columns, so that the page
// and --help cannot part, with what only a manual page says around them.
std::string manual_page_text();

// Text as roff reads it as it stands: backslashes and hyphens escaped, a line
// that could be read as a request guarded, and a break point (\:) after each
// Japanese character where a line may break, since groff breaks lines only at
// spaces. A word that names a file (with _, <, > or /) is kept whole.
std::string roff_text(std::string_view text);

}  // namespace nuperika
