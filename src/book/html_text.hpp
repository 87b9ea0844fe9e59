#pragma once

#include <string>
#include <string_view>

namespace nuperika {

// Text as it may stand anywhere in the book's HTML, in an element or an
// attribute: & < > " ' as character references, and what HTML does not allow
// in a document or a reader could not see, each as "?" (a control character,
// a noncharacter, a byte that is not UTF-8), as the program shows such
// characters elsewhere.
std::string html_text(std::string_view text);

}  // namespace nuperika
