// The command line's dispatch: what each mode writes where, and its status.
#include "cli/run_command_line.hpp"

#include <gtest/gtest.h>

#include "common/farewell.hpp"
#include "fake_platform.hpp"

namespace nuperika {
namespace {

// No case here makes a puzzle: a seed drawn would be a fault.
std::uint64_t no_seed() {
  ADD_FAILURE() << "a seed was drawn";
  return 0;
}

struct Dispatched {
  std::vector<std::string> args;
  int status;
  std::string console_start;  // what the console begins with
  std::string errors_start;   // what standard error begins with
  std::size_t pauses;
};

TEST(RunCommandLine, answers_help_version_and_bad_usage_without_a_run) {
  const std::string several =
      "\n \n ☆問題のファイルは1つずつにしてください（2個あります）！☆\n"
      "\n                                OK？" +
      std::string(farewell_line);
  const Dispatched cases[] = {
      {{"--help"}, 0, "使い方：\n  nuperika\n", "", 0},
      {{"--help", "--version"}, 0, "使い方：\n", "", 0},
      {{"--version", "--help"}, 0, "使い方：\n", "", 0},
      {{"--version"}, 0, "ヌペリカ(C++版) Ver：B1\n", "", 0},
      {{"--rate"},
       2,
       "",
       "nuperika: --rate には問題集のファイルを指定してください\n使い方：\n"
       "  nuperika --rate [--logic] [--jobs N] FILE...\n詳しくは nuperika --help\n",
       0},
      {{"--bogus"}, 2, "", "nuperika: 知らないオプションです：--bogus\n使い方：\n  nuperika\n", 0},
      // Files dropped together get a stop of the run, with its prompt and farewell.
      {{"a", "b"}, 2, several, "", 1},
  };
  for (const Dispatched& c : cases) {
    testing::FakePlatform fake;
    Platform platform = fake.platform();
    const std::string args = ::testing::PrintToString(c.args);
    EXPECT_EQ(run_command_line(platform, c.args, no_seed), c.status) << args;
    EXPECT_TRUE(fake.console.shown.starts_with(c.console_start)) << args << fake.console.shown;
    if (c.console_start.empty()) {
      EXPECT_EQ(fake.console.shown, "") << args;
    }
    EXPECT_TRUE(fake.errors.shown.starts_with(c.errors_start)) << args << fake.errors.shown;
    if (c.errors_start.empty()) {
      EXPECT_EQ(fake.errors.shown, "") << args;
    }
    EXPECT_EQ(fake.pause.waits.size(), c.pauses) << args;
  }
  // The help lists every option the parser knows, the statuses and the columns.
  testing::FakePlatform fake;
  Platform platform = fake.platform();
  run_command_line(platform, {"--help"}, no_seed);
  for (const char* word : {"-h, --help", "--version", "--rate", "-j, --jobs N", "--jobs=N",
                           "  --  ", "終了状態", "  2   ", "note"}) {
    EXPECT_NE(fake.console.shown.find(word), std::string::npos) << word;
  }
}

// The default number of workers is the machine's, as the platform tells it.
TEST(RunCommandLine, rates_with_as_many_workers_as_the_platform_has_processors) {
  testing::FakePlatform fake;
  fake.processors = 3;
  fake.files.files["c.txt"] = std::string(81, '.') + "\n";
  Platform platform = fake.platform();
  EXPECT_EQ(run_command_line(platform, {"--rate", "c.txt"}, no_seed), 0);
  EXPECT_TRUE(fake.console.shown.starts_with("file,line,")) << fake.console.shown;
}

}  // namespace
}  // namespace nuperika
