#include "platform/posix_platform.hpp"

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "platform/standard_platform.hpp"

namespace nuperika {

bool StreamConsole::write(std::string_view text) {
  // A reader that has gone raises SIGPIPE, which ends the program quietly.
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  std::cout.flush();
  return std::cout.good();
}

std::optional<std::string> StreamConsole::read_line() { return read_standard_input_line(); }

void StreamErrors::write(std::string_view text) {
  std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
  std::cerr.flush();
}

bool StreamErrors::is_terminal() const { return isatty(STDERR_FILENO) != 0; }

void SleepPause::wait_seconds(int seconds) {
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

}  // namespace nuperika
