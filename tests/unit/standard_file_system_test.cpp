// The real file system's size limit, on files in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/standard_platform.hpp"
#include "platform/text_codec.hpp"
#include "reading/puzzle_file.hpp"

namespace nuperika {
namespace {

TEST(StandardFileSystem, reads_a_file_of_the_limit_and_refuses_one_byte_more) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "nuperika-size-limit";
  std::filesystem::create_directories(folder);
  const Utf8Codec codec;
  StandardFileSystem files(codec, "");
  const std::pair<std::size_t, TextFileContent::Status> cases[] = {
      {puzzle_file_max_bytes, TextFileContent::Status::read},
      {puzzle_file_max_bytes + 1, TextFileContent::Status::too_large},
  };
  for (const auto& [size, status] : cases) {
    const std::filesystem::path file = folder / ("Solq-" + std::to_string(size) + ".txt");
    const std::string bytes(size, '0');
    std::ofstream(file, std::ios::binary) << bytes;
    const TextFileContent content = files.read_text_file(file.string(), puzzle_file_max_bytes);
    EXPECT_EQ(content.status, status) << size;
    EXPECT_EQ(content.text, status == TextFileContent::Status::read ? bytes : "") << size;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace nuperika
