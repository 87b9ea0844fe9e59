#include "book/html_text.hpp"

#include "common/unicode_text.hpp"

namespace nuperika {

namespace {

bool is_noncharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }

void append_escaped(std::string& html, std::u32string_view text) {
  for (const char32_t c : text) {
    switch (c) {
      case U'&':
        html += "&amp;";
        break;
      case U'<':
        html += "&lt;";
        break;
      case U'>':
        html += "&gt;";
        break;
      case U'"':
        html += "&quot;";
        break;
      case U'\'':
        html += "&#39;";
        break;
      default:
        html += is_control(c) || is_noncharacter(c) ? "?" : encode_utf8(std::u32string_view(&c, 1));
    }
  }
}

}  // namespace

std::string html_text(std::string_view text) {
  std::string html;
  html.reserve(text.size());
  while (!text.empty()) {
    const Utf8DecodeResult decoded = decode_utf8(text);
    append_escaped(html, decoded.text);
    if (!decoded.error_offset) break;
    html += "?";
    text.remove_prefix(*decoded.error_offset + 1);
  }
  return html;
}

}  // namespace nuperika
