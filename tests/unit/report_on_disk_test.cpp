// The report on the real file system, in a temporary folder of each test's
// own: it takes its name only when complete, whatever stood there, and never
// leaves its temporary file behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fake_platform.hpp"
#include "platform/standard_platform.hpp"
#include "platform/text_codec.hpp"
#include "puzzles.hpp"
#include "report/result_file.hpp"
#include "run/run_program.hpp"
#include "run/screens.hpp"
#include "temporary_folder.hpp"

namespace nuperika {
namespace {

namespace fs = std::filesystem;

const std::string typical_solq =
    "1,2,3,4,0,0,0,8,0\n0,5,0,0,0,0,1,0,0\n0,8,0,0,0,3,4,5,6\n2,3,4,5,6,7,0,9,0\n"
    "5,6,0,0,0,1,0,0,4\n8,0,0,0,0,0,0,0,0\n0,0,0,6,7,0,0,0,0\n0,7,8,9,0,2,3,4,0\n"
    "9,0,0,3,0,5,0,0,0\n";
const std::string failure_line = "\n ☆Solqbu_q.txtに書き込めませんでした！☆\n";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// What a look at the path finds, links and FIFOs not followed.
std::string what_stands_at(const fs::path& path) {
  std::error_code error;
  switch (fs::symlink_status(path, error).type()) {
    case fs::file_type::not_found:
      return "nothing";
    case fs::file_type::symlink:
      return "a link to " + fs::read_symlink(path).string();
    case fs::file_type::fifo:
      return "a FIFO";
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::regular:
      return "a file: " + read_file(path);
    default:
      return "something else";
  }
}

std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Calls `at_reading` at each reading: once before the report is begun, once
// after the search, before the report is complete.
struct WatchingClock : Clock {
  std::function<void()> at_reading = [] {};
  double now = 100;
  double now_seconds() override {
    at_reading();
    return now += 0.25;
  }
};

// A whole run on the real file system with Solq.txt in a folder of its own,
// the name q typed.
struct RunOnDisk {
  testing::TemporaryFolder folder;
  Utf8Codec codec;
  StandardFileSystem files{codec, ""};
  testing::FakeConsole console{{"q", ""}};
  testing::FakeErrors errors;
  WatchingClock clock;
  testing::FakePause pause;
  int status = -1;

  explicit RunOnDisk(const std::string& solq = typical_solq) { write_file(solq_path(), solq); }
  fs::path solq_path() const { return folder.path() / "Solq.txt"; }
  fs::path report_path() const { return folder.path() / "Solqbu_q.txt"; }
  void go(const fs::path& puzzle_path) {
    Platform platform{console, errors, clock, pause, files};
    status = run_program(platform, puzzle_path.string());
  }
  void go() { go(solq_path()); }
};

bool is_report_of_typical_puzzle(const std::string& what) {
  return what.starts_with("a file: " +
                          result_file_head("q", testing::grid_from(testing::typical_puzzle))) &&
         what.ends_with("\n試行係数：42");
}

TEST(ReportOnDisk, replaces_what_stands_at_its_name_only_when_complete_and_writes_through_nothing) {
  struct Case {
    std::string what;
    std::function<void(const fs::path& report, const fs::path& outside)> lay_out;
  };
  const Case cases[] = {
      {"nothing", [](const fs::path&, const fs::path&) {}},
      {"an earlier report",
       [](const fs::path& report, const fs::path&) {
         write_file(report, std::string(1000, 'x'));  // longer than the new one
       }},
      {"a link to a file outside",
       [](const fs::path& report, const fs::path& outside) {
         write_file(outside / "target.txt", "someone else's file");
         fs::create_symlink(outside / "target.txt", report);
       }},
      {"a FIFO",
       [](const fs::path& report, const fs::path&) { ASSERT_EQ(mkfifo(report.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunOnDisk run;
    const testing::TemporaryFolder outside;
    c.lay_out(run.report_path(), outside.path());
    // A reader is there before the run, so that a run that opened the FIFO
    // would write into it and fail this test rather than hang.
    const int fifo_reader = fs::is_fifo(run.report_path())
                                ? open(run.report_path().c_str(), O_RDONLY | O_NONBLOCK)
                                : -1;
    const std::string before = what_stands_at(run.report_path());
    std::vector<std::string> during;
    run.clock.at_reading = [&] { during.push_back(what_stands_at(run.report_path())); };

    run.go();

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(during, (std::vector<std::string>{before, before}));
    EXPECT_TRUE(is_report_of_typical_puzzle(what_stands_at(run.report_path())))
        << what_stands_at(run.report_path());
    EXPECT_EQ(names_in(run.folder.path()), (std::set<std::string>{"Solq.txt", "Solqbu_q.txt"}));
    if (fs::exists(outside.path() / "target.txt")) {
      EXPECT_EQ(read_file(outside.path() / "target.txt"), "someone else's file");
    }
    if (fifo_reader >= 0) {
      char byte = 0;
      EXPECT_LE(read(fifo_reader, &byte, 1), 0) << "the run wrote into the FIFO";
      close(fifo_reader);
    }
  }
}

// However the run ends, the temporary file goes: it takes the report's name,
// or it is removed.
TEST(ReportOnDisk, leaves_no_temporary_file_at_any_end) {
  {
    SCOPED_TRACE("finished");
    RunOnDisk run;
    run.go();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(names_in(run.folder.path()), (std::set<std::string>{"Solq.txt", "Solqbu_q.txt"}));
  }
  {
    SCOPED_TRACE("stopped");
    RunOnDisk run("5,0,0,0,5,0,0,0,0\n" + typical_solq.substr(18));  // a clash of givens
    run.go();
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(read_file(run.report_path()).find("同じ数字5があります"), std::string::npos);
    EXPECT_EQ(names_in(run.folder.path()), (std::set<std::string>{"Solq.txt", "Solqbu_q.txt"}));
  }
  {
    SCOPED_TRACE("renaming failed");
    RunOnDisk run;
    // After the search, a folder takes the report's name, which the rename cannot replace.
    int readings = 0;
    run.clock.at_reading = [&] {
      if (++readings == 2) fs::create_directories(run.report_path() / "inside");
    };
    run.go();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.console.shown.find("\u3000試行係数： 42\n" + failure_line), std::string::npos)
        << run.console.shown;
    EXPECT_EQ(names_in(run.folder.path()), (std::set<std::string>{"Solq.txt", "Solqbu_q.txt"}));
    EXPECT_TRUE(fs::is_directory(run.report_path()));
  }
}

TEST(ReportOnDisk, is_written_under_a_short_temporary_name_that_goes_if_never_closed) {
  const testing::TemporaryFolder folder;
  const Utf8Codec codec;
  StandardFileSystem files(codec, "");
  const fs::path report = folder.path() / "Solqbu_q.txt";
  write_file(report, "an earlier report");
  std::unique_ptr<TextFileWriter> writer = files.create_text_file(report.string());
  ASSERT_TRUE(writer);
  ASSERT_TRUE(writer->write("the head") && writer->flush());

  const std::set<std::string> names = names_in(folder.path());
  ASSERT_EQ(names.size(), 2u);
  const std::string temporary = *names.begin();  // '.' sorts before 'S'
  EXPECT_TRUE(temporary.starts_with(".nuperika-") && temporary.ends_with(".tmp") &&
              temporary.size() == std::string_view(".nuperika-XXXXXX.tmp").size())
      << temporary;
  EXPECT_EQ(read_file(folder.path() / temporary), "the head");

  writer.reset();
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"Solqbu_q.txt"}));
  EXPECT_EQ(read_file(report), "an earlier report");
}

// The permissions of any new file, 0666 less the umask; not a temporary
// file's 0600.
TEST(ReportOnDisk, gets_the_permissions_of_a_new_file_under_the_umask) {
  const Utf8Codec codec;
  StandardFileSystem files(codec, "");
  const std::pair<mode_t, mode_t> cases[] = {{022, 0644}, {027, 0640}, {002, 0664}};
  for (const auto& [mask, mode] : cases) {
    const testing::TemporaryFolder folder;
    const fs::path report = folder.path() / "Solqbu_q.txt";
    const mode_t was = umask(mask);
    std::unique_ptr<TextFileWriter> writer = files.create_text_file(report.string());
    const bool closed = writer && writer->write("report") && writer->close();
    umask(was);
    ASSERT_TRUE(closed) << mask;
    struct stat status {};
    ASSERT_EQ(stat(report.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mask;
  }
}

// A file without a write bit is meant to stay, even for root, whom the
// system lets write it: the run says so where the report is made.
TEST(ReportOnDisk, leaves_a_read_only_earlier_report_as_it_is) {
  RunOnDisk run;
  write_file(run.report_path(), "an earlier report");
  fs::permissions(run.report_path(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  run.go();
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.console.shown.find(grid_block(testing::grid_from(testing::typical_puzzle)) +
                                   failure_line + std::string(answer_heading)),
            std::string::npos)
      << run.console.shown;
  EXPECT_EQ(read_file(run.report_path()), "an earlier report");
  EXPECT_EQ(names_in(run.folder.path()), (std::set<std::string>{"Solq.txt", "Solqbu_q.txt"}));
}

// Found by what the file is, not by how its path is spelt.
TEST(ReportOnDisk, never_replaces_the_puzzle_file_itself) {
  const std::string refusal = "は問題のファイルそのものです。";
  struct Case {
    std::string what;
    std::string puzzle_name;  // the path the run is given, in the folder
  };
  const Case cases[] = {
      {"named as the report", "Solqbu_q.txt"},
      {"named through a link", "puzzle-link.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunOnDisk run;
    fs::rename(run.solq_path(), run.report_path());
    if (c.puzzle_name != "Solqbu_q.txt") {
      fs::create_symlink("Solqbu_q.txt", run.folder.path() / c.puzzle_name);
    }
    const std::set<std::string> laid_out = names_in(run.folder.path());
    run.go(run.folder.path() / c.puzzle_name);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.console.shown.find(refusal), std::string::npos) << run.console.shown;
    EXPECT_EQ(read_file(run.report_path()), typical_solq);
    EXPECT_EQ(names_in(run.folder.path()), laid_out);
  }
}

}  // namespace
}  // namespace nuperika
