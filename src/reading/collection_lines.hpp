#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/platform.hpp"

namespace nuperika {

// What a puzzle line needs of a line of a collection: 81 cells of up to four
// bytes each (full-width digits take three), the character after them, and
// room for some leading white space of the wide kinds. The rest of a longer
// line is passed over unread, so that a line of any length costs no memory.
inline constexpr std::size_t collection_line_head_bytes = 512;

// One line of a collection, without its line end (LF, or CR LF).
struct CollectionLine {
  std::size_t number = 0;   // 1-based
  std::size_t skipped = 0;  // bytes of leading white space before `head`
  std::string head;         // the line's first bytes after the leading white space
  bool cut = false;         // the line goes on past `head`
};

// ' ', TAB, VT, FF and CR: white space in a collection line.
bool is_collection_space(char c);

// Splits a collection into lines as it reads it. A UTF-8 byte-order mark at
// the very start is skipped, as editors on Windows may write one.
class CollectionLineReader {
 public:
  explicit CollectionLineReader(ByteReader& source);

  // The next line into `line`; false at the end of the input.
  bool next(CollectionLine& line);
  // Whether the input ended on a read error.
  bool failed() const { return source_.failed(); }

 private:
  bool fill();

  ByteReader& source_;
  std::vector<char> buffer_;
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  std::size_t number_ = 0;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace nuperika
