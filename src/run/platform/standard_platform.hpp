#pragma once

#include "common/platform.hpp"

namespace nuperika {

// The console as standard input and output, bytes passed as they are.
class StreamConsole : public Console {
 public:
  void write(std::string_view text) override;
  std::optional<std::string> read_line() override;
};

class SteadyClock : public Clock {
 public:
  double now_seconds() override;
};

class SleepPause : public Pause {
 public:
  void wait_seconds(int seconds) override;
};

// Files of the working directory through the standard library. Names and
// contents are UTF-8, which is this platform's text encoding.
class StandardFileSystem : public FileSystem {
 public:
  TextFileContent read_text_file(const std::string& name, std::size_t max_bytes) override;
  std::unique_ptr<TextFileWriter> create_text_file(const std::string& name) override;
  std::string_view reserved_file_name_characters() const override { return ""; }
};

}  // namespace nuperika
