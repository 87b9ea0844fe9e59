// The built program with standard output and standard error on one
// pseudo-terminal, as in a terminal window: what the window shows at the end
// is every output line whole, each on a line of its own, then the summary;
// the progress line, drawn while the work went on, never runs into an output
// line and is gone. The same command run with its output to a file gives the
// lines expected.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "temporary_folder.hpp"
#include "terminal_screen.hpp"

namespace {

namespace fs = std::filesystem;

const std::string program = NUPERIKA_PROGRAM;

// Runs the program in `folder` with every standard stream on a new
// pseudo-terminal, and returns all it wrote there. Output post-processing is
// off, so that the bytes are the program's own: a line feed stays a line feed.
std::string run_on_terminal(const std::vector<std::string>& args, const fs::path& folder) {
  int master = -1;
  struct winsize size {};
  size.ws_row = 50;
  size.ws_col = 200;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) throw std::runtime_error("forkpty failed");
  if (child == 0) {
    struct termios settings {};
    tcgetattr(STDOUT_FILENO, &settings);
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(STDOUT_FILENO, TCSANOW, &settings);
    if (chdir(folder.c_str()) != 0) _exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the program has ended and closed its side
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(master);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  return bytes;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string output_to_file(const std::vector<std::string>& args, const fs::path& folder) {
  std::string command = "cd '" + folder.string() + "' && '" + program + "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " > out.txt 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return read_file(folder / "out.txt");
}

struct Case {
  const char* what;
  std::vector<std::string> args;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class OneTerminal : public ::testing::TestWithParam<Case> {};

// Each takes a few seconds here, so that the progress line is drawn many times
// among the output lines (it shows after the first second).
INSTANTIATE_TEST_SUITE_P(
    FrontEnds, OneTerminal,
    ::testing::Values(Case{"maker",
                           {"--make", "上級", "--count", "3000", "--seed", "7", "--jobs", "1"}},
                      Case{"rater", {"--rate", "--jobs", "1", "hard.txt"}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.what); });

TEST_P(OneTerminal, shows_every_output_line_whole_and_no_progress_at_the_end) {
  const nuperika::testing::TemporaryFolder folder;
  // 3,000 puzzles the search gives up on take a while to rate.
  const std::string hard =
      output_to_file({"--make", "難問", "--count", "100", "--seed", "3"}, folder.path());
  std::ofstream collection(folder.path() / "hard.txt", std::ios::binary);
  for (int i = 0; i < 30; ++i) collection << hard;
  collection.close();

  const std::string expected = output_to_file(GetParam().args, folder.path());
  const std::string shown = run_on_terminal(GetParam().args, folder.path());
  // Only the progress line goes back to the line's start.
  const std::size_t last_return = shown.rfind('\r');
  ASSERT_NE(last_return, std::string::npos) << "no progress line was drawn";
  ASSERT_NE(shown.substr(0, last_return).find(" 問\u3000"), std::string::npos);
  const std::string summary = shown.substr(last_return + 1);
  EXPECT_EQ(nuperika::testing::terminal_lines(shown),
            nuperika::testing::lines_of(expected + summary));
}

}  // namespace
