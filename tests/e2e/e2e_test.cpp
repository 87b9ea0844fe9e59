// Runs the built program on each case of tests/e2e/cases in a temporary folder:
// the case's given/ files are laid out in the platform's text form (one that
// opens with a byte-order mark as it stands), its given-bytes/ files byte for
// byte on every build (UTF-8 without a byte-order mark for the Windows build,
// say), and those its `generate` file names, too large to keep: one
// "NAME BYTES TEXT" a line, TEXT repeated to BYTES, \n in TEXT a line end, a
// NAME again going on where it ended, and - naming the input;
// its input is piped to standard input,
// and the console output and every file in the folder afterwards are compared
// byte for byte with its expected/ files, the time figures masked.
// A case may also hold `args` (the command-line arguments, one a line) and `cwd`
// (the folder below the case's folder to start the program in, made if absent);
// expected/stderr (else standard error must stay empty) and expected/status (the
// exit status, else 0); expected/stdout-bytes in place of expected/stdout holds
// output that is no console text, compared as it stands on every build. A run whose console ends
// with the farewell line must have paused two seconds.
//
//   nuperika_e2e [--cases=DIR] [--program=PATH] [--launcher=CMD] [--encoding=NAME] [--crlf]
//                [--variant=NAME]
//
// The build compiles in the defaults (NUPERIKA_E2E_*), since test discovery
// lists the cases without arguments. --launcher runs the program through
// another command (wine); --encoding and --crlf say how the program's platform
// writes text, and the expected files, kept as UTF-8 with LF, are converted to
// it before comparing.

#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/farewell.hpp"

namespace {

namespace fs = std::filesystem;

struct Options {
  fs::path cases = NUPERIKA_E2E_CASES;
  fs::path program = NUPERIKA_E2E_PROGRAM;
  std::string launcher = NUPERIKA_E2E_LAUNCHER;
  std::string encoding = NUPERIKA_E2E_ENCODING;
  bool crlf = NUPERIKA_E2E_CRLF;
  std::string variant = NUPERIKA_E2E_VARIANT;
};

Options options;

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

const std::string farewell_line(nuperika::farewell_line);

bool converts_to_platform() { return options.encoding != "UTF-8" || options.crlf; }

// UTF-8 with LF, as the cases are kept, into the platform's form.
std::string to_platform_text(const std::string& utf8) {
  std::string text;
  for (char c : utf8) {
    if (c == '\n' && options.crlf) text += '\r';
    text += c;
  }
  if (options.encoding == "UTF-8") return text;
  iconv_t converter = iconv_open(options.encoding.c_str(), "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error("no iconv for " + options.encoding);
  std::string out(text.size() * 2 + 16, '\0');
  char* in_ptr = text.data();
  std::size_t in_left = text.size();
  char* out_ptr = out.data();
  std::size_t out_left = out.size();
  const std::size_t done = iconv(converter, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1))
    throw std::runtime_error("cannot convert expected text");
  out.resize(out.size() - out_left);
  return out;
}

// The time figures change from run to run: "<digits>.<three digits>" after
// either time label becomes "#.###", and the rate of a collection,
// "<digits>.<one digit>" after its label, "#.#". Any other form is left as it
// is, so a wrong number of decimals still fails.
struct MaskedFigure {
  const char* label;
  std::size_t decimals;
};
constexpr MaskedFigure masked_figures[] = {
    {"時間(秒)： ", 3}, {"時間（秒）：", 3}, {"速さ(問/秒)： ", 1}};

std::string mask_times(std::string text) {
  for (const MaskedFigure& figure : masked_figures) {
    const std::string label = to_platform_text(figure.label);
    const std::size_t decimals = figure.decimals;
    for (std::size_t at = text.find(label); at != std::string::npos;
         at = text.find(label, at + 1)) {
      const std::size_t begin = at + label.size();
      std::size_t end = begin;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      const bool has_integer = end > begin;
      if (!has_integer || end + 1 + decimals > text.size() || text[end] != '.') continue;
      bool all_decimals = true;
      for (std::size_t k = 1; k <= decimals; ++k) {
        all_decimals = all_decimals && std::isdigit(static_cast<unsigned char>(text[end + k]));
      }
      const std::size_t after = end + 1 + decimals;
      if (!all_decimals ||
          (after < text.size() && std::isdigit(static_cast<unsigned char>(text[after]))))
        continue;
      text.replace(begin, after - begin, "#." + std::string(decimals, '#'));
    }
  }
  return text;
}

// Relative paths of the files below a folder; a ".keep" file stands for its
// folder only, since git keeps no empty folders.
std::set<std::string> files_below(const fs::path& root) {
  std::set<std::string> names;
  if (!fs::exists(root)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().filename() != ".keep") {
      names.insert(fs::relative(entry.path(), root).generic_string());
    }
  }
  return names;
}

std::string percent_decoded(const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '%' && i + 2 < name.size()) {
      out += static_cast<char>(std::stoi(name.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += name[i];
    }
  }
  return out;
}

std::vector<std::string> case_names() {
  std::vector<std::string> names;
  if (options.cases.empty() || !fs::is_directory(options.cases)) return names;
  for (const auto& entry : fs::directory_iterator(options.cases)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string line_at(const std::string& text, std::size_t offset) {
  const std::size_t begin = text.rfind('\n', offset == 0 ? 0 : offset - 1);
  const std::size_t from = begin == std::string::npos || offset == 0 ? 0 : begin + 1;
  const std::size_t end = text.find('\n', offset);
  return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Byte for byte; on a difference, the first differing line of each side.
void expect_same_bytes(const std::string& actual, const std::string& expected,
                       const std::string& what) {
  if (actual == expected) return;
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const auto line =
      1 + std::count(expected.begin(),
                     expected.begin() + static_cast<std::ptrdiff_t>(std::min(at, expected.size())),
                     '\n');
  ADD_FAILURE() << what << " differs at byte " << at << ", line " << line << "\n  expected: ["
                << line_at(expected, at) << "]\n  actual:   [" << line_at(actual, at) << "]"
                << "\n  (" << expected.size() << " bytes expected, " << actual.size()
                << " written)";
}

class EndToEnd : public ::testing::TestWithParam<std::string> {};

TEST_P(EndToEnd, prints_and_writes_exactly_the_expected_files) {
  const fs::path case_dir = options.cases / GetParam();
  const fs::path root =
      fs::temp_directory_path() / ("nuperika-e2e-" + GetParam() + "-" + std::to_string(getpid()));
  fs::remove_all(root);
  const fs::path work = root / "work";
  fs::create_directories(work);
  if (fs::exists(case_dir / "given")) {
    fs::copy(case_dir / "given", work, fs::copy_options::recursive);
    std::vector<fs::path> keeps;
    for (const auto& entry : fs::recursive_directory_iterator(work)) {
      if (entry.path().filename() == ".keep") keeps.push_back(entry.path());
    }
    for (const fs::path& keep : keeps) fs::remove(keep);
    if (converts_to_platform()) {
      for (const auto& entry : fs::recursive_directory_iterator(work)) {
        if (!entry.is_regular_file()) continue;
        const std::string text = read_bytes(entry.path());
        if (text.starts_with("\xEF\xBB\xBF")) continue;
        std::ofstream(entry.path(), std::ios::binary) << to_platform_text(text);
      }
    }
  }
  std::set<std::string> given = files_below(case_dir / "given");
  if (fs::exists(case_dir / "given-bytes")) {
    fs::copy(case_dir / "given-bytes", work,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    given.merge(files_below(case_dir / "given-bytes"));
  }
  bool input_generated = false;
  if (std::ifstream generate{case_dir / "generate"}) {
    std::string name;
    std::size_t bytes = 0;
    std::string text;
    std::set<std::string> generated;
    while (generate >> name >> bytes >> text) {
      for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
      }
      const bool is_input = name == "-";
      const fs::path path = is_input ? root / "input" : work / name;
      fs::create_directories(path.parent_path());
      const bool again = !generated.insert(name).second;
      std::ofstream out(path, std::ios::binary | (again ? std::ios::app : std::ios::trunc));
      for (std::size_t written = 0; written < bytes; written += text.size()) {
        out.write(text.data(),
                  static_cast<std::streamsize>(std::min(text.size(), bytes - written)));
      }
      if (is_input) {
        input_generated = true;
      } else {
        given.insert(name);
      }
    }
  }

  fs::path input = input_generated ? root / "input" : case_dir / "input";
  if (!input_generated && fs::exists(input) && converts_to_platform()) {
    std::ofstream(root / "input", std::ios::binary) << to_platform_text(read_bytes(input));
    input = root / "input";
  }
  std::string arguments;
  if (std::ifstream args{case_dir / "args"}) {
    for (std::string arg; std::getline(args, arg);) arguments += " " + shell_quoted(arg);
  }
  fs::path start_in = work;
  if (std::ifstream cwd{case_dir / "cwd"}) {
    std::string folder;
    std::getline(cwd, folder);
    start_in = work / folder;
    fs::create_directories(start_in);
  }
  const std::string command =
      "cd " + shell_quoted(start_in.string()) + " && " + options.launcher + " " +
      shell_quoted(options.program.string()) + arguments + " < " +
      (fs::exists(input) ? shell_quoted(input.string()) : std::string("/dev/null")) + " > " +
      shell_quoted((root / "stdout").string()) + " 2> " + shell_quoted((root / "stderr").string());
  const auto started = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

  const fs::path variant_dir = case_dir / ("expected-" + options.variant);
  const fs::path expected_root = !options.variant.empty() && fs::is_directory(variant_dir)
                                     ? variant_dir
                                     : case_dir / "expected";
  int expected_status = 0;
  if (std::ifstream status_file{expected_root / "status"}) status_file >> expected_status;
  ASSERT_TRUE(WIFEXITED(status)) << command;
  EXPECT_EQ(WEXITSTATUS(status), expected_status) << read_bytes(root / "stderr");

  // Output that is no console text (a book's HTML) is kept as bytes, the same on every build.
  const std::string expected_stdout = fs::exists(expected_root / "stdout-bytes")
                                          ? read_bytes(expected_root / "stdout-bytes")
                                          : to_platform_text(read_bytes(expected_root / "stdout"));
  expect_same_bytes(mask_times(read_bytes(root / "stdout")), expected_stdout, "the console");
  const std::string expected_stderr = fs::exists(expected_root / "stderr")
                                          ? to_platform_text(read_bytes(expected_root / "stderr"))
                                          : std::string();
  expect_same_bytes(mask_times(read_bytes(root / "stderr")), expected_stderr, "standard error");
  // Every end of a run closes with a pause of two seconds.
  if (expected_stdout.ends_with(to_platform_text(farewell_line))) {
    EXPECT_GE(took.count(), 2.0);
  }

  // The folder holds the given files and the expected ones, nothing else, and
  // nothing was written beside it.
  const fs::path expected_dir = expected_root / "files";
  std::set<std::string> expected_names = given;
  for (const std::string& stored : files_below(expected_dir)) {
    expected_names.insert(percent_decoded(stored));
  }
  EXPECT_EQ(files_below(work), expected_names);
  for (const std::string& stored : files_below(expected_dir)) {
    const std::string name = percent_decoded(stored);
    expect_same_bytes(mask_times(read_bytes(work / name)),
                      to_platform_text(read_bytes(expected_dir / stored)), name);
  }
  std::set<std::string> beside;
  for (const auto& entry : fs::directory_iterator(root))
    beside.insert(entry.path().filename().string());
  beside.erase("input");
  EXPECT_EQ(beside, (std::set<std::string>{"stderr", "stdout", "work"}));

  if (!HasFailure()) fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndToEnd, ::testing::ValuesIn(case_names()),
                         [](const auto& param_info) { return param_info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EndToEnd);

}  // namespace

int main(int argc, char** argv) {
  // The options come first: the list of cases is made while gtest starts.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&](const std::string& flag) { return arg.substr(flag.size()); };
    if (arg.rfind("--cases=", 0) == 0) {
      options.cases = value("--cases=");
    } else if (arg.rfind("--program=", 0) == 0) {
      options.program = value("--program=");
    } else if (arg.rfind("--launcher=", 0) == 0) {
      options.launcher = value("--launcher=");
    } else if (arg.rfind("--encoding=", 0) == 0) {
      options.encoding = value("--encoding=");
    } else if (arg.rfind("--variant=", 0) == 0) {
      options.variant = value("--variant=");
    } else if (arg == "--crlf") {
      options.crlf = true;
    }
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
