#include "common/message_text.hpp"

#include "common/number_text.hpp"
#include "common/progress_line.hpp"

namespace nuperika {

namespace {

constexpr std::string_view message_prefix = "nuperika: ";
constexpr std::size_t label_width = 16;
constexpr std::size_t count_width = 8;

}  // namespace

std::string message_line(std::string_view message) {
  std::string line(message_prefix);
  line += message;
  line += '\n';
  return line;
}

std::string output_failure_reason() {
  return "標準出力に書き込めませんでした（ディスクがいっぱいか、書き込めない先です）。止めます";
}

std::string summary_row(std::string_view label, std::string_view value) {
  std::string row(label);
  const std::size_t used = display_width(label) + display_width(value);
  row.append(label_width + count_width > used ? label_width + count_width - used : 1, ' ');
  row += value;
  return row + "\n";
}

std::string time_and_rate_lines(std::size_t count, double seconds) {
  return "時間(秒)： " + seconds_text(seconds) + "\n速さ(問/秒)： " + per_second(count, seconds) +
         "\n";
}

std::string summary_row(std::string_view label, std::size_t count) {
  return summary_row(label, std::to_string(count));
}

}  // namespace nuperika
