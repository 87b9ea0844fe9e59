#include "common/title.hpp"

#include "common/edition.hpp"

namespace nuperika {

std::string edition_title(std::string_view closing) {
  std::string text(program_title);
  text += "(";
  text += edition_name;
  text += "版";
  text += closing;
  return text;
}

std::string version_words() { return "Ver：" + std::string(version_label); }

}  // namespace nuperika
