#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nuperika {

// "A4 B5 A5 letter": the words a value may be, as the usage and the messages
// list them, a space between each two unless another separator is given.
std::string join_words(const std::vector<std::string_view>& words,
                       std::string_view separator = " ");

}  // namespace nuperika
