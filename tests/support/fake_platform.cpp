#include "fake_platform.hpp"

#include <algorithm>

namespace nuperika::testing {

namespace {

// Writes into the file system's unfinished files, and puts the text in place
// of the named file at close, as the real one renames its temporary file.
class FakeWriter : public TextFileWriter {
 public:
  FakeWriter(FakeFileSystem& files, std::string name) : files_(files), name_(std::move(name)) {
    files_.unfinished[name_].clear();
  }
  FakeWriter(const FakeWriter&) = delete;
  FakeWriter& operator=(const FakeWriter&) = delete;
  ~FakeWriter() override { files_.unfinished.erase(name_); }
  bool write(std::string_view text) override {
    files_.unfinished[name_] += text;
    return true;
  }
  bool flush() override { return true; }
  bool close() override {
    auto text = files_.unfinished.extract(name_);
    if (text.empty() || files_.fail_on_close.count(name_) != 0) return false;
    files_.files[name_] = std::move(text.mapped());
    return true;
  }

 private:
  FakeFileSystem& files_;
  std::string name_;
};

// Hands out its bytes a few at a time, so that readers meet pieces that end
// anywhere, mid-line and mid-character.
class FakeByteReader : public ByteReader {
 public:
  FakeByteReader(std::string bytes, bool fail_at_end)
      : bytes_(std::move(bytes)), fail_at_end_(fail_at_end) {}
  std::size_t read(char* buffer, std::size_t size) override {
    constexpr std::size_t piece = 7;
    const std::size_t count = std::min({size, piece, bytes_.size() - at_});
    bytes_.copy(buffer, count, at_);
    at_ += count;
    return count;
  }
  bool failed() const override { return fail_at_end_ && at_ == bytes_.size(); }
  bool rewind() override {
    at_ = 0;
    return true;
  }

 private:
  std::string bytes_;
  bool fail_at_end_;
  std::size_t at_ = 0;
};

}  // namespace

std::unique_ptr<ByteReader> FakeFileSystem::open_bytes(const std::string& name) {
  const auto found = files.find(name);
  if (found == files.end()) return nullptr;
  return std::make_unique<FakeByteReader>(found->second, fail_midway.count(name) != 0);
}

std::unique_ptr<ByteReader> FakeFileSystem::open_standard_input() {
  return std::make_unique<FakeByteReader>(standard_input, false);
}

// The size limit is the real file system's, tested there; here a file is too
// large only when a test says so.
TextFileContent FakeFileSystem::read_text_file(const std::string& name, std::size_t /*max_bytes*/) {
  TextFileContent content;
  const auto found = files.find(name);
  if (found == files.end()) return content;
  if (too_large.count(name) != 0) {
    content.status = TextFileContent::Status::too_large;
    return content;
  }
  if (undecodable.count(name) != 0) {
    content.status = TextFileContent::Status::undecodable;
    return content;
  }
  content.status = TextFileContent::Status::read;
  content.text = found->second;
  return content;
}

std::unique_ptr<TextFileWriter> FakeFileSystem::create_text_file(const std::string& name) {
  if (unwritable.count(name) != 0) return nullptr;
  return std::make_unique<FakeWriter>(*this, name);
}

}  // namespace nuperika::testing
