#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/grid.hpp"
#include "common/platform.hpp"
#include "rating/rating.hpp"

namespace nuperika {

// "Solqbu_<name>.txt". The name stays as typed but for the characters that would
// take the file out of the working directory or that the file system refuses:
// / \, control characters and `reserved` each become '_'.
std::string result_file_name(std::string_view qname, std::string_view reserved);

// The head, on disk before the search: title, version, problem name, puzzle,
// and the notes of the puzzle read, if any (their texts alone).
std::string result_file_head(std::string_view qname, const Grid& puzzle,
                             const std::vector<std::string>& notices = {});

// The tail of a solved puzzle: answer and rating, and the note of a second
// answer; the file ends with the coefficient's last digit or that note.
std::string result_file_tail(const Grid& answer, const Rating& rating,
                             bool several_answers = false);

// The tail of a stop: why, and what to make of it, as the console said them;
// between the two the answer, when the puzzle's one answer is known all the
// same (past the search's limit).
std::string result_file_stop(std::string_view reason, std::string_view verdict,
                             const Grid* answer = nullptr);

// The report of one run, begun before the search and complete once the rating
// is in. The head is written before the search starts, into a file that takes
// the report's name only when the tail is in: an earlier report stays until
// then, and a run killed meanwhile leaves the earlier report or the new one.
class ResultFile {
 public:
  // The file goes beside the puzzle file, and never in its place: a name that
  // leads to the puzzle file itself makes no file at all.
  ResultFile(FileSystem& files, const std::string& puzzle_path, std::string_view qname,
             const Grid& puzzle, const std::vector<std::string>& notices = {});

  // The file's name, without its folder.
  const std::string& fname() const { return fname_; }
  // The name leads to the puzzle file, which the report would replace.
  bool is_puzzle_file() const { return is_puzzle_file_; }
  // False once anything failed to reach the file.
  bool ok() const { return ok_; }

  // Writes the tail and puts the file in its place; false if it is not there whole.
  bool finish(const Grid& answer, const Rating& rating, bool several_answers);
  bool stop(std::string_view reason, std::string_view verdict, const Grid* answer = nullptr);

 private:
  bool close_with(const std::string& tail);

  std::string fname_;
  bool is_puzzle_file_ = false;
  std::unique_ptr<TextFileWriter> writer_;
  bool ok_ = false;
};

}  // namespace nuperika
