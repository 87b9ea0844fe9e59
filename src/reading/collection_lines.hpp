#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/platform.hpp"

namespace nuperika {

// What a puzzle line needs of a line of a collection: 81 cells of up to four
// bytes each (full-width digits take three) and the character after them, with
// room to spare. The leading white space before them is passed over, however
// long, and so is the rest of a longer line, so that a line of any length
// costs no memory.
inline constexpr std::size_t collection_line_head_bytes = 512;

// One line of a collection, without its line end: LF, CR LF, or a CR that no
// LF follows.
struct CollectionLine {
  std::size_t number = 0;   // 1-based
  std::size_t skipped = 0;  // characters of leading white space before `head`
  std::string head;         // the line's first bytes after the leading white space
  bool cut = false;         // the line goes on past `head`
};

// Splits a collection into lines as it reads it. A UTF-8 byte-order mark at
// the very start is skipped, as editors on Windows may write one. Leading white
// space is any White_Space character in UTF-8, or one of the platform's own
// forms of them (FileSystem::local_white_space), as a line may be in either.
class CollectionLineReader {
 public:
  explicit CollectionLineReader(ByteReader& source,
                                std::vector<std::string> local_white_space = {});

  // The next line into `line`; false at the end of the input.
  bool next(CollectionLine& line);
  // Whether the input ended on a read error.
  bool failed() const { return source_.failed(); }

 private:
  bool has_bytes(std::size_t count);
  std::size_t white_space_length();
  void take_line_end();
  bool pass_over_rest_of_line();

  ByteReader& source_;
  std::vector<std::string> local_white_space_;
  std::size_t longest_white_space_ = 4;  // UTF-8's longest character
  std::vector<char> buffer_;
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  std::size_t number_ = 0;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace nuperika
