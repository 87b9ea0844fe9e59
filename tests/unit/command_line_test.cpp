#include "cli/command_line.hpp"

#include <gtest/gtest.h>

namespace nuperika {
namespace {

using Mode = CommandLine::Mode;

struct ParsedCase {
  std::vector<std::string> args;
  Mode mode;
  std::string puzzle_file;
  std::vector<std::string> files;
  unsigned jobs;
};

TEST(CommandLineParse, reads_each_form_of_the_command_line) {
  const ParsedCase cases[] = {
      {{}, Mode::run, "", {}, 0},
      {{"q12.txt"}, Mode::run, "q12.txt", {}, 0},
      {{"--", "-odd name.txt"}, Mode::run, "-odd name.txt", {}, 0},
      {{"問題/例題.txt"}, Mode::run, "問題/例題.txt", {}, 0},
      {{"--rate", "a.txt"}, Mode::rate, "", {"a.txt"}, 0},
      {{"--rate", "-", "b.txt", "-"}, Mode::rate, "", {"-", "b.txt", "-"}, 0},
      {{"a.txt", "--rate", "--jobs", "2"}, Mode::rate, "", {"a.txt"}, 2},
      {{"--rate", "--jobs=16", "a.txt"}, Mode::rate, "", {"a.txt"}, 16},
      {{"--rate", "-j", "1", "a.txt"}, Mode::rate, "", {"a.txt"}, 1},
      {{"--rate", "--jobs", "256", "a.txt"}, Mode::rate, "", {"a.txt"}, 256},
      {{"--help", "--version"}, Mode::help, "", {}, 0},
      {{"--version", "--help"}, Mode::help, "", {}, 0},
      {{"--help"}, Mode::help, "", {}, 0},
      {{"-h", "a.txt", "b.txt"}, Mode::help, "", {}, 0},
      {{"--version", "--rate"}, Mode::version, "", {}, 0},
  };
  for (const ParsedCase& c : cases) {
    const auto parsed = parse_command_line(c.args);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << ::testing::PrintToString(c.args);
    const CommandLine& line = std::get<CommandLine>(parsed);
    EXPECT_EQ(line.mode, c.mode) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.puzzle_file, c.puzzle_file) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.files, c.files) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.jobs, c.jobs) << ::testing::PrintToString(c.args);
  }
}

TEST(CommandLineParse, refuses_what_it_cannot_do_and_says_why) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--rat"}, "知らないオプションです：--rat"},
      {{"-x", "a.txt"}, "知らないオプションです：-x"},
      {{"--rate=yes", "a.txt"}, "知らないオプションです：--rate=yes"},
      {{"--rate"}, "--rate には問題集のファイルを指定してください"},
      {{"--rate", "a.txt", "--jobs"}, "--jobs の後に数を指定してください"},
      {{"--rate", "--jobs", "0", "a.txt"}, "--jobs には1から256までの数を指定してください（0）"},
      {{"--rate", "--jobs=257", "a.txt"}, "--jobs には1から256までの数を指定してください（257）"},
      {{"--rate", "--jobs", "2x", "a.txt"}, "--jobs には1から256までの数を指定してください（2x）"},
      {{"--jobs", "2", "a.txt"}, "--jobs は --rate と一緒に使ってください"},
      {{"-"}, "-（標準入力）は --rate と一緒に使ってください"},
  };
  for (const auto& [args, message] : cases) {
    const auto parsed = parse_command_line(args);
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << message;
    EXPECT_EQ(std::get<CommandLineError>(parsed).message, message);
    EXPECT_EQ(std::get<CommandLineError>(parsed).several_puzzle_files, 0u);
  }
}

TEST(CommandLineParse, counts_several_puzzle_files_for_the_run_to_show) {
  const auto parsed = parse_command_line({"a.txt", "b.txt", "c.txt"});
  ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
  EXPECT_EQ(std::get<CommandLineError>(parsed).several_puzzle_files, 3u);
}

}  // namespace
}  // namespace nuperika
