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

// The head, on disk before the search: title, version, problem name, puzzle,
// and the notice of fields read as empty when there is one (its text alone).
std::string result_file_head(std::string_view qname, const Grid& puzzle,
                             std::string_view notice = {});

// The tail of a solved puzzle: answer and rating, and the note of a second
// answer; the file ends with the coefficient's last digit or that note.
std::string result_file_tail(const Grid& answer, const Rating& rating,
                             bool several_answers = false);

// The tail of a stop: why, and what to make of it, as the console said them.
std::string result_file_stop(std::string_view reason, std::string_view verdict);

// The report of one run, open from before the search until the rating is in.
// The head is on disk before the search starts, so it survives a stop.
class ResultFile {
 public:
  // The file goes into `folder`, the working folder when it is empty.
  ResultFile(FileSystem& files, const std::string& folder, std::string_view qname,
             const Grid& puzzle, std::string_view notice = {});

  // The file's name, without its folder.
  const std::string& fname() const { return fname_; }
  // False once anything failed to reach the file.
  bool ok() const { return ok_; }

  // Writes the tail and closes the file; false if the file is not complete.
  bool finish(const Grid& answer, const Rating& rating, bool several_answers);
  bool stop(std::string_view reason, std::string_view verdict);

 private:
  bool close_with(const std::string& tail);

  std::string fname_;
  std::unique_ptr<TextFileWriter> writer_;
  bool ok_ = false;
};

}  // namespace nuperika
