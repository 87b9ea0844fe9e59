#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace nuperika {

// What tells one file from another whatever its names: the device and the
// inode on POSIX, the volume serial number and the 128-bit file ID on Windows.
struct FileIdentity {
  std::uint64_t volume = 0;  // 0 when unknown: Wine gives no serial for a standard handle
  std::array<std::uint64_t, 2> file{};

  friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
    return a.file == b.file && (a.volume == b.volume || a.volume == 0 || b.volume == 0);
  }
};

enum class StandardStream { input, output, error };

// The identity of a plain file, by its path or as a standard stream; nothing
// for a folder, a pipe, a device, or what cannot be asked.
std::optional<FileIdentity> regular_file_identity(const std::filesystem::path& path);
std::optional<FileIdentity> regular_file_identity(StandardStream stream);

}  // namespace nuperika
