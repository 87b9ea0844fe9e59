// The only file that speaks to the Windows API.
#include "platform/windows_platform.hpp"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/unicode_tables.hpp"
#include "common/unicode_text.hpp"
#include "platform/file_identity.hpp"
#include "platform/standard_platform.hpp"

namespace nuperika {

namespace {

constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

std::wstring to_wide(std::string_view text, UINT code_page, DWORD flags, bool* ok = nullptr) {
  if (ok) *ok = true;
  if (text.empty()) return {};
  const int length =
      MultiByteToWideChar(code_page, flags, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (length <= 0) {
    if (ok) *ok = false;
    return {};
  }
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(code_page, flags, text.data(), static_cast<int>(text.size()), wide.data(),
                      length);
  return wide;
}

std::string from_wide(std::wstring_view wide, UINT code_page) {
  if (wide.empty()) return {};
  // The wave dash of JIS (U+301C, "SE 2.6〜3.9") is the code page's 0x8160,
  // which Windows reads as U+FF5E: the same character, not a look-alike.
  std::wstring dashed;
  if (code_page != CP_UTF8 && wide.find(L'\u301C') != std::wstring_view::npos) {
    dashed.assign(wide);
    for (wchar_t& c : dashed) c = c == L'\u301C' ? L'\uFF5E' : c;
    wide = dashed;
  }
  // Only UTF-8 takes no default character; the ANSI code page writes '?' for
  // what it cannot hold, and no near look-alike. The default is passed as a
  // string: a double-byte code page may read two bytes from it.
  const bool utf8 = code_page == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const char default_char[] = "?";
  const int length =
      WideCharToMultiByte(code_page, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                          utf8 ? nullptr : default_char, nullptr);
  if (length <= 0) return {};
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(code_page, flags, wide.data(), static_cast<int>(wide.size()), bytes.data(),
                      length, utf8 ? nullptr : default_char, nullptr);
  return bytes;
}

std::string with_crlf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The code page's bytes for each White_Space character that it holds in other
// bytes than UTF-8 does (ASCII's white space is the same in both). A form counts
// only when it reads back as the same character, so that no look-alike does.
std::vector<std::string> code_page_white_space(UINT code_page) {
  std::vector<std::string> forms;
  if (code_page == CP_UTF8) return forms;
  for (const char32_t c : white_space_code_points) {
    if (c < 0x80) continue;
    const std::u32string character(1, c);
    const std::wstring wide = to_wide(encode_utf8(character), CP_UTF8, 0);
    char bytes[8];
    BOOL used_default = FALSE;
    const int length = WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, wide.data(),
                                           static_cast<int>(wide.size()), bytes,
                                           static_cast<int>(sizeof bytes), nullptr, &used_default);
    if (length <= 0 || used_default) continue;
    const std::string form(bytes, static_cast<std::size_t>(length));
    bool ok = true;
    if (to_wide(form, code_page, MB_ERR_INVALID_CHARS, &ok) != wide || !ok) continue;
    forms.push_back(form);
  }
  return forms;
}

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

AnsiCodePageCodec::AnsiCodePageCodec() : white_space_(code_page_white_space(GetACP())) {}

std::optional<std::string> AnsiCodePageCodec::decode(std::string_view bytes) const {
  // No text holds a NUL: these bytes are UTF-16 without a byte-order mark, as
  // undecodable as UTF-16 with one.
  if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
  // Notepad saves UTF-8 without a byte-order mark by default; text in the ANSI
  // code page with anything past ASCII is almost never valid UTF-8 as well.
  if (bytes.starts_with(utf8_bom) || !decode_utf8(bytes).error_offset) return std::string(bytes);
  bool ok = true;
  const std::wstring wide = to_wide(bytes, CP_ACP, MB_ERR_INVALID_CHARS, &ok);
  if (!ok) return std::nullopt;
  return from_wide(wide, CP_UTF8);
}

std::string AnsiCodePageCodec::encode(std::string_view utf8) const {
  return with_crlf(from_wide(to_wide(utf8, CP_UTF8, 0), CP_ACP));
}

WindowsConsole::WindowsConsole()
    : output_(GetStdHandle(STD_OUTPUT_HANDLE)),
      input_(GetStdHandle(STD_INPUT_HANDLE)),
      output_is_console_(is_console(output_)),
      input_is_console_(is_console(input_)) {}

namespace {

// False when the text did not arrive whole. A pipe whose reader has gone
// counts as written, so that the program goes on quietly, as it always has.
bool write_to(HANDLE handle, bool at_console, std::string_view text, const TextCodec& codec) {
  if (at_console) {
    const std::wstring wide = to_wide(text, CP_UTF8, 0);
    DWORD written = 0;
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return true;
  }
  const std::string bytes = codec.encode(text);
  if (bytes.empty()) return true;
  DWORD written = 0;
  if (WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size()) {
    return true;
  }
  const DWORD error = GetLastError();
  return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE;
}

}  // namespace

bool WindowsConsole::write(std::string_view text) {
  return write_to(output_, output_is_console_, text, codec_);
}

namespace {

// UTF-8 as it stands: no code page, no CR before LF.
class UnchangedCodec : public TextCodec {
 public:
  std::optional<std::string> decode(std::string_view bytes) const override {
    return std::string(bytes);
  }
  std::string encode(std::string_view utf8) const override { return std::string(utf8); }
};

}  // namespace

bool WindowsConsole::write_bytes(std::string_view bytes) {
  static const UnchangedCodec unchanged;
  return write_to(output_, output_is_console_, bytes, unchanged);
}

namespace {

// The bytes less a double-byte character of the code page that the cut went
// through, told by reading the characters from the start: a trail byte may
// look like a lead byte.
std::string_view without_cut_code_page_character(std::string_view cut_bytes) {
  std::size_t at = 0;
  while (at < cut_bytes.size()) {
    const std::size_t length = IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(cut_bytes[at])) ? 2 : 1;
    if (at + length > cut_bytes.size()) break;
    at += length;
  }
  return cut_bytes.substr(0, at);
}

}  // namespace

std::optional<std::string> WindowsConsole::read_line() {
  if (!input_is_console_) {
    std::optional<InputLine> line = lines_.next();
    if (!line) return std::nullopt;
    const std::string_view bytes =
        line->cut ? without_cut_code_page_character(line->bytes) : std::string_view(line->bytes);
    return from_wide(to_wide(bytes, CP_ACP, 0), CP_UTF8);
  }
  if (console_ended_) return std::nullopt;
  BoundedLine<wchar_t> line;
  bool any = false;
  for (;;) {
    wchar_t buffer[512];
    DWORD read = 0;
    if (!ReadConsoleW(input_, buffer, 512, &read, nullptr) || read == 0) {
      if (!any) return std::nullopt;
      break;
    }
    any = true;
    const std::wstring_view piece(buffer, read);
    const std::size_t end = piece.find(L'\n');
    if (!line.add(piece.substr(0, end))) {
      console_ended_ = true;
      break;
    }
    if (end != std::wstring_view::npos) break;
  }
  const bool cut = line.cut();
  std::wstring text = line.take();
  // A pair of surrogates that the cut went through leaves its first half.
  if (cut && !text.empty() && IS_HIGH_SURROGATE(text.back())) text.pop_back();
  return from_wide(text, CP_UTF8);
}

WindowsErrors::WindowsErrors()
    : output_(GetStdHandle(STD_ERROR_HANDLE)), output_is_console_(is_console(output_)) {}

void WindowsErrors::write(std::string_view text) {
  (void)write_to(output_, output_is_console_, text, codec_);
}

// A process has one console: standard error and standard output both at it share it.
bool WindowsErrors::shares_terminal_with_output() const {
  return output_is_console_ && is_console(GetStdHandle(STD_OUTPUT_HANDLE));
}

namespace {

// By FileIdInfo, which Wine answers for standard handles as well, where
// GetFileInformationByHandle fails on them.
std::optional<FileIdentity> identity_of(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr || GetFileType(handle) != FILE_TYPE_DISK)
    return std::nullopt;
  FILE_STANDARD_INFO standard{};
  FILE_ID_INFO id{};
  if (!GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard) ||
      standard.Directory || !GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id)) {
    return std::nullopt;
  }
  FileIdentity identity;
  identity.volume = id.VolumeSerialNumber;
  static_assert(sizeof id.FileId.Identifier == sizeof identity.file);
  std::memcpy(identity.file.data(), id.FileId.Identifier, sizeof identity.file);
  return identity;
}

}  // namespace

std::optional<FileIdentity> regular_file_identity(const std::filesystem::path& path) {
  // No access asked for: only what the file is, so that nothing opens for reading.
  const HANDLE handle =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<FileIdentity> identity = identity_of(handle);
  CloseHandle(handle);
  return identity;
}

std::optional<FileIdentity> regular_file_identity(StandardStream stream) {
  return identity_of(GetStdHandle(stream == StandardStream::input    ? STD_INPUT_HANDLE
                                  : stream == StandardStream::output ? STD_OUTPUT_HANDLE
                                                                     : STD_ERROR_HANDLE));
}

std::vector<std::string> utf8_arguments(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(from_wide(argv[i], CP_UTF8));
  return args;
}

void WindowsPause::wait_seconds(int seconds) { Sleep(static_cast<DWORD>(seconds) * 1000); }

bool windows_can_replace(const std::filesystem::path& place) {
  // The attributes of a link itself, not of its target.
  const DWORD attributes = GetFileAttributesW(place.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // Wine calls a name too long absent, as it calls any name it cannot find:
    // the length is checked too, against the limit of every Windows file
    // system (NTFS, exFAT, FAT's long names), 255 UTF-16 units.
    constexpr std::size_t longest_name = 255;
    return GetLastError() == ERROR_FILE_NOT_FOUND &&
           place.filename().native().size() <= longest_name;
  }
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) == 0;
}

bool windows_move_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace nuperika
