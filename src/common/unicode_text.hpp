#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nuperika {

// True for the characters with the Unicode White_Space property.
bool is_white_space(char32_t code_point);

// The value 0..9 of a Unicode decimal digit (category Nd), or nothing.
std::optional<int> decimal_digit_value(char32_t code_point);

// The text with each decimal digit of any script as its ASCII digit, so that
// "１２" reads as "12", as a digit reads wherever the program takes numbers;
// other characters, and text that is not UTF-8, as they stand.
std::string ascii_digits(std::string_view text);

// True for the control characters (category Cc): U+0000..U+001F and U+007F..U+009F.
bool is_control(char32_t code_point);

// Strict UTF-8 decoding: no overlong forms, surrogates or values past U+10FFFF.
// On failure, the byte offset of the first bad sequence.
struct Utf8DecodeResult {
  std::u32string text;
  std::optional<std::size_t> error_offset;
};
Utf8DecodeResult decode_utf8(std::string_view bytes);

// Code points as UTF-8; each must be a scalar value, as decode_utf8 gives them.
std::string encode_utf8(std::u32string_view text);

// UTF-8 text cut off after some byte, less the start of a character that the
// cut went through.
std::string_view without_cut_character(std::string_view cut_text);

}  // namespace nuperika
