#pragma once

#include <filesystem>

namespace nuperika::testing {

// A folder of its own under the system's temporary folder, made unique by the
// system, so that suites running at once never share one; removed at the end.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace nuperika::testing
