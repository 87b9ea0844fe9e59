#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/grid.hpp"
#include "common/platform.hpp"
#include "report/rating.hpp"

namespace nuperika {

// "Solqbu_<name>.txt". The name stays as typed but for the characters that would
// take the file out of the working directory or that the file system refuses:
// / \, control characters and `reserved` each become '_'.
std::string result_file_name(std::string_view qname, std::string_view reserved);

// Phase 1, written before the search: title, version, problem name, puzzle.
std::string result_file_head(std::string_view qname, const Grid& puzzle);

// Phase 2, after the rating: answer and rating; the file ends with the
// coefficient's last digit.
std::string result_file_tail(const Grid& answer, const Rating& rating);

// The report of one run, open from before the search until the rating is in.
// The head is on disk before the search starts, so it survives a stop.
class ResultFile {
 public:
  // The file goes into `folder`, the working folder when it is empty.
  ResultFile(FileSystem& files, const std::string& folder, std::string_view qname,
             const Grid& puzzle);

  // The file's name, without its folder.
  const std::string& fname() const { return fname_; }
  // False once anything failed to reach the file.
  bool ok() const { return ok_; }

  // Writes the tail and closes the file; false if the file is not complete.
  bool finish(const Grid& answer, const Rating& rating);

 private:
  std::string fname_;
  std::unique_ptr<TextFileWriter> writer_;
  bool ok_ = false;
};

}  // namespace nuperika
