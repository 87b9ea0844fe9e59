#include "common/unicode_text.hpp"

#include <algorithm>

#include "common/unicode_tables.hpp"

namespace nuperika {

bool is_white_space(char32_t code_point) {
  return std::binary_search(white_space_code_points.begin(), white_space_code_points.end(),
                            code_point);
}

std::optional<int> decimal_digit_value(char32_t code_point) {
  // The last run whose zero is not above the code point is the only candidate.
  const auto after =
      std::upper_bound(decimal_digit_zeros.begin(), decimal_digit_zeros.end(), code_point);
  if (after == decimal_digit_zeros.begin()) {
    return std::nullopt;
  }
  const char32_t zero = *(after - 1);
  if (code_point - zero >= 10) {
    return std::nullopt;
  }
  return static_cast<int>(code_point - zero);
}

bool is_control(char32_t code_point) {
  return code_point <= 0x1F || (code_point >= 0x7F && code_point <= 0x9F);
}

namespace {

// Length of the sequence a lead byte opens, or 0 for a byte that cannot lead.
std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

Utf8DecodeResult decode_utf8(std::string_view bytes) {
  Utf8DecodeResult result;
  result.text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = sequence_length(lead);
    if (length == 0 || bytes.size() - i < length) {
      result.error_offset = i;
      return result;
    }
    if (length == 1) {
      result.text.push_back(lead);
      ++i;
      continue;
    }
    char32_t code_point = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0u) != 0x80u) {
        result.error_offset = i;
        return result;
      }
      code_point = (code_point << 6) | (next & 0x3Fu);
    }
    const bool overlong =
        (length == 3 && code_point < 0x800) || (length == 4 && code_point < 0x10000);
    const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
    if (overlong || surrogate || code_point > 0x10FFFF) {
      result.error_offset = i;
      return result;
    }
    result.text.push_back(code_point);
    i += length;
  }
  return result;
}

std::string encode_utf8(std::u32string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  const auto put = [&bytes](char32_t bits) { bytes.push_back(static_cast<char>(bits)); };
  for (const char32_t c : text) {
    if (c < 0x80) {
      put(c);
    } else if (c < 0x800) {
      put(0xC0 | (c >> 6));
      put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      put(0xE0 | (c >> 12));
      put(0x80 | ((c >> 6) & 0x3F));
      put(0x80 | (c & 0x3F));
    } else {
      put(0xF0 | (c >> 18));
      put(0x80 | ((c >> 12) & 0x3F));
      put(0x80 | ((c >> 6) & 0x3F));
      put(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

std::string ascii_digits(std::string_view text) {
  Utf8DecodeResult decoded = decode_utf8(text);
  if (decoded.error_offset) return std::string(text);
  for (char32_t& c : decoded.text) {
    if (const std::optional<int> digit = decimal_digit_value(c)) {
      c = static_cast<char32_t>(U'0' + *digit);
    }
  }
  return encode_utf8(decoded.text);
}

std::string_view without_cut_character(std::string_view cut_text) {
  // The last character begins at most three bytes before the end.
  const std::size_t end = cut_text.size();
  for (std::size_t lead = end; lead > 0 && end - lead < 3;) {
    const auto byte = static_cast<unsigned char>(cut_text[--lead]);
    if ((byte & 0xC0) == 0x80) continue;  // a later byte, 10xxxxxx
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return cut_text.substr(0, lead + length > end ? lead : end);
  }
  return cut_text;
}

}  // namespace nuperika
