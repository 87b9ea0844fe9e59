#pragma once

#include <string>

#include "common/platform.hpp"
#include "run/platform/text_codec.hpp"

namespace nuperika {

// One line of standard input without its line end (LF or CR LF), as bytes;
// nothing once the input has ended.
std::optional<std::string> read_standard_input_line();

class SteadyClock : public Clock {
 public:
  double now_seconds() override;
};

// Files of the working directory through the standard library. Names are
// handed to it as UTF-8 paths (UTF-16 on Windows); contents go through the codec.
class StandardFileSystem : public FileSystem {
 public:
  StandardFileSystem(const TextCodec& codec, std::string reserved)
      : codec_(codec), reserved_(std::move(reserved)) {}

  TextFileContent read_text_file(const std::string& name, std::size_t max_bytes) override;
  std::unique_ptr<TextFileWriter> create_text_file(const std::string& name) override;
  std::string_view reserved_file_name_characters() const override { return reserved_; }

 private:
  const TextCodec& codec_;
  std::string reserved_;
};

}  // namespace nuperika
