/*
 * Lays out a Rating as three labelled lines, once for the console and once for the result file.
 * Both take the boxes, time and coefficient from the same helpers, so the figures agree and only
 * labels and spacing differ.
 */
#include "rating/rating_text.hpp"

#include "common/number_text.hpp"

namespace nuperika {

namespace {

constexpr int coefficient_decimals = 0;

}  // namespace

std::string coefficient_text(double ebacktracks) {
  return format_fixed(ebacktracks, coefficient_decimals);
}

std::string rating_console_lines(const Rating& rating) {
  return "\n\u3000レベル：" + level_boxes(rating.level) + "\n" + "\u3000時間(秒)： " +
         seconds_text(rating.shown_time) + "\n" + "\u3000試行係数： " +
         coefficient_text(rating.ebacktracks) + "\n";
}

std::string rating_file_lines(const Rating& rating) {
  return "\nレベル：" + level_boxes(rating.level) + "\n時間（秒）：" +
         seconds_text(rating.shown_time) + "\n試行係数：" + coefficient_text(rating.ebacktracks);
}

}  // namespace nuperika
