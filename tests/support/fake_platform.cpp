#include "fake_platform.hpp"

namespace nuperika::testing {

namespace {

class FakeWriter : public TextFileWriter {
 public:
  FakeWriter(std::string& target, bool fail_on_close)
      : target_(target), fail_on_close_(fail_on_close) {}
  bool write(std::string_view text) override {
    target_ += text;
    return true;
  }
  bool flush() override { return true; }
  bool close() override { return !fail_on_close_; }

 private:
  std::string& target_;
  bool fail_on_close_;
};

}  // namespace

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
  content.status = TextFileContent::Status::read;
  content.text = found->second;
  return content;
}

std::unique_ptr<TextFileWriter> FakeFileSystem::create_text_file(const std::string& name) {
  if (unwritable.count(name) != 0) return nullptr;
  std::string& target = files[name];
  target.clear();
  return std::make_unique<FakeWriter>(target, fail_on_close.count(name) != 0);
}

}  // namespace nuperika::testing
