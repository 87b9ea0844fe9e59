#include "rate/rate_screens.hpp"

#include <cmath>

#include "report/rating.hpp"
#include "rate/rating_csv.hpp"

namespace nuperika {

namespace {

constexpr std::string_view message_prefix = "nuperika: ";
constexpr int time_decimals = 3;
constexpr int rate_decimals = 1;
constexpr std::size_t label_width = 16;
constexpr std::size_t count_width = 8;

// The label on the left, the value right-aligned after it.
std::string table_row(std::string_view label, std::string_view value) {
  std::string row(label);
  const std::size_t used = display_width(label) + display_width(value);
  row.append(label_width + count_width > used ? label_width + count_width - used : 1, ' ');
  row += value;
  return row + "\n";
}

std::string table_row(std::string_view label, std::size_t count) {
  return table_row(label, std::to_string(count));
}

std::string per_second(std::size_t count, double seconds) {
  return format_fixed(seconds > 0 ? static_cast<double>(count) / seconds : 0.0, rate_decimals);
}

std::string clock_text(double seconds) {
  const auto whole = static_cast<long long>(std::ceil(seconds));
  const long long hours = whole / 3600;
  const long long minutes = whole / 60 % 60;
  const long long secs = whole % 60;
  const auto two = [](long long n) {
    std::string digits = std::to_string(n);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return digits;
  };
  return hours > 0 ? std::to_string(hours) + ":" + two(minutes) + ":" + two(secs)
                   : std::to_string(minutes) + ":" + two(secs);
}

}  // namespace

std::size_t display_width(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      ++width;
    } else if ((byte & 0xC0u) != 0x80u) {
      width += 2;  // a lead byte: one wide character
    }
  }
  return width;
}

std::size_t RateTally::rows() const {
  std::size_t rows = invalid;
  for (const std::size_t count : verdicts) rows += count;
  return rows;
}

void RateTally::add(const GridRating& rating) {
  ++verdicts[static_cast<std::size_t>(rating.verdict)];
  if (rating.verdict == Verdict::solved) {
    ++levels[static_cast<std::size_t>(rating.difficulty.level)];
  }
  if (rating.answers >= answers_bound) ++several_answers;
}

void RateTally::add(const RateTally& other) {
  for (std::size_t i = 0; i < verdicts.size(); ++i) verdicts[i] += other.verdicts[i];
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] += other.levels[i];
  invalid += other.invalid;
  several_answers += other.several_answers;
}

std::string invalid_line_message(std::string_view file, std::size_t line,
                                 const PuzzleLineFault& fault) {
  using Kind = PuzzleLineFault::Kind;
  std::string text =
      std::string(message_prefix) + std::string(file) + "の" + std::to_string(line) + "行目：";
  const std::string at = std::to_string(fault.place) + "文字目「" + fault.character + "」";
  switch (fault.kind) {
    case Kind::bad_cell:
      text += at + "：マスは数字か.にしてください";
      break;
    case Kind::too_few_cells:
      text += "マスが" + std::to_string(fault.cells) + "個あります、81個にしてください";
      break;
    case Kind::too_many_cells:
      text += "マスが81個より多くあります、81個にしてください";
      break;
    case Kind::no_separator:
      text += at + "：81マスの後は空白か , ; | # で区切ってください";
      break;
  }
  return text + "\n";
}

std::string unreadable_collection_message(std::string_view file) {
  return std::string(message_prefix) + std::string(file) +
         "を開けません（ファイルがないか、フォルダか、読めません）\n";
}

std::string collection_read_failure_message(std::string_view file, std::size_t lines_read) {
  return std::string(message_prefix) + std::string(file) + "の" + std::to_string(lines_read) +
         "行目より後を読めませんでした\n";
}

std::string usage_error_message(std::string_view message) {
  return std::string(message_prefix) + std::string(message) + "\n";
}

std::string rate_summary_text(const RateTally& tally, double seconds) {
  std::string text = "\n";
  text += table_row("結果", "件数");
  const auto verdict_row = [&](Verdict verdict) {
    return table_row(verdict_name(verdict), tally.verdicts[static_cast<std::size_t>(verdict)]);
  };
  text += verdict_row(Verdict::solved);
  for (const Level level : {Level::beginner, Level::intermediate, Level::advanced, Level::expert}) {
    text += table_row("  " + std::string(level_name(level)),
                      tally.levels[static_cast<std::size_t>(level)]);
  }
  text += verdict_row(Verdict::no_answer);
  text += verdict_row(Verdict::limit);
  text += verdict_row(Verdict::conflict);
  text += table_row("invalid", tally.invalid);
  text += table_row("合計", tally.rows());
  text += table_row("答えが2つ以上", tally.several_answers);
  text += "時間(秒)： " + format_fixed(seconds, time_decimals) + "\n";
  text += "速さ(問/秒)： " + per_second(tally.rows(), seconds) + "\n";
  return text;
}

std::string progress_text(std::size_t done, std::optional<std::size_t> total, double seconds) {
  std::string text = std::to_string(done);
  if (total) text += " / " + std::to_string(*total);
  text += " 問\u3000" + per_second(done, seconds) + " 問/秒";
  if (total && done > 0 && *total >= done) {
    const double left = seconds / static_cast<double>(done) * static_cast<double>(*total - done);
    text += "\u3000残り " + clock_text(left);
  }
  return text;
}

}  // namespace nuperika
