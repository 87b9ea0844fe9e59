/*
 * Passes console text as unconverted bytes through standard input and output, and pauses by
 * putting the calling thread to sleep.
 */
#include "run/platform/posix_platform.hpp"

#include <chrono>
#include <iostream>
#include <thread>

namespace nuperika {

void StreamConsole::write(std::string_view text) {
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  // A prompt has no line end, so it must be flushed to show before the read that follows.
  std::cout.flush();
}

std::optional<std::string> StreamConsole::read_line() {
  std::string line;
  if (!std::getline(std::cin, line) && line.empty()) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void SleepPause::wait_seconds(int seconds) {
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

}  // namespace nuperika
