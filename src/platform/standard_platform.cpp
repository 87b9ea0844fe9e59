#include "platform/standard_platform.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

#ifdef _WIN32
#include <io.h>

#include "platform/windows_platform.hpp"
#else
#include <unistd.h>
#endif

#include "common/file_path.hpp"
#include "platform/file_identity.hpp"

namespace nuperika {

std::optional<InputLine> StandardInputLines::next() {
  if (ended_) return std::nullopt;
  int c = std::getc(stdin);
  if (c == EOF) return std::nullopt;
  BoundedLine<char> line;
  for (; c != EOF && c != '\n'; c = std::getc(stdin)) {
    const char byte = static_cast<char>(c);
    if (!line.add({&byte, 1})) {
      ended_ = true;
      break;
    }
  }
  const bool cut = line.cut();
  return InputLine{line.take(), cut};
}

double SteadyClock::now_seconds() {
  const auto since_origin = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since_origin).count();
}

namespace {

// The calls on files that the two systems name apart, or that only one has.
#ifdef _WIN32
int open_new_file(const std::filesystem::path& path) {
  return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                _S_IREAD | _S_IWRITE);
}
long long write_some(int file, std::string_view bytes) {
  constexpr std::size_t most = std::size_t{1} << 30;
  return _write(file, bytes.data(), static_cast<unsigned>(std::min(bytes.size(), most)));
}
bool sync_file(int file) { return _commit(file) == 0; }
bool close_file(int file) { return _close(file) == 0; }
bool can_replace(const std::filesystem::path& place) { return windows_can_replace(place); }
bool move_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  return windows_move_over(from, to);
}
#else
int open_new_file(const std::filesystem::path& path) {
  // 0666 as for any new file, so that the umask gives the permissions it always has.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long long write_some(int file, std::string_view bytes) {
  return ::write(file, bytes.data(), bytes.size());
}
bool sync_file(int file) { return fsync(file) == 0; }
bool close_file(int file) { return ::close(file) == 0; }
bool can_replace(const std::filesystem::path& place) {
  struct stat status {};
  if (lstat(place.c_str(), &status) != 0) return errno == ENOENT;  // ENAMETOOLONG, EACCES, ...
  if (S_ISDIR(status.st_mode)) return false;
  // A file without a write bit is meant to stay, even for root, whom access() lets write it.
  if (S_ISREG(status.st_mode)) {
    return (status.st_mode & 0222) != 0 && access(place.c_str(), W_OK) == 0;
  }
  return true;  // a link, a FIFO, a device: the name is replaced, never opened
}
bool move_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}
#endif

bool write_all(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const long long written = write_some(file, bytes);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The time, and the system's random source where it has one: runs started
// together draw apart.
unsigned temporary_name_seed() {
  const auto time =
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  try {
    return std::random_device{}() ^ time;
  } catch (const std::exception&) {
    return time;
  }
}

// ".nuperika-" six drawn letters or digits ".tmp": short enough to fit where
// the report's own name may not, and plain about what it is. One case only,
// since Windows does not tell names apart by case.
std::string temporary_file_name() {
  constexpr std::string_view characters = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::minstd_rand draw(temporary_name_seed());
  std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
  std::string name = ".nuperika-";
  for (int i = 0; i < 6; ++i) name += characters[pick(draw)];
  return name + ".tmp";
}

// A text file written under a temporary name in the folder of its place,
// which it takes only once closed whole: whoever looks at the place finds the
// old file or the new one, never part of one.
class ReplacingFileWriter : public TextFileWriter {
 public:
  ReplacingFileWriter(int file, std::filesystem::path temporary, std::filesystem::path place,
                      const TextCodec& codec)
      : file_(file), temporary_(std::move(temporary)), place_(std::move(place)), codec_(codec) {}
  ReplacingFileWriter(const ReplacingFileWriter&) = delete;
  ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;
  ~ReplacingFileWriter() override {
    if (file_ < 0) return;
    close_file(file_);
    remove_temporary();
  }

  bool write(std::string_view text) override {
    ok_ = ok_ && file_ >= 0 && write_all(file_, codec_.encode(text));
    return ok_;
  }
  // Each write is with the system at once, which keeps it past the process.
  bool flush() override { return ok_; }
  bool close() override {
    if (file_ < 0) return false;
    // On the disk before it takes the name, so that not even a crash of the
    // machine leaves an empty report there.
    ok_ = sync_file(file_) && ok_;
    ok_ = close_file(std::exchange(file_, -1)) && ok_;
    // A folder or a read-only file may have come to the place meanwhile.
    ok_ = ok_ && can_replace(place_) && move_over(temporary_, place_);
    if (!ok_) remove_temporary();
    return ok_;
  }

 private:
  void remove_temporary() {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
  }

  int file_;
  std::filesystem::path temporary_;
  std::filesystem::path place_;
  const TextCodec& codec_;
  bool ok_ = true;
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

namespace {

bool path_is_stream(const std::string& utf8_path, StandardStream stream) {
  const std::optional<FileIdentity> identity = regular_file_identity(stream);
  return identity && regular_file_identity(path_of(utf8_path)) == identity;
}

bool standard_input_is_stream(StandardStream stream) {
  const std::optional<FileIdentity> identity = regular_file_identity(stream);
  return identity && regular_file_identity(StandardStream::input) == identity;
}

}  // namespace

bool StandardFileSystem::is_standard_output(const std::string& utf8_path) {
  return path_is_stream(utf8_path, StandardStream::output);
}

bool StandardFileSystem::standard_input_is_standard_output() {
  return standard_input_is_stream(StandardStream::output);
}

bool StandardFileSystem::is_standard_error(const std::string& utf8_path) {
  return path_is_stream(utf8_path, StandardStream::error);
}

bool StandardFileSystem::standard_input_is_standard_error() {
  return standard_input_is_stream(StandardStream::error);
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

std::unique_ptr<TextFileWriter> StandardFileSystem::create_text_file(const std::string& utf8_path) {
  std::filesystem::path place;
  try {
    place = path_of(utf8_path);
  } catch (const std::exception&) {
    // A name the file system's encoding cannot take counts as a file that cannot be made.
    return nullptr;
  }
  // What will refuse the file at its place refuses it now, before any work.
  if (!can_replace(place)) return nullptr;
  // Another run may be writing beside this one: a name already taken is drawn again.
  constexpr int attempts = 100;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    std::filesystem::path temporary = place.parent_path() / temporary_file_name();
    const int file = open_new_file(temporary);
    if (file >= 0) {
      return std::make_unique<ReplacingFileWriter>(file, std::move(temporary), std::move(place),
                                                   codec_);
    }
    if (errno != EEXIST) return nullptr;  // a folder that cannot be written
  }
  return nullptr;
}

bool StandardFileSystem::is_same_file(const std::string& path, const std::string& other) {
  try {
    const std::optional<FileIdentity> first = regular_file_identity(path_of(path));
    return first && first == regular_file_identity(path_of(other));
  } catch (const std::exception&) {
    return false;  // a name the file system's encoding cannot take leads to no file
  }
}

}  // namespace nuperika
