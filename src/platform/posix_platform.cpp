/*
 * Carries out the console, error output, pause and file identity interfaces with POSIX calls and
 * the C++ standard library. Output is flushed on each write, input lines come from the bounded
 * reader in lines_, and both regular_file_identity overloads end in one helper, so that a path and
 * a standard stream can be compared.
 */
#include "platform/posix_platform.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <thread>
#include <utility>

#include "common/unicode_text.hpp"
#include "platform/file_identity.hpp"
#include "platform/standard_platform.hpp"

namespace nuperika {

bool StreamConsole::write(std::string_view text) {
  // A reader that has gone raises SIGPIPE, which ends the program quietly.
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Without the flush, good() could tell only that the text was buffered, not that the system took
  // it.
  std::cout.flush();
  return std::cout.good();
}

std::optional<std::string> StreamConsole::read_line() {
  std::optional<InputLine> line = lines_.next();
  if (!line) return std::nullopt;
  // The bound counts bytes, so a cut may fall inside a multi-byte UTF-8 character, whose first
  // bytes must then go too.
  if (line->cut) line->bytes.resize(without_cut_character(line->bytes).size());
  return std::move(line->bytes);
}

bool StreamConsole::input_is_terminal() const { return isatty(STDIN_FILENO) != 0; }

void StreamErrors::write(std::string_view text) {
  std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
  std::cerr.flush();
}

bool StreamErrors::is_terminal() const { return isatty(STDERR_FILENO) != 0; }

bool StreamErrors::shares_terminal_with_output() const {
  if (isatty(STDOUT_FILENO) == 0 || isatty(STDERR_FILENO) == 0) return false;
  struct stat output {};
  struct stat errors {};
  // st_rdev is the number of the terminal device itself; st_dev would tell only which file system
  // holds its node.
  return fstat(STDOUT_FILENO, &output) == 0 && fstat(STDERR_FILENO, &errors) == 0 &&
         output.st_rdev == errors.st_rdev;
}

namespace {

std::optional<FileIdentity> identity_of(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      {static_cast<std::uint64_t>(status.st_ino), 0}};
}

}  // namespace

std::optional<FileIdentity> regular_file_identity(const std::filesystem::path& path) {
  struct stat status {};
  // stat follows symbolic links, so a link and its target give the same identity.
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return identity_of(status);
}

std::optional<FileIdentity> regular_file_identity(StandardStream stream) {
  struct stat status {};
  const int descriptor = stream == StandardStream::input    ? STDIN_FILENO
                         : stream == StandardStream::output ? STDOUT_FILENO
                                                            : STDERR_FILENO;
  if (fstat(descriptor, &status) != 0) return std::nullopt;
  return identity_of(status);
}

void SleepPause::wait_seconds(int seconds) {
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

}  // namespace nuperika
