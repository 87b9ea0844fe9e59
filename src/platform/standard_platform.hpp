#pragma once

#include <string>

#include "common/platform.hpp"
#include "platform/text_codec.hpp"

namespace nuperika {

// One line of standard input without its line end (LF or CR LF), as bytes;
// nothing once the input has ended.
std::optional<std::string> read_standard_input_line();

class SteadyClock : public Clock {
 public:
  double now_seconds() override;
};

// Files through the standard library. Paths are handed to it as UTF-8 (UTF-16
// on Windows); the contents of text files go through the codec, bytes do not.
class StandardFileSystem : public FileSystem {
 public:
  StandardFileSystem(const TextCodec& codec, std::string reserved)
      : codec_(codec), reserved_(std::move(reserved)) {}

  TextFileContent read_text_file(const std::string& path, std::size_t max_bytes) override;
  std::unique_ptr<TextFileWriter> create_text_file(const std::string& path) override;
  bool is_same_file(const std::string& path, const std::string& other) override;
  std::unique_ptr<ByteReader> open_bytes(const std::string& path) override;
  std::unique_ptr<ByteReader> open_standard_input() override;
  bool is_regular_file(const std::string& path) override;
  bool standard_input_is_regular_file() override;
  bool is_standard_output(const std::string& path) override;
  bool standard_input_is_standard_output() override;
  bool is_standard_error(const std::string& path) override;
  bool standard_input_is_standard_error() override;
  std::optional<std::string> text_of_line(std::string_view bytes) const override {
    return codec_.decode(bytes);
  }
  std::vector<std::string> local_white_space() const override { return codec_.local_white_space(); }
  std::string_view reserved_file_name_characters() const override { return reserved_; }

 private:
  const TextCodec& codec_;
  std::string reserved_;
};

}  // namespace nuperika
