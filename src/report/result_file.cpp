/*
 * Builds the report of one run and writes it in two parts, the head on construction and a tail at
 * the end. The free functions only make text; ResultFile owns the writer and hands that text to
 * it. After the constructor, either finish or stop is called once: both go through close_with,
 * which closes and drops the writer, so a further call returns false.
 */
#include "report/result_file.hpp"

#include "common/file_path.hpp"
#include "common/title.hpp"
#include "rating/rating_text.hpp"
#include "report/stop_text.hpp"

namespace nuperika {

namespace {

std::string rows_text(const Grid& grid) {
  std::string text;
  for (const Row& row : grid) {
    text += row_text(row) + "\n";
  }
  return text;
}

// The answer's heading and rows, an empty line before them.
std::string answer_rows(const Grid& answer) {
  return "\n\u3000\u3000\u3000\u3000■\u3000解答\u3000■\n" + rows_text(answer);
}

bool is_c0_control(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// "☆text☆": a line of the report that the console showed as a notice.
// Appended piece by piece: GCC 12 warns falsely on a literal + a string.
std::string starred(std::string_view text) {
  std::string line = "☆";
  line += text;
  line += "☆";
  return line;
}

}  // namespace

// Works byte by byte, so multi-byte characters pass through unchanged unless one of their bytes
// matches a test: "a/b" gives "Solqbu_a_b.txt".
std::string result_file_name(std::string_view qname, std::string_view reserved) {
  std::string safe;
  for (std::size_t i = 0; i < qname.size(); ++i) {
    const auto byte = static_cast<unsigned char>(qname[i]);
    // C1 controls U+0080..U+009F are C2 80..C2 9F in UTF-8.
    const bool c1_control = byte == 0xC2 && i + 1 < qname.size() &&
                            static_cast<unsigned char>(qname[i + 1]) >= 0x80 &&
                            static_cast<unsigned char>(qname[i + 1]) <= 0x9F;
    if (c1_control) {
      safe += '_';
      // Skips the second byte of the pair, so that one control character becomes one '_' and no
      // stray continuation byte is left in the name.
      ++i;
    } else if (is_c0_control(byte) || qname[i] == '/' || qname[i] == '\\' ||
               reserved.find(qname[i]) != std::string_view::npos) {
      safe += '_';
    } else {
      safe += qname[i];
    }
  }
  return "Solqbu_" + safe + ".txt";
}

std::string result_file_head(std::string_view qname, const Grid& puzzle,
                             const std::vector<std::string>& notices) {
  std::string text = "\n ";
  text += edition_title("）");
  text += "\n                \u3000\u3000\u3000";
  text += version_words();
  text += "\n     問題名：";
  text += qname;
  text += "\n\n\u3000\u3000\u3000\u3000■\u3000問題\u3000■ \n";
  text += rows_text(puzzle);
  // The empty line belongs to the notes and is left out with them.
  if (!notices.empty()) text += '\n';
  for (const std::string& notice : notices) {
    text += starred(notice);
    text += '\n';
  }
  return text;
}

std::string result_file_tail(const Grid& answer, const Rating& rating, bool several_answers) {
  std::string text = answer_rows(answer) + rating_file_lines(rating);
  if (several_answers) {
    text += '\n';
    text += starred(several_answers_text);
  }
  return text;
}

std::string result_file_stop(std::string_view reason, std::string_view verdict,
                             const Grid* answer) {
  std::string text(1, '\n');
  text += starred(reason);
  text += '\n';
  if (answer) {
    // Where the rating would stand, an empty line before it.
    text += answer_rows(*answer);
    text += '\n';
  }
  text += starred(verdict);
  return text;
}

ResultFile::ResultFile(FileSystem& files, const std::string& puzzle_path, std::string_view qname,
                       const Grid& puzzle, const std::vector<std::string>& notices)
    : fname_(result_file_name(qname, files.reserved_file_name_characters())) {
  const std::string path = path_in(folder_of(puzzle_path), fname_);
  // Has to come before create_text_file, since the report would otherwise replace the puzzle.
  // Returning here leaves the writer null and ok_ false, so finish and stop write nothing and
  // return false.
  is_puzzle_file_ = files.is_same_file(path, puzzle_path);
  if (is_puzzle_file_) return;
  writer_ = files.create_text_file(path);
  // Stops at the first step that fails, a null writer included. The flush sends the head out now
  // instead of leaving it buffered during the search.
  ok_ = writer_ && writer_->write(result_file_head(qname, puzzle, notices)) && writer_->flush();
}

bool ResultFile::finish(const Grid& answer, const Rating& rating, bool several_answers) {
  return close_with(result_file_tail(answer, rating, several_answers));
}

bool ResultFile::stop(std::string_view reason, std::string_view verdict, const Grid* answer) {
  return close_with(result_file_stop(reason, verdict, answer));
}

bool ResultFile::close_with(const std::string& tail) {
  if (!writer_) return false;
  // The calls stand left of && so that the write and the close both run even after an earlier
  // failure, while ok_, once false, stays false.
  ok_ = writer_->write(tail) && ok_;
  ok_ = writer_->close() && ok_;
  writer_.reset();
  return ok_;
}

}  // namespace nuperika
