#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuperika {

// The seams between the run and the machine. All text crossing them is UTF-8
// with "\n" line ends; each implementation converts to what its platform uses.

// The most of a line that a console keeps, in bytes as they come (UTF-16
// units at a Windows console). The name is such a line, and this is above the
// longest name any file system takes (255 bytes on Linux, 255 UTF-16 units on
// NTFS), so that a name cut here is refused as too long, as the whole line
// would be; it is also as much as a terminal on Linux takes in a line.
inline constexpr std::size_t longest_console_line = 4096;

class Console {
 public:
  virtual ~Console() = default;
  // Shows text as it stands; a prompt is shown before waiting, so this flushes.
  // False when the text could not be written (a full disk). A reader that has
  // gone (a pipe closed by `head`) ends the program quietly, as programs in a
  // pipe end.
  virtual bool write(std::string_view text) = 0;
  // Output that is no console text (a document in UTF-8 with "\n" line ends):
  // the same bytes on every platform where it goes to a file or a pipe.
  virtual bool write_bytes(std::string_view bytes) { return write(bytes); }
  // One typed line without its line end, cut after longest_console_line, before
  // a character the cut would split: the rest of a longer line is passed over
  // unkept. Nothing once the input has ended.
  virtual std::optional<std::string> read_line() = 0;
  // Whether a person types the input, at a terminal or console, rather than
  // a pipe or a file handing it over.
  virtual bool input_is_terminal() const { return false; }
};

// Standard error: messages, progress and summaries for the eyes, never results.
class MessageOutput {
 public:
  virtual ~MessageOutput() = default;
  virtual void write(std::string_view text) = 0;
  // A person watches it, so a progress line may be drawn there.
  virtual bool is_terminal() const = 0;
  // Standard output shows on the same terminal, so that output and the
  // progress line must take turns on one line.
  virtual bool shares_terminal_with_output() const { return false; }
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds, with fractions, from an arbitrary origin.
  virtual double now_seconds() = 0;
};

class Pause {
 public:
  virtual ~Pause() = default;
  virtual void wait_seconds(int seconds) = 0;
};

class TextFileWriter {
 public:
  virtual ~TextFileWriter() = default;
  // Each returns false once anything failed to reach the file.
  virtual bool write(std::string_view text) = 0;
  // Pushes what was written so far to the disk, so that it survives the process.
  virtual bool flush() = 0;
  // Ends the file and puts it in its place; false if it is not there whole.
  virtual bool close() = 0;
};

struct TextFileContent {
  enum class Status {
    read,         // text holds the whole file, as UTF-8
    cannot_open,  // absent, refused, a folder, ...
    too_large,    // longer than the limit asked for; nothing more was read
    undecodable,  // not in the platform's text encoding (text is empty)
  };
  Status status = Status::cannot_open;
  std::string text;
};

// A file's bytes as they stand, read in pieces, so that no file is held whole.
class ByteReader {
 public:
  virtual ~ByteReader() = default;
  // Up to `size` bytes into `buffer`; 0 at the end of the input or after a failure.
  virtual std::size_t read(char* buffer, std::size_t size) = 0;
  // Whether reading stopped on an error rather than at the end.
  virtual bool failed() const = 0;
  // Goes back to where reading began, for a second reading; false when the
  // source cannot (a pipe), and then nothing has moved.
  virtual bool rewind() { return false; }
};

// Paths are UTF-8, absolute or relative to the working folder.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Reads a whole text file, refusing one longer than max_bytes.
  virtual TextFileContent read_text_file(const std::string& path, std::size_t max_bytes) = 0;
  // Starts a text file that takes the path's place whole when it is closed:
  // until then its text is in a temporary file beside it, and whatever stands
  // at the path stays as it is. A writer dropped unclosed removes its temporary
  // file. At the path a link is replaced, its target untouched, and a FIFO or
  // a device too, never opened. Nothing if the file cannot be made there: a
  // folder or a read-only file at the path, a name the file system refuses, a
  // folder that cannot be written.
  virtual std::unique_ptr<TextFileWriter> create_text_file(const std::string& path) = 0;
  // Whether both paths lead to one existing plain file, links followed: by device
  // and inode (volume serial and file ID on Windows), whatever their spelling.
  virtual bool is_same_file(const std::string& path, const std::string& other) = 0;
  // Opens a file for reading its bytes; nothing if it cannot (absent, a folder, refused).
  virtual std::unique_ptr<ByteReader> open_bytes(const std::string& path) = 0;
  // The bytes of standard input, untranslated.
  virtual std::unique_ptr<ByteReader> open_standard_input() = 0;
  // Whether the path, or standard input, is a plain file, which can be read
  // twice; a pipe, a FIFO or a device is read once.
  virtual bool is_regular_file(const std::string& path) = 0;
  virtual bool standard_input_is_regular_file() = 0;
  // Whether the path, or standard input, is a plain file that is standard
  // output itself (`>> file`): reading it would read back what is written.
  // Pipes, devices and the like never are.
  virtual bool is_standard_output(const std::string& path) = 0;
  virtual bool standard_input_is_standard_output() = 0;
  // The same of standard error (`2>> file`), which would read back the messages.
  virtual bool is_standard_error(const std::string& path) = 0;
  virtual bool standard_input_is_standard_error() = 0;
  // A line's bytes as UTF-8, read as the platform reads a text file (on
  // Windows, the ANSI code page when they are not UTF-8); nothing when they
  // are neither. Safe to call from any thread.
  virtual std::optional<std::string> text_of_line(std::string_view bytes) const = 0;
  // The bytes of the White_Space characters in that encoding where they are
  // not their UTF-8 (on Windows, the ANSI code page's: 81 40, the ideographic
  // space, in code page 932), so that a line's leading white space is known
  // before the line is decoded. None where text files are UTF-8.
  virtual std::vector<std::string> local_white_space() const { return {}; }
  // Characters that may not stand in a file name here, besides / \ and controls.
  virtual std::string_view reserved_file_name_characters() const = 0;
};

// The shell a command shown to the user is written for: a POSIX shell, or the
// Windows command prompt (cmd.exe), which quotes and escapes otherwise.
enum class CommandShell : std::uint8_t { posix, cmd };

struct Platform {
  Console& console;
  MessageOutput& errors;
  Clock& clock;
  Pause& pause;
  FileSystem& files;
  // How many threads the machine runs at once: the default number of workers.
  unsigned processors = 1;
  CommandShell shell = CommandShell::posix;
};

}  // namespace nuperika
