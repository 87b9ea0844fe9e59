// The rater driven in-process: CSV in input order whatever the number of
// threads, messages and the summary on standard error, and its exit status.
#include "rate/rate_collection.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <sstream>
#include <thread>

#include "common/message_text.hpp"
#include "fake_platform.hpp"
#include "logic/solve/rating_text.hpp"
#include "logic/solve/se_band.hpp"
#include "logic/text/step_text.hpp"
#include "placement_rule.hpp"
#include "puzzles.hpp"
#include "random_grids.hpp"
#include "rate/rate_screens.hpp"
#include "rate/rating_csv.hpp"
#include "terminal_screen.hpp"

namespace nuperika {
namespace {

// As the CSV writes it, with '.' for an empty cell.
const std::string typical = compact_text(testing::grid_from(testing::typical_puzzle));
const std::string intermediate =
    ".237....68...6.59.9.....7......4.97.3.7.96..2.........5..47.........2....8.......";
const std::string limit =
    "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....";
const std::string clash = "5...5" + std::string(76, '.');
// Past the limit too, with two answers and with none.
const std::string limit_two_answers =
    "8..7....4.5....6............3.97...8....43..5....2.9....6......2...6...7..1..83.2";
const std::string limit_no_answer =
    "52...6...4.....7.13...........4..8..6......5...........418.........3..2...87.....";
// Their answers, as the CSV's last column gives them.
const std::string typical_answer(testing::typical_answer);
const std::string limit_answer =
    "527316489896542731314987562172453896689271354453698217941825673765134928238769145";
const std::string intermediate_answer =
    "123759486874261593965384721216543978357896142498127365532478619641932857789615234";

struct Rated {
  testing::FakePlatform fake;
  int status = -1;
  Rated& go(std::vector<std::string> files, unsigned jobs, bool logic = false) {
    Platform platform = fake.platform();
    status = rate_collections(platform, files, jobs, logic);
    return *this;
  }
  const std::string& csv() const { return fake.console.shown; }
  const std::string& errors() const { return fake.errors.shown; }
};

TEST(RateCollection, writes_one_row_per_puzzle_line_in_input_order) {
  Rated rated;
  rated.fake.files.files["c.txt"] = "# a collection\n" + typical + " 初級\n\n" + clash + "\r\n" +
                                    typical.substr(0, 80) + "\n" + limit + "\n" + intermediate;
  rated.go({"c.txt"}, 2);
  EXPECT_EQ(rated.status, 0);
  EXPECT_EQ(rated.csv(),
            "file,line,puzzle,result,backtracks,level,coefficient,answers,note,answer\n"
            "c.txt,2," +
                typical + ",solved,32,初級,42,1,," + typical_answer +
                "\n"
                "c.txt,4," +
                clash +
                ",conflict,,,,0,1行1列と1行5列に同じ数字5があります,\n"
                "c.txt,5,,invalid,,,,,マスが80個あります、81個にしてください,\n"
                "c.txt,6," +
                limit + ",limit,200001,難問,,1,," + limit_answer +
                "\n"
                "c.txt,7," +
                intermediate + ",solved,238,中級,262,1,," + intermediate_answer + "\n");
  EXPECT_TRUE(rated.errors().starts_with(
      "nuperika: c.txtの5行目：マスが80個あります、81個にしてください\n"));
  EXPECT_EQ(rated.fake.console.reads, 0);  // no prompt
  EXPECT_TRUE(rated.fake.pause.waits.empty());
  EXPECT_EQ(rated.fake.files.files.size(), 1u);  // no report
}

// The level column names a solved puzzle's level, and 難問 only for a puzzle
// past the limit with exactly one answer, as the maker and the book name it.
TEST(RatingCsv, gives_a_level_to_the_solved_and_to_a_limit_row_of_one_answer) {
  const std::pair<std::string, std::string_view> cases[] = {
      {typical, "初級"},       {intermediate, "中級"}, {limit, "難問"},
      {limit_two_answers, ""}, {limit_no_answer, ""},  {clash, ""},
  };
  for (const auto& [puzzle, level] : cases) {
    const Grid grid = testing::grid_from(puzzle);
    EXPECT_EQ(rated_record("c.txt", 1, grid, rate_grid(grid)).level, level) << puzzle;
  }
}

// A puzzle of two answers or more is said so in the note, solved or past the
// limit, lest its level pass it for a good puzzle; the note of a clash stays its own.
TEST(RatingCsv, notes_a_second_answer_beside_the_level) {
  const std::string two_answers =
      "1234...8..5....1...8...3456234567.9.56...1..48...........67.....789.234.9..3.....";
  const std::pair<std::string, std::string_view> cases[] = {
      {two_answers, "別解あり"},
      {limit_two_answers, "別解あり"},
      {typical, ""},
      {limit, ""},
      {limit_no_answer, ""},
      {clash, "1行1列と1行5列に同じ数字5があります"},
  };
  for (const auto& [puzzle, note] : cases) {
    const Grid grid = testing::grid_from(puzzle);
    EXPECT_EQ(rated_record("c.txt", 1, grid, rate_grid(grid)).note, note) << puzzle;
  }
  const Grid grid = testing::grid_from(two_answers);
  const CsvRecord solved = rated_record("c.txt", 1, grid, rate_grid(grid));
  EXPECT_EQ(solved.result, "solved");
  EXPECT_EQ(solved.level, "初級");
  EXPECT_EQ(solved.answers, "2");
}

// A field is quoted when it holds a comma, a quote or a line end, CR alone
// too: a file's name on Linux may hold any of them.
TEST(RatingCsv, quotes_a_field_that_holds_a_comma_a_quote_or_a_line_end) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"問題集.txt", "問題集.txt"},         {"", ""},
      {"a b;c|d\te", "a b;c|d\te"},         {"a,b.txt", "\"a,b.txt\""},
      {"a\"b\".txt", "\"a\"\"b\"\".txt\""}, {"a\nb.txt", "\"a\nb.txt\""},
      {"a\rb.txt", "\"a\rb.txt\""},         {"a\r\nb.txt", "\"a\r\nb.txt\""},
  };
  for (const auto& [text, field] : cases) {
    EXPECT_EQ(csv_field(text), field) << ::testing::PrintToString(std::string(text));
  }
  EXPECT_EQ(csv_row(unreadable_record("a\r.txt", 0, "x")), "\"a\r.txt\",,,unreadable,,,,,x,\n");
}

// Enough lines for many batches in flight at once, of very different costs.
// The file's name needs quoting: a comma, quotes and a line break.
TEST(RateCollection, gives_the_same_rows_in_the_same_order_on_any_number_of_threads) {
  const std::string kinds[] = {typical, limit, clash, intermediate, "x", ""};
  const std::string name = "a,\"b\"\n.txt";
  std::string collection;
  std::string expected(rating_csv_header());
  for (std::size_t i = 0; i < 600; ++i) {
    const std::string& line = kinds[(i * 7 + i / 5) % std::size(kinds)];
    collection += line + "\n";
    if (line.empty()) continue;
    expected += line == "x" ? "\"a,\"\"b\"\"\n.txt\"," + std::to_string(i + 1) +
                                  ",,invalid,,,,,1文字目「x」：マスは数字か.にしてください,\n"
                            : csv_row(rated_record(name, i + 1, testing::grid_from(line),
                                                   rate_grid(testing::grid_from(line))));
  }
  for (const unsigned jobs : {1u, 2u, 5u}) {
    Rated rated;
    rated.fake.files.files[name] = collection;
    rated.go({name}, jobs);
    EXPECT_EQ(rated.csv(), expected) << jobs << " jobs";
  }
}

// Beyond the static chains, with one answer: the forcing chains rate it.
const std::string forcing =
    ".....381....75.43...6.....7.57..63.8..1....7..6.....5....1....98.9.4.1.....6.7...";

std::vector<std::string> csv_lines(const std::string& csv) {
  std::vector<std::string> lines;
  std::istringstream in(csv);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// With --logic every row is the row without it and the four columns of the
// solve by technique, filled only where the puzzle has one answer.
TEST(RateCollection, with_logic_adds_the_se_columns_to_the_same_rows_on_any_number_of_threads) {
  const std::string full(testing::typical_answer);
  const std::string kinds[] = {typical,         limit,   clash, limit_two_answers,
                               limit_no_answer, forcing, "x",   full};
  std::vector<std::string> lines;
  std::string collection;
  for (std::size_t i = 0; i < 70; ++i) {
    lines.push_back(kinds[(i * 3 + i / 7) % std::size(kinds)]);
    collection += lines.back() + "\n";
  }
  for (const unsigned jobs : {1u, 3u}) {
    Rated plain;
    plain.fake.files.files["c.txt"] = collection;
    plain.go({"c.txt"}, jobs);
    Rated logic;
    logic.fake.files.files["c.txt"] = collection;
    logic.go({"c.txt"}, jobs, true);
    const auto rows = csv_lines(plain.csv());
    const auto with_se = csv_lines(logic.csv());
    ASSERT_EQ(rows.size(), with_se.size());
    EXPECT_EQ(with_se[0], rows[0] + ",se,ep,ed,technique");
    std::size_t unknown = 0;
    std::size_t hardest = 0;
    std::size_t easiest = 0;  // a full grid in no band
    for (std::size_t at = 1; at < rows.size(); ++at) {
      const std::string& line = lines[at - 1];
      std::string added = ",,,,";
      // A full grid has nothing to solve, so no SE and no technique, and its note says so.
      if (line == full) {
        EXPECT_NE(rows[at].find(",全部のマスが埋まっています,"), std::string::npos) << rows[at];
      }
      if (line != "x" && line != full && has_one_answer(rate_grid(testing::grid_from(line)))) {
        const LogicSolve solve = solve_by_logic(testing::grid_from(line));
        added = solve.solved ? "," + se_value_text(solve.rating.er_tenths) + "," +
                                   se_value_text(solve.rating.ep_tenths) + "," +
                                   se_value_text(solve.rating.ed_tenths) + ","
                             : ",,,,";
        added += rating_technique_text(solve);
        unknown += solve.solved ? 0 : 1;
        hardest += solve.solved && solve.rating.er_tenths >= 75 ? 1 : 0;
        easiest += solve.solved && solve.rating.er_tenths <= 25 ? 1 : 0;
      }
      EXPECT_EQ(with_se[at], rows[at] + added) << jobs << " jobs, row " << at;
    }
    EXPECT_EQ(plain.errors().find("SE 不明"), std::string::npos);
    EXPECT_NE(logic.errors().find(summary_row("SE 不明", unknown)), std::string::npos)
        << logic.errors();
    EXPECT_NE(logic.errors().find(summary_row("SE 7.5以上", hardest)), std::string::npos)
        << logic.errors();
    EXPECT_NE(logic.errors().find(summary_row("SE 2.5以下", easiest)), std::string::npos)
        << logic.errors();
    EXPECT_GT(hardest, 0u);
  }
}

TEST(RateSummary, puts_each_er_in_its_band_and_an_unfinished_solve_in_the_unknown_one) {
  const std::pair<int, SeBand> bands[] = {
      {10, SeBand::singles}, {25, SeBand::singles}, {26, SeBand::basic}, {39, SeBand::basic},
      {40, SeBand::middle},  {59, SeBand::middle},  {60, SeBand::hard},  {74, SeBand::hard},
      {75, SeBand::chains},  {96, SeBand::chains}};
  for (const auto& [er, band] : bands) {
    LogicSolve solve;
    solve.solved = true;
    solve.rating.er_tenths = er;
    EXPECT_EQ(se_band_of(se_rating_of(solve)), band) << er;
    solve.solved = false;
    EXPECT_EQ(se_band_of(se_rating_of(solve)), SeBand::unknown) << er;
  }
}

// Old Mac files and some exports end lines with CR alone: they rate as the
// same lines ended by LF, counted alike for the progress line's total.
TEST(RateCollection, rates_a_file_with_cr_line_ends_as_the_same_file_with_lf) {
  const std::string lines[] = {"# rated",
                               typical,
                               "",
                               "  x" + typical,
                               clash,
                               "\u3000" + intermediate + "\u3000中級",
                               std::string(600, '1'),
                               typical};
  const auto rated_with = [&](const std::string& end) {
    std::string collection;
    for (const std::string& line : lines) collection += line + end;
    Rated rated;
    rated.fake.errors.terminal = true;
    rated.fake.clock = testing::FakeClock(1.0);  // late enough for the progress line to show
    rated.fake.files.files["c.txt"] = collection;
    rated.go({"c.txt"}, 2);
    EXPECT_EQ(rated.status, 0);
    return std::pair(rated.csv(), rated.errors());
  };
  const auto with_lf = rated_with("\n");
  EXPECT_NE(with_lf.first.find("c.txt,8," + typical + ",solved"), std::string::npos)
      << with_lf.first;
  EXPECT_NE(with_lf.second.find(" / 6 問"), std::string::npos) << with_lf.second;
  for (const std::string end : {"\r\n", "\r"}) {
    EXPECT_EQ(rated_with(end), with_lf) << ::testing::PrintToString(end);
  }
}

// The rows of one puzzle given to the rater, each refused as no line of 81:
// the first message is followed by one that names the run for such a file.
// The file's first two lines with content decide, in one batch or in two.
TEST(RateCollection, points_to_the_run_for_a_file_of_one_puzzle_in_rows) {
  const std::string csv_row = "1,2,3,4,0,0,0,8,0";
  const std::string compact_row = "123400080";
  const auto refused = [](const std::string& file, std::size_t line, std::size_t cells) {
    return "nuperika: " + file + "の" + std::to_string(line) + "行目：マスが" +
           std::to_string(cells) + "個あります、81個にしてください\n";
  };
  const auto hint = [](const std::string& file) {
    return "nuperika: " + file + "が9行で1問の問題なら nuperika " + file + " で解けます\n";
  };
  const std::string blank_lines(40, '\n');
  struct Case {
    const char* what;
    std::string bytes;
    std::string messages;
  };
  const Case cases[] = {
      {"CSV rows", csv_row + "\n" + csv_row + "\n" + csv_row + "\n",
       refused("q.txt", 1, 1) + hint("q.txt") + refused("q.txt", 2, 1) + refused("q.txt", 3, 1)},
      {"rows of nine cells after a comment", "# q\n" + compact_row + "\n\n" + compact_row + "\n",
       refused("q.txt", 2, 9) + hint("q.txt") + refused("q.txt", 4, 9)},
      {"the last line of a batch and the first of the next",
       blank_lines.substr(0, 31) + csv_row + "\n" + compact_row + "\n",
       refused("q.txt", 32, 1) + hint("q.txt") + refused("q.txt", 33, 9)},
      {"two batches apart", csv_row + blank_lines + blank_lines + csv_row + "\n",
       refused("q.txt", 1, 1) + hint("q.txt") + refused("q.txt", 81, 1)},
      {"one row alone", "\n" + csv_row + "\n", refused("q.txt", 2, 1)},
      {"a row, then a puzzle", csv_row + "\n" + typical + "\n" + csv_row + "\n",
       refused("q.txt", 1, 1) + refused("q.txt", 3, 1)},
      {"a puzzle, then rows", typical + "\n" + csv_row + "\n" + csv_row + "\n",
       refused("q.txt", 2, 1) + refused("q.txt", 3, 1)},
      {"a row, then other refused lines", csv_row + "\n" + typical.substr(0, 80) + "\n",
       refused("q.txt", 1, 1) + refused("q.txt", 2, 80)},
  };
  for (const Case& c : cases) {
    for (const unsigned jobs : {1u, 3u}) {
      Rated rated;
      rated.fake.files.files["q.txt"] = c.bytes;
      rated.go({"q.txt"}, jobs);
      EXPECT_EQ(rated.errors().substr(0, rated.errors().find("\n結果")), c.messages)
          << c.what << ", " << jobs << " jobs";
    }
  }

  // Once for each file, after its own first message; standard input is saved first.
  Rated rated;
  rated.fake.files.files["q.txt"] = csv_row + "\n" + csv_row + "\n";
  rated.fake.files.files["問題 1.txt"] = compact_row + "\n" + compact_row + "\n";
  rated.fake.files.standard_input = csv_row + "\n" + csv_row + "\n";
  rated.go({"q.txt", "問題 1.txt", "-"}, 2);
  EXPECT_EQ(
      rated.errors().substr(0, rated.errors().find("\n結果")),
      refused("q.txt", 1, 1) + hint("q.txt") + refused("q.txt", 2, 1) +
          refused("問題 1.txt", 1, 9) +
          "nuperika: 問題 1.txtが9行で1問の問題なら nuperika \"問題 1.txt\" で解けます\n" +
          refused("問題 1.txt", 2, 9) + refused("標準入力", 1, 1) +
          "nuperika: 標準入力が9行で1問の問題なら、Solq.txt に保存して nuperika で解けます\n" +
          refused("標準入力", 2, 1));
}

// A file that cannot be read gets a row of its own where its rows would have
// been, and its message in its place among those of the lines.
TEST(RateCollection, rates_the_other_files_when_one_cannot_be_read_and_exits_with_1) {
  Rated rated;
  rated.fake.files.files["a.txt"] = typical + "\nx\n";
  rated.fake.files.files["broken.txt"] = clash + "\n";
  rated.fake.files.fail_midway.insert("broken.txt");
  rated.fake.files.standard_input = intermediate + "\n";
  rated.go({"a.txt", "missing.txt", "broken.txt", "-"}, 2);
  EXPECT_EQ(rated.status, 1);
  const std::string missing = "missing.txtを開けません（ファイルがないか、フォルダか、読めません）";
  const std::string broken = "broken.txtの1行目より後を読めませんでした";
  EXPECT_EQ(rated.csv(),
            "file,line,puzzle,result,backtracks,level,coefficient,answers,note,answer\n"
            "a.txt,1," +
                typical + ",solved,32,初級,42,1,," + typical_answer +
                "\n"
                "a.txt,2,,invalid,,,,,1文字目「x」：マスは数字か.にしてください,\n"
                "missing.txt,,,unreadable,,,,," +
                missing +
                ",\n"
                "broken.txt,1," +
                clash +
                ",conflict,,,,0,1行1列と1行5列に同じ数字5があります,\n"
                "broken.txt,2,,unreadable,,,,," +
                broken +
                ",\n"
                "-,1," +
                intermediate + ",solved,238,中級,262,1,," + intermediate_answer + "\n");
  EXPECT_TRUE(rated.errors().starts_with(
      "nuperika: a.txtの2行目：1文字目「x」：マスは数字か.にしてください\n"
      "nuperika: " +
      missing + "\nnuperika: " + broken + "\n"))
      << rated.errors();
  EXPECT_NE(rated.errors().find("\nunreadable             2\n合計                   4\n"),
            std::string::npos)
      << rated.errors();
}

// Rows that cannot be written would be lost: the rater stops at once and says so.
TEST(RateCollection, stops_when_its_output_cannot_be_written) {
  Rated rated;
  rated.fake.console.full = true;
  rated.fake.files.files["c.txt"] = typical + "\n" + limit + "\n";
  rated.go({"c.txt"}, 1);
  EXPECT_EQ(rated.status, 1);
  EXPECT_EQ(rated.errors(),
            "nuperika: 標準出力に書き込めませんでした（ディスクがいっぱいか、書き込めない先です）。"
            "止めます\n");
}

TEST(RateCollection, ends_with_a_summary_of_results_levels_and_answers) {
  Rated rated;
  rated.fake.clock = testing::FakeClock(2.0);
  rated.fake.files.files["c.txt"] = typical + "\n" + typical + "\n" + limit + "\n" + clash +
                                    "\nx\n" + intermediate + "\n" + limit_two_answers + "\n" +
                                    limit_no_answer + "\n";
  rated.go({"c.txt"}, 1);
  const std::string summary =
      "\n"
      "結果                件数\n"
      "solved                 3\n"
      "  初級                 2\n"
      "  中級                 1\n"
      "  上級                 0\n"
      "  マニア               0\n"
      "no-answer              0\n"
      "limit                  3\n"
      "  難問                 1\n"
      "conflict               1\n"
      "invalid                1\n"
      "unreadable             0\n"
      "合計                   8\n"
      "答えが2つ以上          1\n"
      "時間(秒)： 2.000\n"
      "速さ(問/秒)： 4.0\n";
  EXPECT_TRUE(rated.errors().ends_with(summary)) << rated.errors();
}

// A person at a terminal sees the count, the total, the rate and the time
// left, redrawn in place; none of it stays once the summary is written. The
// total is counted first only when every input can be read twice.
TEST(RateCollection, draws_a_progress_line_only_at_a_terminal) {
  std::string collection;
  for (int i = 0; i < 1000; ++i) collection += typical + "\n";
  struct Case {
    bool terminal;
    std::string input;  // "-" for standard input
    bool regular;
    bool total;
  };
  const Case cases[] = {
      {false, "c.txt", true, false}, {true, "c.txt", true, true}, {true, "c.txt", false, false},
      {true, "-", true, true},       {true, "-", false, false},
  };
  for (const Case& c : cases) {
    const std::string what = c.input + (c.regular ? " regular" : " a pipe");
    Rated rated;
    rated.fake.errors.terminal = c.terminal;
    rated.fake.clock = testing::FakeClock(0.1);
    rated.fake.files.files["c.txt"] = collection;
    if (!c.regular) rated.fake.files.not_regular.insert("c.txt");
    rated.fake.files.standard_input = collection;
    rated.fake.files.standard_input_regular = c.regular;
    rated.go({c.input}, 1);
    const std::string& shown = rated.errors();
    EXPECT_NE(rated.csv().find("," + std::to_string(1000) + "," + typical), std::string::npos)
        << what;
    if (!c.terminal) {
      EXPECT_EQ(shown.find('\r'), std::string::npos);
      continue;
    }
    const std::size_t first = shown.find("\r");
    ASSERT_NE(first, std::string::npos) << what;
    EXPECT_EQ(shown.find(" / 1000 問\u3000", first) != std::string::npos, c.total) << what << shown;
    EXPECT_EQ(shown.find("\u3000残り ", first) != std::string::npos, c.total) << what << shown;
    EXPECT_NE(shown.find(" 問/秒", first), std::string::npos) << what << shown;
    // Wiped: the last carriage return comes right before the summary.
    const std::size_t summary = shown.find("\n結果");
    ASSERT_NE(summary, std::string::npos) << what;
    EXPECT_EQ(shown.rfind('\r'), summary - 1) << what;
  }
}

// Both streams on one terminal: each row shows whole on a line of its own,
// never run into the progress line, and nothing of the progress line stays.
TEST(RateCollection, keeps_rows_and_the_progress_line_apart_on_one_terminal) {
  std::string collection;
  for (int i = 0; i < 1000; ++i) collection += typical + "\n";
  Rated rated;
  std::string screen;
  rated.fake.share_one_terminal(screen);
  rated.fake.clock = testing::FakeClock(0.1);
  rated.fake.files.files["c.txt"] = collection;
  rated.go({"c.txt"}, 2);
  const std::string& errors = rated.errors();
  ASSERT_NE(errors.find(" / 1000 問\u3000"), std::string::npos) << "no progress line was drawn";
  const std::string summary = errors.substr(errors.rfind('\r') + 1);
  EXPECT_EQ(testing::terminal_lines(screen), testing::lines_of(rated.csv() + summary));
}

// After `>> f` the rows written would be read back as puzzles without end;
// after `> f` the shell has emptied f. Such an input stops the whole command
// before anything is read or written; a pipe or a device never is one.
TEST(RateCollection, refuses_an_input_that_is_its_own_output_before_reading_anything) {
  struct Case {
    std::vector<std::string> inputs;
    std::string output;  // the file standard output goes to
    bool input_is_output;
    std::vector<std::string> named;  // as the messages name them; none: rated as usual
  };
  const Case cases[] = {
      {{"c.txt"}, "c.txt", false, {"c.txt"}},
      {{"a.txt", "c.txt", "a.txt", "c.txt"}, "c.txt", false, {"c.txt"}},
      {{"-", "a.txt"}, "c.txt", true, {"標準入力"}},
      {{"a.txt"}, "c.txt", false, {}},
      {{"pipe"}, "pipe", false, {}},
  };
  for (const Case& c : cases) {
    Rated rated;
    rated.fake.files.files["a.txt"] = typical + "\n";
    rated.fake.files.files["c.txt"] = typical + "\n";
    rated.fake.files.files["pipe"] = typical + "\n";
    rated.fake.files.not_regular.insert("pipe");
    rated.fake.files.standard_output_file = c.output;
    rated.fake.files.standard_input = typical + "\n";
    rated.fake.files.standard_input_is_output = c.input_is_output;
    rated.go(c.inputs, 2);
    const std::string what = c.inputs.front() + " of " + std::to_string(c.inputs.size());
    if (c.named.empty()) {
      EXPECT_EQ(rated.status, 0) << what;
      EXPECT_NE(rated.csv().find(typical), std::string::npos) << what;
      continue;
    }
    std::string messages;
    for (const std::string& name : c.named) messages += message_line(input_is_output_reason(name));
    EXPECT_EQ(rated.status, 1) << what;
    EXPECT_EQ(rated.errors(), messages) << what;
    EXPECT_EQ(rated.csv(), "") << what;
  }
}

// After `2>> f` the messages would be read back as lines without end. Such an
// input is refused too, and its message goes where it feeds no input:
// standard output when standard error is an input, nowhere when both are.
TEST(RateCollection, refuses_an_input_that_is_its_own_standard_error_writing_into_no_input) {
  enum class Shown { not_refused, on_errors, on_output, nowhere };
  struct Case {
    std::vector<std::string> inputs;
    std::string output;  // the files standard output and standard error go to
    std::string errors;
    bool input_is_output;
    bool input_is_errors;
    std::vector<std::string> messages;
    Shown shown;
  };
  const std::string errors_c = message_line(input_is_errors_reason("c.txt"));
  const std::string output_a = message_line(input_is_output_reason("a.txt"));
  const Case cases[] = {
      {{"c.txt"}, "", "c.txt", false, false, {errors_c}, Shown::on_output},
      {{"c.txt", "a.txt", "c.txt"}, "", "c.txt", false, false, {errors_c}, Shown::on_output},
      {{"a.txt", "-"},
       "",
       "c.txt",
       false,
       true,
       {message_line(input_is_errors_reason("標準入力"))},
       Shown::on_output},
      {{"a.txt", "c.txt"}, "a.txt", "c.txt", false, false, {}, Shown::nowhere},
      {{"c.txt"}, "c.txt", "c.txt", false, false, {}, Shown::nowhere},  // &>> c.txt
      {{"-", "c.txt"}, "", "c.txt", true, false, {}, Shown::nowhere},
      {{"a.txt", "c.txt"}, "a.txt", "pipe", false, false, {output_a}, Shown::on_errors},
      {{"a.txt"}, "", "c.txt", false, false, {}, Shown::not_refused},
      {{"pipe"}, "", "pipe", false, false, {}, Shown::not_refused},
  };
  for (const Case& c : cases) {
    Rated rated;
    rated.fake.files.files["a.txt"] = typical + "\n";
    rated.fake.files.files["c.txt"] = typical + "\n";
    rated.fake.files.files["pipe"] = typical + "\n";
    rated.fake.files.not_regular.insert("pipe");
    rated.fake.files.standard_output_file = c.output;
    rated.fake.files.standard_error_file = c.errors;
    rated.fake.files.standard_input = typical + "\n";
    rated.fake.files.standard_input_is_output = c.input_is_output;
    rated.fake.files.standard_input_is_errors = c.input_is_errors;
    rated.go(c.inputs, 2);
    std::string what;
    for (const std::string& input : c.inputs) what += input + " ";
    what += "> " + c.output + " 2> " + c.errors;
    if (c.shown == Shown::not_refused) {
      EXPECT_EQ(rated.status, 0) << what;
      EXPECT_NE(rated.csv().find(typical), std::string::npos) << what;
      continue;
    }
    std::string messages;
    for (const std::string& message : c.messages) messages += message;
    EXPECT_EQ(rated.status, 1) << what;
    EXPECT_EQ(rated.errors(), c.shown == Shown::on_errors ? messages : "") << what;
    EXPECT_EQ(rated.csv(), c.shown == Shown::on_output ? messages : "") << what;
  }
}

// A file that cannot be opened gets its row where its rows would have been,
// after every row before it, however long the worker rating those takes: here
// it is held back until well after the rater has come to the missing file.
TEST(RateCollection, writes_an_unreadable_files_row_after_the_rows_of_a_worker_held_back) {
  const std::string fullwidth = "１２３４" + typical.substr(4);  // decoded on the worker
  Rated rated;
  rated.fake.files.files["slow.txt"] = fullwidth + "\n" + typical + "\n";
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  rated.fake.files.while_decoding = [released] { released.wait(); };
  std::thread releaser([&release] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    release.set_value();
  });
  rated.go({"slow.txt", "missing.txt"}, 2);
  releaser.join();
  const std::string unreadable = unreadable_collection_reason("missing.txt");
  EXPECT_EQ(rated.csv(), std::string(rating_csv_header()) + "slow.txt,1," + typical +
                             ",solved,32,初級,42,1,," + typical_answer + "\n" + "slow.txt,2," +
                             typical + ",solved,32,初級,42,1,," + typical_answer + "\n" +
                             csv_row(unreadable_record("missing.txt", 0, unreadable)));
  EXPECT_EQ(rated.status, 1);
}

// The answer column: for every row that has one, the answer keeps the
// puzzle's givens and fills every row, column and box; a solved puzzle's is
// the run's, even with two answers; past the limit only the one answer is
// given.
TEST(RateCollection, gives_an_answer_that_keeps_the_givens_and_fills_every_unit) {
  testing::Draw draw(20261217);
  std::vector<std::string> puzzles = {typical,
                                      limit,
                                      clash,
                                      intermediate,
                                      std::string(testing::beyond_limit_puzzle),
                                      std::string(testing::sparse_puzzle)};
  for (int i = 0; i < 60; ++i) {
    Grid grid = testing::random_solved_grid(draw);
    testing::empty_cells(grid, 30 + draw.below(30), draw);
    puzzles.push_back(compact_text(grid));
  }
  std::string collection;
  for (const std::string& puzzle : puzzles) collection += puzzle + "\n";
  Rated rated;
  rated.fake.files.files["c.txt"] = collection;
  rated.go({"c.txt"}, 2);
  ASSERT_EQ(rated.status, 0);
  std::size_t answered = 0;
  std::size_t line = 0;
  for (const std::string& row : testing::lines_of(rated.csv())) {
    if (line++ == 0) continue;  // the header
    const std::string answer = row.substr(row.rfind(',') + 1);
    const std::string& puzzle = puzzles[line - 2];
    const GridRating rating = rate_grid(testing::grid_from(puzzle));
    const bool expected = rating.verdict == Verdict::solved ||
                          (rating.verdict == Verdict::limit && rating.answers == 1);
    ASSERT_EQ(!answer.empty(), expected) << row;
    if (answer.empty()) continue;
    ++answered;
    EXPECT_TRUE(testing::is_answer_of(testing::grid_from(answer), testing::grid_from(puzzle)))
        << row;
    if (rating.verdict == Verdict::solved) {
      EXPECT_EQ(answer, compact_text(rating.grid)) << row;
    }
  }
  EXPECT_EQ(line, puzzles.size() + 1);
  EXPECT_GE(answered, 40u);
}

}  // namespace
}  // namespace nuperika
