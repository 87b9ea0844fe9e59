#pragma once

// In-memory stand-ins for the console, clock, pause and files, so that whole
// runs are driven inside the test process.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/platform.hpp"

namespace nuperika::testing {

class FakeConsole : public Console {
 public:
  explicit FakeConsole(std::vector<std::string> typed = {}) : typed_(typed.begin(), typed.end()) {}

  bool write(std::string_view text) override {
    if (full) return false;
    shown += text;
    if (screen) *screen += text;
    return true;
  }
  std::optional<std::string> read_line() override {
    ++reads;
    if (typed_.empty()) return std::nullopt;
    std::string line = typed_.front();
    typed_.pop_front();
    return line;
  }
  bool input_is_terminal() const override { return terminal; }

  std::string shown;
  int reads = 0;
  bool terminal = false;          // a person types the input
  bool full = false;              // every write fails, as on a full disk
  std::string* screen = nullptr;  // see FakeErrors::screen

 private:
  std::deque<std::string> typed_;
};

class FakeErrors : public MessageOutput {
 public:
  void write(std::string_view text) override {
    shown += text;
    if (screen) *screen += text;
  }
  bool is_terminal() const override { return terminal; }
  bool shares_terminal_with_output() const override { return screen != nullptr; }
  std::string shown;
  bool terminal = false;
  // Set with the console's: both streams show on one terminal, in the order written.
  std::string* screen = nullptr;
};

// Each reading advances by `step` seconds, so elapsed times are known exactly.
class FakeClock : public Clock {
 public:
  explicit FakeClock(double step = 0.25) : step_(step) {}
  double now_seconds() override {
    now_ += step_;
    return now_;
  }

 private:
  double step_;
  double now_ = 100.0;
};

class FakePause : public Pause {
 public:
  void wait_seconds(int seconds) override { waits.push_back(seconds); }
  std::vector<int> waits;
};

class FakeFileSystem : public FileSystem {
 public:
  std::map<std::string, std::string> files;  // name -> content
  // Files being written, by name: each takes its place in `files` when closed.
  std::map<std::string, std::string> unfinished;
  std::set<std::string> too_large;      // names read as past any limit, whatever they hold
  std::set<std::string> undecodable;    // names read as not in the platform's encoding
  std::set<std::string> unwritable;     // names whose creation fails
  std::set<std::string> fail_on_close;  // names that are not put in place at close
  std::set<std::string> fail_midway;    // names whose reading fails after their content
  std::set<std::string> not_regular;    // names that stand for pipes or devices
  std::string standard_output_file;     // the name standard output goes to, if a file
  std::string standard_error_file;      // the name standard error goes to, if a file
  std::string standard_input;
  bool standard_input_regular = false;
  bool standard_input_is_output = false;  // as with `< f >> f`
  bool standard_input_is_errors = false;  // as with `< f 2>> f`
  // Runs on the rater's worker as it decodes a line past ASCII: a test may hold it there.
  std::function<void()> while_decoding;
  std::string reserved;

  TextFileContent read_text_file(const std::string& name, std::size_t max_bytes) override;
  std::unique_ptr<TextFileWriter> create_text_file(const std::string& name) override;
  // No links here: one file has one name.
  bool is_same_file(const std::string& name, const std::string& other) override {
    return name == other && files.count(name) != 0;
  }
  std::unique_ptr<ByteReader> open_bytes(const std::string& name) override;
  std::unique_ptr<ByteReader> open_standard_input() override;
  std::string_view reserved_file_name_characters() const override { return reserved; }
  std::optional<std::string> text_of_line(std::string_view bytes) const override {
    if (while_decoding) while_decoding();
    return std::string(bytes);
  }
  bool is_regular_file(const std::string& name) override {
    return files.count(name) != 0 && not_regular.count(name) == 0;
  }
  bool standard_input_is_regular_file() override { return standard_input_regular; }
  bool is_standard_output(const std::string& name) override {
    return !standard_output_file.empty() && name == standard_output_file && is_regular_file(name);
  }
  bool standard_input_is_standard_output() override { return standard_input_is_output; }
  bool is_standard_error(const std::string& name) override {
    return !standard_error_file.empty() && name == standard_error_file && is_regular_file(name);
  }
  bool standard_input_is_standard_error() override { return standard_input_is_errors; }
};

struct FakePlatform {
  FakeConsole console;
  FakeErrors errors;
  FakeClock clock;
  FakePause pause;
  FakeFileSystem files;
  unsigned processors = 1;
  Platform platform() { return {console, errors, clock, pause, files, processors}; }
  // Standard output and standard error on one terminal, shown in `screen` in
  // the order written.
  void share_one_terminal(std::string& screen) {
    errors.terminal = true;
    errors.screen = &screen;
    console.screen = &screen;
  }
};

}  // namespace nuperika::testing
