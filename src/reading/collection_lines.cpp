#include "reading/collection_lines.hpp"

#include <cstring>
#include <string_view>

namespace nuperika {

namespace {

constexpr std::size_t read_size = std::size_t{64} * 1024;
constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

}  // namespace

bool is_collection_space(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

CollectionLineReader::CollectionLineReader(ByteReader& source)
    : source_(source), buffer_(read_size) {}

bool CollectionLineReader::fill() {
  if (ended_) return false;
  at_ = 0;
  end_ = source_.read(buffer_.data(), buffer_.size());
  if (end_ == 0) ended_ = true;
  return end_ > 0;
}

bool CollectionLineReader::next(CollectionLine& line) {
  if (!started_) {
    started_ = true;
    // The mark may arrive split over reads; it is only ever three bytes.
    std::string start;
    while (start.size() < utf8_bom.size() && (at_ < end_ || fill())) start += buffer_[at_++];
    if (start != utf8_bom) {
      // Not a mark: put the bytes back in front of what is left.
      buffer_.insert(buffer_.begin() + static_cast<std::ptrdiff_t>(at_), start.begin(),
                     start.end());
      end_ += start.size();
    }
  }
  if (at_ == end_ && !fill()) return false;

  line.number = ++number_;
  line.skipped = 0;
  line.head.clear();
  line.cut = false;
  bool in_leading_space = true;
  for (;;) {
    if (at_ == end_ && !fill()) break;
    const char c = buffer_[at_++];
    if (c == '\n') break;
    if (in_leading_space && is_collection_space(c)) {
      ++line.skipped;
      continue;
    }
    in_leading_space = false;
    if (line.head.size() < collection_line_head_bytes) {
      line.head += c;
      continue;
    }
    // Past the head nothing is kept: look for the line end a buffer at a time.
    line.cut = true;
    --at_;
    for (;;) {
      const void* found = std::memchr(buffer_.data() + at_, '\n', end_ - at_);
      if (found != nullptr) {
        at_ = static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data()) + 1;
        break;
      }
      at_ = end_;
      if (!fill()) break;
    }
    break;
  }
  if (!line.cut && !line.head.empty() && line.head.back() == '\r') line.head.pop_back();
  return true;
}

}  // namespace nuperika
