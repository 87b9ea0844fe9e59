#pragma once

#include "common/platform.hpp"

namespace nuperika {

// The console as standard input and output; text is UTF-8 both ways.
class StreamConsole : public Console {
 public:
  void write(std::string_view text) override;
  std::optional<std::string> read_line() override;
};

class SleepPause : public Pause {
 public:
  void wait_seconds(int seconds) override;
};

}  // namespace nuperika
