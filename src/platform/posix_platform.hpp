#pragma once

#include "common/platform.hpp"
#include "platform/standard_platform.hpp"

namespace nuperika {

// The console as standard input and output; text is UTF-8 both ways.
class StreamConsole : public Console {
 public:
  bool write(std::string_view text) override;
  std::optional<std::string> read_line() override;
  bool input_is_terminal() const override;

 private:
  StandardInputLines lines_;
};

// Standard error, UTF-8.
class StreamErrors : public MessageOutput {
 public:
  void write(std::string_view text) override;
  bool is_terminal() const override;
  // Both are terminals, and the same one.
  bool shares_terminal_with_output() const override;
};

class SleepPause : public Pause {
 public:
  void wait_seconds(int seconds) override;
};

}  // namespace nuperika
