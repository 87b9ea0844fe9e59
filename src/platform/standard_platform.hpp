#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/platform.hpp"
#include "platform/text_codec.hpp"

namespace nuperika {

// Past this much of one line passed over, the input counts as ended: no one
// types such a line, and a source like /dev/zero would be read without end.
inline constexpr std::size_t longest_passed_over_line = std::size_t{64} * 1024 * 1024;

// A line read piece by piece, kept to longest_console_line code units (bytes,
// or UTF-16 units at a Windows console), the rest passed over.
template <typename Char>
class BoundedLine {
 public:
  // A piece of the line, without its LF; false once more than
  // longest_passed_over_line units have been passed over.
  bool add(std::basic_string_view<Char> piece) {
    // One unit past the bound is kept: a CR before the line end, or the sign of a cut.
    const std::size_t room = longest_console_line + 1 - text_.size();
    text_.append(piece.substr(0, room));
    if (piece.size() > room) passed_over_ += piece.size() - room;
    return passed_over_ <= longest_passed_over_line;
  }
  // Whether the line went on past the bound.
  bool cut() const {
    return passed_over_ > 0 || (text_.size() > longest_console_line && !is_cr_end());
  }
  // The line without the CR of its line end.
  std::basic_string<Char> take() {
    if (cut()) {
      text_.resize(longest_console_line);
    } else if (is_cr_end()) {
      text_.pop_back();
    }
    return std::move(text_);
  }

 private:
  bool is_cr_end() const {
    return passed_over_ == 0 && !text_.empty() && text_.back() == Char('\r');
  }

  std::basic_string<Char> text_;
  std::size_t passed_over_ = 0;
};

// A line of standard input as bytes, without its line end (LF or CR LF).
struct InputLine {
  std::string bytes;
  bool cut = false;  // it went on past longest_console_line bytes, passed over
};

// The lines of standard input; nothing once the input has ended.
class StandardInputLines {
 public:
  std::optional<InputLine> next();

 private:
  bool ended_ = false;
};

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
