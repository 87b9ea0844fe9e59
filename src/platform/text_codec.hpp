#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuperika {

// How the platform stores text in files: its encoding and its line ends.
class TextCodec {
 public:
  virtual ~TextCodec() = default;
  // A file's bytes as UTF-8, or nothing when they are not in the platform's encoding.
  virtual std::optional<std::string> decode(std::string_view bytes) const = 0;
  // UTF-8 text with "\n" line ends as the platform writes it.
  virtual std::string encode(std::string_view utf8) const = 0;
  // White space in the encoding where its bytes are not UTF-8's (see FileSystem).
  virtual std::vector<std::string> local_white_space() const { return {}; }
};

// UTF-8 with LF, as on Linux. Bytes pass unchanged; the puzzle reader checks
// them and names the line of a bad one.
class Utf8Codec : public TextCodec {
 public:
  std::optional<std::string> decode(std::string_view bytes) const override {
    return std::string(bytes);
  }
  std::string encode(std::string_view utf8) const override { return std::string(utf8); }
};

}  // namespace nuperika
