/*
 * Reads and writes whole text files through the standard library, with a codec between the
 * program's text and the bytes on disk. Reading yields a status along with the text; creating
 * hands back a writer that owns its stream and encodes each piece as it is written. The clock and
 * the line reader here stand apart from the files.
 */
#include "run/platform/standard_platform.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace nuperika {

std::optional<std::string> read_standard_input_line() {
  std::string line;
  // A last line without a line end still counts; only a failed read that brought nothing is the
  // end of input.
  if (!std::getline(std::cin, line) && line.empty()) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

double SteadyClock::now_seconds() {
  const auto since_origin = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since_origin).count();
}

namespace {

std::filesystem::path path_of(const std::string& utf8_name) {
  // A char8_t string makes the path read the name as UTF-8; plain char would mean the system's own
  // narrow encoding.
  return {std::u8string(utf8_name.begin(), utf8_name.end())};
}

class StreamFileWriter : public TextFileWriter {
 public:
  // The codec is held by reference and must outlive the writer.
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
    // Closing writes out what is still buffered, so a failure may show only here. An earlier error
    // also stays set in the stream and is reported again.
    return !out_.fail();
  }

 private:
  std::ofstream out_;
  const TextCodec& codec_;
};

}  // namespace

TextFileContent StandardFileSystem::read_text_file(const std::string& name, std::size_t max_bytes) {
  TextFileContent content;
  const std::filesystem::path path = path_of(name);
  std::error_code error;
  // On some systems a directory can be opened as a stream, so it is turned away first. With the
  // error argument, a missing file gives false instead of throwing and then fails to open below.
  if (std::filesystem::is_directory(path, error)) return content;  // cannot_open
  std::ifstream in(path, std::ios::binary);
  if (!in) return content;

  // One byte past the limit tells a file that is too large without reading it all.
  std::string bytes(max_bytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer sets the end and fail flags, which is normal here; only the bad
  // flag means a read error.
  if (in.bad()) return content;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  // With a limit of 10, a file of 10 bytes passes, while a longer one fills all 11 and is refused.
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

std::unique_ptr<TextFileWriter> StandardFileSystem::create_text_file(const std::string& name) {
  std::ofstream out;
  try {
    // An existing file of this name is emptied at this point, before anything is written.
    out.open(path_of(name), std::ios::binary | std::ios::trunc);
  } catch (const std::exception&) {
    // A name the file system's encoding cannot take counts as a file that cannot be made.
    return nullptr;
  }
  if (!out) return nullptr;
  return std::make_unique<StreamFileWriter>(std::move(out), codec_);
}

}  // namespace nuperika
