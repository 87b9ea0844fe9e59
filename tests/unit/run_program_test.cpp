// Whole runs driven in-process through the fake console, clock, pause and files.
#include "run/run_program.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>

#include "common/farewell.hpp"
#include "fake_platform.hpp"
#include "puzzles.hpp"
#include "report/result_file.hpp"
#include "run/screens.hpp"

namespace nuperika {
namespace {

using testing::FakePlatform;
using testing::grid_from;

// A std::string, so that the expected texts below can be joined to it with +.
const std::string farewell(farewell_line);

// Turns a compact grid, one character a cell and '.' for an empty one, into rows of nine fields.
// Each cell takes two bytes, the digit and its comma or line end, so cell i starts at byte 2 * i.
// A shorter grid simply gives fewer rows: 72 characters make eight.
std::string csv_of(std::string_view compact) {
  std::string csv;
  for (std::size_t i = 0; i < compact.size(); ++i) {
    csv += compact[i] == '.' ? '0' : compact[i];
    csv += (i % 9 == 8) ? "\n" : ",";
  }
  return csv;
}

// One run with its fakes, kept together so that a test can set failures on the fake files before
// go() and look at the console, pauses and files after it. The status stays -1 until go() has
// returned, a value no test expects.
struct DrivenRun {
  FakePlatform fake;
  std::string path;
  int status = -1;

  // No solq means that the puzzle file does not exist, unlike an empty one. The puzzle is stored
  // under the same path that go() passes on, so a test may give it the name the report would take.
  DrivenRun(std::optional<std::string> solq, std::vector<std::string> typed,
            std::string puzzle_path = std::string(qfile))
      : path(std::move(puzzle_path)) {
    fake.console = testing::FakeConsole(std::move(typed));
    if (solq) fake.files.files[path] = *solq;
  }
  DrivenRun& go() {
    Platform platform = fake.platform();
    status = run_program(platform, path);
    return *this;
  }
  const std::string& shown() const { return fake.console.shown; }
  bool has_file(const std::string& name) const { return fake.files.files.count(name) != 0; }
  // Uses at(), which throws for a missing name and so fails the test; operator[] would quietly
  // create an empty file and hide that no report was made.
  const std::string& file(const std::string& name) { return fake.files.files.at(name); }
};

// Every end of a run: the farewell line, one pause of two seconds, the status,
// and no report left half made.
void expect_farewell(const DrivenRun& run, int status = 0) {
  EXPECT_EQ(run.status, status);
  EXPECT_EQ(run.fake.pause.waits, std::vector<int>{2});
  EXPECT_TRUE(run.fake.files.unfinished.empty());
  // Must come before the substr: on a console shorter than the farewell the subtraction would wrap
  // round and substr would throw. ASSERT leaves only this helper, not the test that called it.
  ASSERT_GE(run.shown().size(), farewell.size());
  EXPECT_EQ(run.shown().substr(run.shown().size() - farewell.size()), farewell);
}

TEST(RunProgram, solves_rates_and_reports_the_typical_puzzle) {
  // Two typed lines: the puzzle's name, then Enter at the closing confirmation. The fake console
  // does not echo them, so the expected text runs from the name prompt straight into the puzzle
  // heading.
  DrivenRun run(csv_of(testing::typical_puzzle), {"例題1", ""});
  run.go();
  // The fake clock advances 0.25 s a reading: start and stop are one reading
  // apart, and 0.25 s at 初級 shows as 0.425.
  EXPECT_EQ(run.shown(),
            "\n＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊\n"
            "\u3000ヌペリカ(C++版)\u3000\n"
            "                    \u3000 Ver：B1\n"
            "＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊\n"
            "\u3000\u3000問題名："
            "\n       ■\u3000\u3000問題\u3000\u3000■\n"
            "[[1, 2, 3, 4, 0, 0, 0, 8, 0],\n"
            " [0, 5, 0, 0, 0, 0, 1, 0, 0],\n"
            " [0, 8, 0, 0, 0, 3, 4, 5, 6],\n"
            " [2, 3, 4, 5, 6, 7, 0, 9, 0],\n"
            " [5, 6, 0, 0, 0, 1, 0, 0, 4],\n"
            " [8, 0, 0, 0, 0, 0, 0, 0, 0],\n"
            " [0, 0, 0, 6, 7, 0, 0, 0, 0],\n"
            " [0, 7, 8, 9, 0, 2, 3, 4, 0],\n"
            " [9, 0, 0, 3, 0, 5, 0, 0, 0]]\n"
            "\n \u3000 \u3000 ■\u3000解答\u3000\u3000■\n"
            "[[1, 2, 3, 4, 5, 6, 7, 8, 9],\n"
            " [4, 5, 6, 7, 8, 9, 1, 2, 3],\n"
            " [7, 8, 9, 1, 2, 3, 4, 5, 6],\n"
            " [2, 3, 4, 5, 6, 7, 8, 9, 1],\n"
            " [5, 6, 7, 8, 9, 1, 2, 3, 4],\n"
            " [8, 9, 1, 2, 3, 4, 5, 6, 7],\n"
            " [3, 4, 5, 6, 7, 8, 9, 1, 2],\n"
            " [6, 7, 8, 9, 1, 2, 3, 4, 5],\n"
            " [9, 1, 2, 3, 4, 5, 6, 7, 8]]\n"
            "\n\u3000レベル：■初級 □中級 □上級 □マニア\n"
            "\u3000時間(秒)： 0.425\n"
            "\u3000試行係数： 42\n"
            "     \u3000\u3000\u3000\u3000\u3000確認\u3000OK？" +
                farewell);
  // The report differs from the console in more than its headings: the rows have no outer
  // brackets, the typed name stands in the head, and the last line has no line end.
  EXPECT_EQ(run.file("Solqbu_例題1.txt"),
            "\n ヌペリカ(C++版）\n"
            "                \u3000\u3000\u3000Ver：B1\n"
            "     問題名：例題1\n"
            "\n\u3000\u3000\u3000\u3000■\u3000問題\u3000■ \n"
            "[1, 2, 3, 4, 0, 0, 0, 8, 0]\n"
            "[0, 5, 0, 0, 0, 0, 1, 0, 0]\n"
            "[0, 8, 0, 0, 0, 3, 4, 5, 6]\n"
            "[2, 3, 4, 5, 6, 7, 0, 9, 0]\n"
            "[5, 6, 0, 0, 0, 1, 0, 0, 4]\n"
            "[8, 0, 0, 0, 0, 0, 0, 0, 0]\n"
            "[0, 0, 0, 6, 7, 0, 0, 0, 0]\n"
            "[0, 7, 8, 9, 0, 2, 3, 4, 0]\n"
            "[9, 0, 0, 3, 0, 5, 0, 0, 0]\n"
            "\n\u3000\u3000\u3000\u3000■\u3000解答\u3000■\n"
            "[1, 2, 3, 4, 5, 6, 7, 8, 9]\n"
            "[4, 5, 6, 7, 8, 9, 1, 2, 3]\n"
            "[7, 8, 9, 1, 2, 3, 4, 5, 6]\n"
            "[2, 3, 4, 5, 6, 7, 8, 9, 1]\n"
            "[5, 6, 7, 8, 9, 1, 2, 3, 4]\n"
            "[8, 9, 1, 2, 3, 4, 5, 6, 7]\n"
            "[3, 4, 5, 6, 7, 8, 9, 1, 2]\n"
            "[6, 7, 8, 9, 1, 2, 3, 4, 5]\n"
            "[9, 1, 2, 3, 4, 5, 6, 7, 8]\n"
            "\nレベル：■初級 □中級 □上級 □マニア\n"
            "時間（秒）：0.425\n"
            "試行係数：42");
  EXPECT_EQ(run.fake.console.reads, 2);
  expect_farewell(run);
}

// The clock runs from just after the puzzle block to just after the answer block.
TEST(RunProgram, times_the_report_the_search_and_the_answer_block) {
  // Notes what the console shows and whether the report is begun at the moment of each reading, so
  // the order of events can be checked afterwards. Both pointers have to be set before the run, as
  // now_seconds() follows them unchecked.
  struct WatchingClock : Clock {
    testing::FakeConsole* console;
    testing::FakeFileSystem* files;
    std::vector<std::string> shown_at_reading;
    std::vector<bool> report_begun;
    double now_seconds() override {
      shown_at_reading.push_back(console->shown);
      report_begun.push_back(files->unfinished.count("Solqbu_q.txt") != 0);
      // The time is the number of readings so far: 1.0, then 2.0. The elapsed second is therefore
      // exact, however long the test really takes.
      return static_cast<double>(shown_at_reading.size());
    }
  };
  testing::FakeConsole console({"q", ""});
  testing::FakePause pause;
  testing::FakeFileSystem files;
  files.files["Solq.txt"] = csv_of(testing::typical_puzzle);
  WatchingClock clock;
  clock.console = &console;
  clock.files = &files;
  testing::FakeErrors errors;
  // Put together by hand, since FakePlatform would bring its own clock.
  Platform platform{console, errors, clock, pause, files};
  run_program(platform);

  // Fatal on purpose: the checks below index both readings, and a third reading would make the
  // measured span unclear.
  ASSERT_EQ(clock.shown_at_reading.size(), 2u);
  const std::string puzzle_block = grid_block(grid_from(testing::typical_puzzle));
  const std::string answer_block = grid_block(grid_from(testing::typical_answer));
  EXPECT_TRUE(clock.shown_at_reading[0].ends_with(puzzle_block));
  // The report is not yet begun at the first reading but is open and unfinished at the second.
  // Making it and writing its first part are thus inside the measured time, while completing it is
  // not.
  EXPECT_FALSE(clock.report_begun[0]);
  EXPECT_TRUE(clock.shown_at_reading[1].ends_with(answer_block));
  EXPECT_TRUE(clock.report_begun[1]);
  // One second at this level shows as 1.700, the same factor of 1.7 that turns 0.25 into 0.425 in
  // the typical run.
  EXPECT_NE(console.shown.find("時間(秒)： 1.700\n"), std::string::npos);
}

TEST(RunProgram, stops_before_the_banner_when_solq_txt_is_missing) {
  DrivenRun run(std::nullopt, {""});
  run.go();
  EXPECT_EQ(run.shown(),
            "\n \n ☆Solq.txtファイルがありませんので作成してください！☆\n"
            "\n                                OK？" +
                farewell);
  // The stop leaves nothing behind, neither a report nor an empty puzzle file.
  EXPECT_EQ(run.fake.files.files.size(), 0u);
  expect_farewell(run, 1);
}

TEST(RunProgram, stops_before_the_banner_when_solq_txt_holds_no_puzzle) {
  // Nine good rows and then a tenth line: the file is refused as a whole, not read up to the ninth
  // row.
  DrivenRun run(csv_of(testing::typical_puzzle) + "1,2,3\n", {""});
  run.go();
  EXPECT_EQ(run.shown(), "\n \n ☆Solq.txtの10行目：問題は9行までです！☆\n" +
                             std::string(puzzle_file_prompt) + farewell);
  EXPECT_EQ(run.fake.files.files.size(), 1u);  // Solq.txt only
  expect_farewell(run, 1);
}

// Lines of 81 cells where rows of 9 are wanted are a collection: the stop
// names the rater for it, with the file as typed, quoted where a shell needs it.
TEST(RunProgram, points_to_the_rater_for_a_collection) {
  const std::string collection =
      std::string(testing::typical_puzzle) + "\n" + std::string(testing::typical_puzzle) + "\n";
  struct Case {
    std::string path;
    std::string bytes;
    std::string message;
  };
  const std::string stop_of_81 = "の1行目：マスが81個あります、9個にしてください！☆\n";
  const Case cases[] = {
      {"Solq.txt", collection,
       " ☆Solq.txt" + stop_of_81 +
           " ☆1行1問の問題集なら nuperika --rate Solq.txt で判定できます！☆\n"},
      {"問題/上級.txt", collection,
       " ☆上級.txt" + stop_of_81 +
           " ☆1行1問の問題集なら nuperika --rate 問題/上級.txt で判定できます！☆\n"},
      {"my puzzles/a(1).txt", collection,
       " ☆a(1).txt" + stop_of_81 +
           " ☆1行1問の問題集なら nuperika --rate \"my puzzles/a(1).txt\" で判定できます！☆\n"},
      {"Solq.txt", "123456789\n" + collection,
       " ☆Solq.txtの2行目：マスが81個あります、9個にしてください！☆\n"
       " ☆1行1問の問題集なら nuperika --rate Solq.txt で判定できます！☆\n"},
      // Other rows of the wrong size are no collection.
      {"Solq.txt", "12345678\n123456789\n",
       " ☆Solq.txtの1行目：マスが8個あります、空きのマスも0か.か・で書いて9個にしてください！☆\n"},
      {"Solq.txt", std::string(testing::typical_puzzle.substr(1)) + "\n",
       " ☆Solq.txtの1行目：マスが80個あります、81個にしてください！☆\n"},
  };
  for (const Case& c : cases) {
    FakePlatform fake;
    fake.console = testing::FakeConsole({""});
    fake.files.files[c.path] = c.bytes;
    Platform platform = fake.platform();
    run_program(platform, c.path);
    // The whole console is compared, which also proves that neither the banner nor a second
    // complaint is shown.
    EXPECT_EQ(fake.console.shown, "\n \n" + c.message + std::string(puzzle_file_prompt) + farewell)
        << c.path;
  }
}

TEST(RunProgram, says_under_the_puzzle_which_fields_it_read_as_empty) {
  std::string solq = csv_of(testing::typical_puzzle);
  // With two bytes a cell a row takes 18, so byte 18 is the first field of the second row and byte
  // 92 = 5 * 18 + 2 is the second field of the sixth. Both held 0, so reading the letters as empty
  // gives back the typical puzzle, which the block below relies on. The note quotes the first such
  // field and only counts the other.
  solq[18] = 'l';  // 2nd line, 1st field
  solq[92] = 'x';  // 6th line, 2nd field
  DrivenRun run(solq, {"q", ""});
  run.go();
  const std::string puzzle_block = grid_block(grid_from(testing::typical_puzzle));
  EXPECT_NE(run.shown().find(puzzle_block +
                             "\n ☆Solq.txtの2行目の1番目「l」ほか1個は数ではないので"
                             "空きにしました！☆\n" +
                             std::string(answer_heading)),
            std::string::npos)
      << run.shown();
  // The report keeps the note after the puzzle's rows, on a line of its own.
  EXPECT_NE(run.file("Solqbu_q.txt")
                .find("[9, 0, 0, 3, 0, 5, 0, 0, 0]\n"
                      "\n☆Solq.txtの2行目の1番目「l」ほか1個は数ではないので空きにしました！☆\n"
                      "\n\u3000\u3000\u3000\u3000■\u3000解答"),
            std::string::npos)
      << run.file("Solqbu_q.txt");
  expect_farewell(run);
}

TEST(RunProgram, refuses_a_solq_txt_past_the_size_limit) {
  DrivenRun run(csv_of(testing::typical_puzzle), {""});
  // The fake is told to report the file as too large; its text stays a small valid puzzle, so the
  // refusal can come from the size alone.
  run.fake.files.too_large.insert("Solq.txt");
  run.go();
  EXPECT_EQ(run.shown(), "\n \n ☆Solq.txtが大きすぎます（1MBまで）！☆\n" +
                             std::string(puzzle_file_prompt) + farewell);
  expect_farewell(run, 1);
}

// Each stop of the search: the reason and the prompt on the console, and the
// report with its head, the puzzle and the same two lines; past the limit with
// one answer, that answer between them, unrated.
TEST(RunProgram, stops_the_search_and_the_report_says_why) {
  const std::string conflicting = "5...5" + std::string(76, '.');
  // The first row lacks only a 9, and the 9 placed in the fifth row, last column (index 4 * 9 + 8
  // = 44), bars it from the one free cell. No two givens clash, so this is a different stop from
  // the conflicting puzzle.
  std::string no_answer = "12345678." + std::string(72, '.');
  no_answer[4 * 9 + 8] = '9';
  // Past the limit, with one answer, none, and two.
  const std::string limit =
      "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....";
  const std::string limit_answer =
      "527316489896542731314987562172453896689271354453698217941825673765134928238769145";
  // The puzzle above with a 4 added at the start of the second row. Its only answer has an 8
  // there, so no answer is left.
  const std::string limit_no_answer =
      "52...6...4.....7.13...........4..8..6......5...........418.........3..2...87.....";
  const std::string limit_two_answers =
      "8..7....4.5....6............3.97...8....43..5....2.9....6......2...6...7..1..83.2";
  const std::string check = "解答不能、問題をチェックしてください！";
  const std::string cut = "試行が200000回を超えたので打ち切りました：";
  // Puzzle, reason, answer, verdict. An empty answer means that no answer block is expected; only
  // the puzzle with a single answer past the limit has one, and its verdict does not ask for the
  // puzzle to be checked.
  const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
      {conflicting, "1行1列と1行5列に同じ数字5があります！", "", check},
      {no_answer, "この問題には答えがありません！", "", check},
      // Sound: nothing in it needs checking, and its answer is known.
      {limit, cut + "答えが1つに決まる正しい問題です！", limit_answer, "マニアを超える難問です！"},
      {limit_no_answer, cut + "この問題には答えがありません！", "", check},
      {limit_two_answers, cut + "答えが2つ以上ある問題です！", "", check},
  };
  for (const auto& [puzzle, reason, answer, verdict] : cases) {
    DrivenRun run(csv_of(puzzle), {"q", ""});
    run.go();
    std::string shown_answer;
    std::string reported_answer;
    // Without an answer both texts stay empty, and the reason is followed directly by the verdict.
    // The report needs its own version, because it lists bare rows where the console shows a
    // bracketed block.
    if (!answer.empty()) {
      shown_answer = std::string(answer_heading) + grid_block(grid_from(answer));
      reported_answer = "\n\u3000\u3000\u3000\u3000■\u3000解答\u3000■\n";
      for (const Row& row : grid_from(answer)) reported_answer += row_text(row) + "\n";
      reported_answer += "\n";
    }
    // Starting from the puzzle block pins everything after it: no rating, time or confirmation
    // prompt can slip in before the farewell.
    const std::string expected_end = grid_block(grid_from(puzzle)) + "\n ☆" + reason + "☆\n" +
                                     shown_answer + "\n\n ☆" + verdict + "☆" + farewell;
    EXPECT_TRUE(run.shown().ends_with(expected_end)) << puzzle << "\n" << run.shown();
    const std::string& report = run.file("Solqbu_q.txt");
    EXPECT_TRUE(report.starts_with("\n ヌペリカ(C++版）\n")) << puzzle;
    // Anchored on the puzzle's ninth row, so that the reason must follow the grid directly, and
    // the report must end at the verdict without a line end.
    EXPECT_TRUE(report.ends_with(row_text(grid_from(puzzle)[8]) + "\n\n☆" + reason + "☆\n" +
                                 reported_answer + "☆" + verdict + "☆"))
        << puzzle << "\n"
        << report;
    // Status 0 is expected here: a puzzle without a usable answer is still a finished run with its
    // report written.
    expect_farewell(run);
  }
}

// The answer shown is the search's first; the report ends with the same note.
TEST(RunProgram, says_so_after_the_rating_when_a_puzzle_has_two_answers) {
  // The typical puzzle without the 5 in its last row. That one given is enough to let in a second
  // answer, yet the search ends normally and the rating is still printed.
  const std::string two_answers =
      "1234...8..5....1...8...3456234567.9.56...1..48...........67.....789.234.9..3.....";
  DrivenRun run(csv_of(two_answers), {"q", ""});
  run.go();
  EXPECT_NE(run.shown().find("\u3000試行係数： 35\n"
                             "\u3000☆別解あり：答えが2つ以上ある問題です！☆\n" +
                             std::string(confirm_prompt) + farewell),
            std::string::npos)
      << run.shown();
  EXPECT_TRUE(run.file("Solqbu_q.txt")
                  .ends_with("\n試行係数：35\n☆別解あり：答えが2つ以上ある問題です！☆"));
  expect_farewell(run);

  // The counterpart: with a single answer the note must be missing from the console and from the
  // report, which then ends at the count.
  DrivenRun sound(csv_of(testing::typical_puzzle), {"q", ""});
  sound.go();
  EXPECT_EQ(sound.shown().find("別解"), std::string::npos);
  EXPECT_TRUE(sound.file("Solqbu_q.txt").ends_with("\n試行係数：42"));
}

TEST(RunProgram, takes_an_ended_input_as_enter_at_every_prompt) {
  // No typed lines at all, so even the name prompt meets the end of the input. The name is then
  // empty, and the report becomes "Solqbu_.txt".
  DrivenRun run(csv_of(testing::typical_puzzle), {});
  run.go();
  EXPECT_TRUE(run.has_file("Solqbu_.txt"));
  EXPECT_NE(run.shown().find(std::string(confirm_prompt) + farewell), std::string::npos);
  expect_farewell(run);
}

TEST(RunProgram, keeps_the_name_as_typed_in_the_report_but_not_in_its_file_name) {
  DrivenRun run(csv_of(testing::typical_puzzle), {"../up", ""});
  run.go();
  // The slash becomes an underscore while the dots stay, so "../up" gives one plain name in the
  // same folder. Fatal, because the next check opens this file.
  ASSERT_TRUE(run.has_file("Solqbu_.._up.txt"));
  EXPECT_TRUE(run.file("Solqbu_.._up.txt")
                  .starts_with(result_file_head("../up", grid_from(testing::typical_puzzle))));
  expect_farewell(run);
}

TEST(RunProgram, says_so_when_the_report_cannot_be_written_and_still_answers) {
  const std::string failure = "\n ☆Solqbu_q.txtに書き込めませんでした！☆\n";
  {
    DrivenRun run(csv_of(testing::typical_puzzle), {"q", ""});
    // Here the report fails when it is made, so the message comes right under the puzzle, before
    // the answer. The search and the rating go on, and only the status tells of the failure at the
    // end.
    run.fake.files.unwritable.insert("Solqbu_q.txt");
    run.go();
    const std::string puzzle_block = grid_block(grid_from(testing::typical_puzzle));
    EXPECT_NE(run.shown().find(puzzle_block + failure + std::string(answer_heading)),
              std::string::npos);
    // Equal first and last positions mean a single occurrence. They would also be equal if the
    // message were absent, which the check before this one rules out.
    EXPECT_EQ(run.shown().find(failure), run.shown().rfind(failure));  // said once
    EXPECT_NE(run.shown().find("試行係数： 42\n"), std::string::npos);
    expect_farewell(run, 1);
  }
  {
    DrivenRun run(csv_of(testing::typical_puzzle), {"q", ""});
    // Here the failure comes only when the report is completed, so the message follows the rating.
    // The earlier report must survive: the new text may not replace it before it is complete.
    run.fake.files.files["Solqbu_q.txt"] = "an earlier report";
    run.fake.files.fail_on_close.insert("Solqbu_q.txt");
    run.go();
    EXPECT_NE(run.shown().find("試行係数： 42\n" + failure + std::string(confirm_prompt)),
              std::string::npos);
    EXPECT_EQ(run.file("Solqbu_q.txt"), "an earlier report");
    expect_farewell(run, 1);
  }
}

// The puzzle file named as the report's place, by the name typed: the run
// stops where the report would be made, and the puzzle stays as it is.
TEST(RunProgram, stops_and_keeps_the_puzzle_when_the_report_would_replace_it) {
  const std::string solq = csv_of(testing::typical_puzzle);
  // The name "foo" leads to "Solqbu_foo.txt", the very path of the puzzle. "bar" is there as bait:
  // a run that asked for another name would read it and raise the count of reads to three.
  DrivenRun run(solq, {"foo", "", "bar"}, "Solqbu_foo.txt");
  run.go();
  EXPECT_EQ(run.shown(), banner_text() + std::string(name_prompt) + std::string(puzzle_heading) +
                             grid_block(grid_from(testing::typical_puzzle)) +
                             "\n ☆Solqbu_foo.txtは問題のファイルそのものです。報告を書くと問題が"
                             "消えるので、別の問題名でやり直してください！☆\n" +
                             std::string(puzzle_file_prompt) + farewell);
  EXPECT_EQ(run.fake.console.reads, 2);  // the name and Enter: no second name is asked for
  // Comparing the whole map shows both that the puzzle's bytes are unchanged and that no other
  // file was made.
  EXPECT_EQ(run.fake.files.files, (std::map<std::string, std::string>{{"Solqbu_foo.txt", solq}}));
  expect_farewell(run, 1);
}

// 1 when the run could not use its puzzle file or write its report; 0 at every
// other end, where the stop of the search is a verdict on the puzzle.
TEST(RunProgram, ends_with_status_1_only_when_the_puzzle_file_or_the_report_fails) {
  std::string no_answer = "12345678." + std::string(72, '.');
  no_answer[4 * 9 + 8] = '9';
  const std::string two_answers =
      "1234...8..5....1...8...3456234567.9.56...1..48...........67.....789.234.9..3.....";
  const std::string limit =
      "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....";
  const std::string typical(testing::typical_puzzle);
  using Files = testing::FakeFileSystem;
  // The setup is a plain function pointer, so its lambdas cannot capture and work only on the
  // files handed to them. A case that gives no path takes the usual puzzle file.
  struct Case {
    std::string what;
    std::optional<std::string> puzzle;  // compact; none for no puzzle file
    void (*prepare)(Files&);
    int status;
    std::string path = std::string(qfile);
  };
  // Does nothing, so that the loop can call the setup of every case without a test for null.
  const auto as_is = [](Files&) {};
  // The cases pair up to separate a verdict from a failure: the puzzle without an answer gives 0,
  // but the same puzzle gives 1 once its report fails on completion. Cutting the typical puzzle to
  // 72 cells leaves eight rows, too few for a puzzle.
  const Case cases[] = {
      {"solved", typical, as_is, 0},
      {"several answers", two_answers, as_is, 0},
      {"clashing givens", "5...5" + std::string(76, '.'), as_is, 0},
      {"no answer", no_answer, as_is, 0},
      {"the limit", limit, as_is, 0},
      {"no puzzle file", std::nullopt, as_is, 1},
      {"too large", typical, [](Files& f) { f.too_large.insert("Solq.txt"); }, 1},
      {"undecodable", typical, [](Files& f) { f.undecodable.insert("Solq.txt"); }, 1},
      {"no puzzle in it", typical.substr(0, 72), as_is, 1},
      {"report not made", typical, [](Files& f) { f.unwritable.insert("Solqbu_q.txt"); }, 1},
      {"report failing at the end", typical,
       [](Files& f) { f.fail_on_close.insert("Solqbu_q.txt"); }, 1},
      {"report of a stop failing at the end", no_answer,
       [](Files& f) { f.fail_on_close.insert("Solqbu_q.txt"); }, 1},
      {"report would be the puzzle file", typical, as_is, 1, "Solqbu_q.txt"},
  };
  for (const Case& c : cases) {
    // The checks sit in a shared helper, whose failures would point to the same lines for each
    // case; the trace adds which one was running.
    SCOPED_TRACE(c.what);
    DrivenRun run(c.puzzle ? std::optional(csv_of(*c.puzzle)) : std::nullopt, {"q", ""}, c.path);
    // After the constructor has stored the puzzle and before the run starts, so the failures are
    // in place when the first file is opened.
    c.prepare(run.fake.files);
    run.go();
    expect_farewell(run, c.status);
  }
}

}  // namespace
}  // namespace nuperika
