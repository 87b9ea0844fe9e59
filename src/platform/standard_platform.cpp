#include "platform/standard_platform.hpp"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "common/file_path.hpp"
#include "platform/file_identity.hpp"

namespace nuperika {

std::optional<std::string> read_standard_input_line() {
  std::string line;
  if (!std::getline(std::cin, line) && line.empty()) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

double SteadyClock::now_seconds() {
  const auto since_origin = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since_origin).count();
}

namespace {

class StreamFileWriter : public TextFileWriter {
 public:
  StreamFileWriter(std::ofstream out, const TextCodec& codec)
      : out_(std::move(out)), codec_(codec) {}

  bool write(std::string_view text) override {
    const std::string bytes = codec_.encode(text);
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out_.good();
  }
  bool flush() override {
    out_.flush();
    return out_.good();
  }
  bool close() override {
    out_.close();
    return !out_.fail();
  }

 private:
  std::ofstream out_;
  const TextCodec& codec_;
};

class StreamByteReader : public ByteReader {
 public:
  explicit StreamByteReader(std::ifstream in) : in_(std::move(in)) {}
  std::size_t read(char* buffer, std::size_t size) override {
    if (!in_) return 0;
    in_.read(buffer, static_cast<std::streamsize>(size));
    failed_ = in_.bad();
    return failed_ ? 0 : static_cast<std::size_t>(in_.gcount());
  }
  bool failed() const override { return failed_; }

 private:
  std::ifstream in_;
  bool failed_ = false;
};

// Standard input through the C library, which the platform has put in binary mode.
class StandardInputReader : public ByteReader {
 public:
  // A pipe has no position, so it cannot go back.
  StandardInputReader() : can_rewind_(std::fgetpos(stdin, &start_) == 0) {}
  std::size_t read(char* buffer, std::size_t size) override {
    return std::fread(buffer, 1, size, stdin);
  }
  bool failed() const override { return std::ferror(stdin) != 0; }
  bool rewind() override {
    if (!can_rewind_) return false;
    std::clearerr(stdin);
    return std::fsetpos(stdin, &start_) == 0;
  }

 private:
  std::fpos_t start_{};
  bool can_rewind_;
};

}  // namespace

std::unique_ptr<ByteReader> StandardFileSystem::open_bytes(const std::string& utf8_path) {
  const std::filesystem::path path = path_of(utf8_path);
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return nullptr;
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  return std::make_unique<StreamByteReader>(std::move(in));
}

bool StandardFileSystem::is_regular_file(const std::string& utf8_path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path_of(utf8_path), error);
}

bool StandardFileSystem::standard_input_is_regular_file() {
  struct stat status {};
  return fstat(fileno(stdin), &status) == 0 && S_ISREG(status.st_mode);
}

bool StandardFileSystem::is_standard_output(const std::string& utf8_path) {
  const std::optional<FileIdentity> output = regular_file_identity(StandardStream::output);
  return output && regular_file_identity(path_of(utf8_path)) == output;
}

bool StandardFileSystem::standard_input_is_standard_output() {
  const std::optional<FileIdentity> output = regular_file_identity(StandardStream::output);
  return output && regular_file_identity(StandardStream::input) == output;
}

std::unique_ptr<ByteReader> StandardFileSystem::open_standard_input() {
#ifdef _WIN32
  // Text mode would turn CR LF into LF and stop at the first Ctrl-Z.
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  return std::make_unique<StandardInputReader>();
}

TextFileContent StandardFileSystem::read_text_file(const std::string& utf8_path,
                                                   std::size_t max_bytes) {
  TextFileContent content;
  const std::filesystem::path path = path_of(utf8_path);
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return content;  // cannot_open
  std::ifstream in(path, std::ios::binary);
  if (!in) return content;

  // One byte past the limit tells a file that is too large without reading it all.
  std::string bytes(max_bytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return content;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > max_bytes) {
    content.status = TextFileContent::Status::too_large;
    return content;
  }
  std::optional<std::string> text = codec_.decode(bytes);
  if (!text) {
    content.status = TextFileContent::Status::undecodable;
    return content;
  }
  content.status = TextFileContent::Status::read;
  content.text = std::move(*text);
  return content;
}

std::unique_ptr<TextFileWriter> StandardFileSystem::create_text_file(const std::string& path) {
  std::ofstream out;
  try {
    out.open(path_of(path), std::ios::binary | std::ios::trunc);
  } catch (const std::exception&) {
    // A name the file system's encoding cannot take counts as a file that cannot be made.
    return nullptr;
  }
  if (!out) return nullptr;
  return std::make_unique<StreamFileWriter>(std::move(out), codec_);
}

}  // namespace nuperika
