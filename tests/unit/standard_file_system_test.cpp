// The real file system, on files in a temporary folder of each test's own:
// the size limit, and a collection read through a FIFO.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "fake_platform.hpp"
#include "platform/standard_platform.hpp"
#include "platform/text_codec.hpp"
#include "puzzles.hpp"
#include "rate/rate_collection.hpp"
#include "reading/puzzle_file.hpp"
#include "temporary_folder.hpp"

namespace nuperika {
namespace {

TEST(StandardFileSystem, reads_a_file_of_the_limit_and_refuses_one_byte_more) {
  const testing::TemporaryFolder folder;
  const Utf8Codec codec;
  StandardFileSystem files(codec, "");
  const std::pair<std::size_t, TextFileContent::Status> cases[] = {
      {puzzle_file_max_bytes, TextFileContent::Status::read},
      {puzzle_file_max_bytes + 1, TextFileContent::Status::too_large},
  };
  for (const auto& [size, status] : cases) {
    const std::filesystem::path file = folder.path() / ("Solq-" + std::to_string(size) + ".txt");
    const std::string bytes(size, '0');
    std::ofstream(file, std::ios::binary) << bytes;
    const TextFileContent content = files.read_text_file(file.string(), puzzle_file_max_bytes);
    EXPECT_EQ(content.status, status) << size;
    EXPECT_EQ(content.text, status == TextFileContent::Status::read ? bytes : "") << size;
  }
}

// A FIFO, like <(cat two.txt), can be read once only: at a terminal the rater
// must not count its lines first, or it would rate nothing.
TEST(StandardFileSystem, rates_every_line_of_a_fifo_at_a_terminal_without_a_total) {
  const testing::TemporaryFolder folder;
  const std::string fifo = (folder.path() / "two.txt").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string typical = compact_text(testing::grid_from(testing::typical_puzzle));
  std::atomic<bool> rated = false;
  std::thread writer([&] {
    std::ofstream(fifo) << typical << "\n" << typical << "\n";
    // A rater that opened it a second time would wait for a writer for ever:
    // it gets one that writes nothing, so that the test fails rather than hangs.
    while (!rated) {
      const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });

  testing::FakePlatform fake;
  fake.errors.terminal = true;
  fake.clock = testing::FakeClock(1.0);  // late enough for the progress line to show
  const Utf8Codec codec;
  StandardFileSystem files(codec, "");
  Platform platform{fake.console, fake.errors, fake.clock, fake.pause, files};
  EXPECT_FALSE(files.is_regular_file(fifo));
  const int status = rate_collections(platform, {fifo}, 1);
  rated = true;
  writer.join();

  EXPECT_EQ(status, 0);
  EXPECT_EQ(fake.console.shown,
            "file,line,puzzle,result,backtracks,level,coefficient,answers,note,answer\n" + fifo +
                ",1," + typical + ",solved,32,初級,42,1,," + std::string(testing::typical_answer) +
                "\n" + fifo + ",2," + typical + ",solved,32,初級,42,1,," +
                std::string(testing::typical_answer) + "\n");
  EXPECT_NE(fake.errors.shown.find("\r2 問\u3000"), std::string::npos) << fake.errors.shown;
  EXPECT_EQ(fake.errors.shown.find(" / "), std::string::npos) << fake.errors.shown;
}

// The reader takes 64 KiB a read from a real file: a line end whose CR is the
// read's last byte still ends one line, with its LF or without one.
TEST(StandardFileSystem, rates_a_file_with_cr_line_ends_as_its_twin_with_lf) {
  constexpr std::size_t read_size = std::size_t{64} * 1024;
  constexpr std::size_t puzzles = 800;
  const std::string typical = compact_text(testing::grid_from(testing::typical_puzzle));
  const std::string invalid = "x" + typical.substr(1);
  const testing::TemporaryFolder folder;
  const std::string path = (folder.path() / "c.txt").string();
  const Utf8Codec codec;
  StandardFileSystem files(codec, "");
  const auto rated = [&](const std::string& end) {
    // A comment first, of the length that puts the CR of a line at the read's end.
    const std::size_t before = read_size - 1 - typical.size() - 780 * (typical.size() + end.size());
    std::string bytes = "#" + std::string(before - 1 - end.size(), 'c') + end;
    for (std::size_t i = 0; i < puzzles; ++i) bytes += (i % 7 == 3 ? invalid : typical) + end;
    std::ofstream(path, std::ios::binary) << bytes;
    testing::FakePlatform fake;
    Platform platform{fake.console, fake.errors, fake.clock, fake.pause, files};
    EXPECT_EQ(rate_collections(platform, {path}, 2), 0);
    return std::pair(bytes, fake.console.shown);
  };
  const std::string with_lf = rated("\n").second;
  EXPECT_EQ(std::count(with_lf.begin(), with_lf.end(), '\n'), puzzles + 1);
  for (const std::string end : {"\r\n", "\r"}) {
    const auto [bytes, csv] = rated(end);
    ASSERT_EQ(bytes[read_size - 1], '\r');
    EXPECT_EQ(csv, with_lf) << ::testing::PrintToString(end);
  }
}

}  // namespace
}  // namespace nuperika
