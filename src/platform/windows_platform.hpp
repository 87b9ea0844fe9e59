#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/platform.hpp"
#include "platform/standard_platform.hpp"
#include "platform/text_codec.hpp"

namespace nuperika {

// Text files in the ANSI code page (GetACP(): 932 on a Japanese Windows) with
// CR LF. A file that opens with the UTF-8 byte-order mark, or is valid UTF-8
// throughout, is read as UTF-8 (so an ASCII file reads the same either way).
// A character the code page cannot hold is written as '?'.
class AnsiCodePageCodec : public TextCodec {
 public:
  AnsiCodePageCodec();
  std::optional<std::string> decode(std::string_view bytes) const override;
  std::string encode(std::string_view utf8) const override;
  std::vector<std::string> local_white_space() const override { return white_space_; }

 private:
  std::vector<std::string> white_space_;  // worked out once, from the code page
};

// At a console, UTF-16 through WriteConsoleW and ReadConsoleW, so Japanese
// shows and arrives whole whatever the console's code page; redirected, bytes
// in the ANSI code page with CR LF, as a Japanese Windows program writes them.
class WindowsConsole : public Console {
 public:
  WindowsConsole();
  bool write(std::string_view text) override;
  bool write_bytes(std::string_view bytes) override;
  std::optional<std::string> read_line() override;
  bool input_is_terminal() const override { return input_is_console_; }

 private:
  void* output_;
  void* input_;
  bool output_is_console_;
  bool input_is_console_;
  AnsiCodePageCodec codec_;
  StandardInputLines lines_;    // redirected
  bool console_ended_ = false;  // a line at the console passed over without end
};

// Standard error, written as the console's output is.
class WindowsErrors : public MessageOutput {
 public:
  WindowsErrors();
  void write(std::string_view text) override;
  bool is_terminal() const override { return output_is_console_; }
  bool shares_terminal_with_output() const override;

 private:
  void* output_;
  bool output_is_console_;
  AnsiCodePageCodec codec_;
};

// The arguments after the program's name, from the UTF-16 that Windows hands
// over, so that a path of any characters arrives whole.
std::vector<std::string> utf8_arguments(int argc, wchar_t** argv);

class WindowsPause : public Pause {
 public:
  void wait_seconds(int seconds) override;
};

// What only the Windows API tells the file system (standard_platform.cpp) when
// it puts a finished file in place of another.
// Whether a file may take the path's place: nothing stands there, or a file
// that is neither a folder nor read-only; a name too long or refused is not.
bool windows_can_replace(const std::filesystem::path& place);
// Moves the file over the place in one step, replacing what stands there.
bool windows_move_over(const std::filesystem::path& from, const std::filesystem::path& to);

// The characters Windows refuses in a file name, besides / \ and controls.
inline constexpr std::string_view windows_reserved_file_name_characters = ":*?\"<>|";

}  // namespace nuperika
