#include "reading/collection_lines.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "common/unicode_text.hpp"

namespace nuperika {

namespace {

constexpr std::size_t read_size = std::size_t{64} * 1024;
constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

bool is_line_end(char c) { return c == '\n' || c == '\r'; }

// The bytes of the UTF-8 White_Space character that `bytes` start with; 0 when
// they start with none.
std::size_t utf8_white_space_length(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  if (lead < 0x80) return is_white_space(lead) ? 1 : 0;
  const std::size_t length = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 0 || length > bytes.size()) return 0;
  const Utf8DecodeResult decoded = decode_utf8(bytes.substr(0, length));
  return !decoded.error_offset && decoded.text.size() == 1 && is_white_space(decoded.text[0])
             ? length
             : 0;
}

}  // namespace

CollectionLineReader::CollectionLineReader(ByteReader& source,
                                           std::vector<std::string> local_white_space)
    : source_(source), local_white_space_(std::move(local_white_space)), buffer_(read_size) {
  for (const std::string& form : local_white_space_) {
    longest_white_space_ = std::max(longest_white_space_, form.size());
  }
}

// Whether `count` bytes stand ready at the reading place, reading on while
// fewer do; the bytes not yet taken move to the buffer's front first, so that
// a character or a CR LF that two reads split comes together.
bool CollectionLineReader::has_bytes(std::size_t count) {
  while (end_ - at_ < count) {
    if (ended_) return false;
    std::memmove(buffer_.data(), buffer_.data() + at_, end_ - at_);
    end_ -= at_;
    at_ = 0;
    const std::size_t read = source_.read(buffer_.data() + end_, buffer_.size() - end_);
    if (read == 0) ended_ = true;
    end_ += read;
  }
  return true;
}

// The bytes of the white space character at the reading place; 0 when none
// stands there. CR and LF end the line instead.
std::size_t CollectionLineReader::white_space_length() {
  has_bytes(longest_white_space_);
  const std::string_view bytes(buffer_.data() + at_, end_ - at_);
  if (bytes.empty() || is_line_end(bytes.front())) return 0;
  if (const std::size_t length = utf8_white_space_length(bytes)) return length;
  for (const std::string& form : local_white_space_) {
    if (bytes.starts_with(form)) return form.size();
  }
  return 0;
}

// At a CR or LF: past it, and past the LF of a CR LF too.
void CollectionLineReader::take_line_end() {
  const char end = buffer_[at_++];
  if (end == '\r' && has_bytes(1) && buffer_[at_] == '\n') ++at_;
}

// Past the head nothing is kept: the line end is looked for a buffer at a
// time. Whether there was anything before it.
bool CollectionLineReader::pass_over_rest_of_line() {
  bool passed = false;
  while (has_bytes(1)) {
    const char* from = buffer_.data() + at_;
    const char* to = buffer_.data() + end_;
    const char* stop = std::find_if(from, to, is_line_end);
    passed = passed || stop != from;
    at_ += static_cast<std::size_t>(stop - from);
    if (stop != to) {
      take_line_end();
      break;
    }
  }
  return passed;
}

bool CollectionLineReader::next(CollectionLine& line) {
  if (!started_) {
    started_ = true;
    // The mark may arrive split over reads; it is only ever three bytes.
    has_bytes(utf8_bom.size());
    if (std::string_view(buffer_.data() + at_, end_ - at_).starts_with(utf8_bom)) {
      at_ += utf8_bom.size();
    }
  }
  if (!has_bytes(1)) return false;

  line.number = ++number_;
  line.skipped = 0;
  line.head.clear();
  line.cut = false;
  while (const std::size_t length = white_space_length()) {
    at_ += length;
    ++line.skipped;
  }
  while (has_bytes(1)) {
    const char* from = buffer_.data() + at_;
    const std::size_t room = collection_line_head_bytes - line.head.size();
    const char* to = from + std::min(room, end_ - at_);
    const char* stop = std::find_if(from, to, is_line_end);
    line.head.append(from, stop);
    at_ += static_cast<std::size_t>(stop - from);
    if (stop != to) {
      take_line_end();
      break;
    }
    if (line.head.size() == collection_line_head_bytes) {
      line.cut = pass_over_rest_of_line();
      break;
    }
  }
  return true;
}

}  // namespace nuperika
