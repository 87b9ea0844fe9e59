#include "common/file_path.hpp"

#include <filesystem>

namespace nuperika {

namespace {

std::string utf8_of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

}  // namespace

std::filesystem::path path_of(const std::string& utf8) {
  return {std::u8string(utf8.begin(), utf8.end())};
}

std::string file_name_of(const std::string& path) {
  const std::string name = utf8_of(path_of(path).filename());
  return name.empty() ? path : name;
}

std::string folder_of(const std::string& path) { return utf8_of(path_of(path).parent_path()); }

std::string path_in(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return utf8_of(path_of(folder) / path_of(name));
}

std::string command_line_word(std::string_view path) {
  // Double quotes keep these from both shells. They do not keep " $ ` or %,
  // and no one form does, so those are left as they stand.
  constexpr std::string_view taken_by_a_shell = " \t&|;<>()^'*?[]{}#~";
  if (path.find_first_of(taken_by_a_shell) == std::string_view::npos) return std::string(path);
  // Appended piece by piece: GCC 12 warns falsely on a literal + a string.
  std::string quoted(1, '"');
  quoted += path;
  quoted += '"';
  return quoted;
}

}  // namespace nuperika
