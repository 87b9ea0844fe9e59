// The maker driven in-process: what it writes is rated again by the rater and
// counted by the plain counter; the puzzles are lean, symmetric when asked,
// the same on any number of threads, and a target out of reach stops it.
#include "make/make_puzzles.hpp"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <variant>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/run_command_line.hpp"
#include "common/message_text.hpp"
#include "fake_platform.hpp"
#include "lean_puzzle.hpp"
#include "make/digging.hpp"
#include "make/make_target.hpp"
#include "make/puzzle_maker.hpp"
#include "puzzles.hpp"
#include "random_grids.hpp"
#include "rating/grid_rating.hpp"
#include "reference_answer_counter.hpp"
#include "solver/answer_counter.hpp"
#include "terminal_screen.hpp"

namespace nuperika {
namespace {

MakeTarget target_of(std::string_view level) {
  const auto parsed = parse_make_target(level);
  EXPECT_TRUE(std::holds_alternative<MakeTarget>(parsed)) << level;
  return std::get<MakeTarget>(parsed);
}

struct Made {
  testing::FakePlatform fake;
  int status = -1;
  Made& go(const MakeRequest& request, unsigned jobs = 2) {
    Platform platform = fake.platform();
    status = make_puzzles(platform, request, jobs);
    return *this;
  }
  Made& go(const std::vector<std::string>& args) {
    Platform platform = fake.platform();
    status = run_command_line(platform, args, [] { return std::uint64_t{42}; });
    return *this;
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> lines;
    std::istringstream in(fake.console.shown);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

MakeRequest request_for(std::string_view level, std::size_t count,
                        Symmetry symmetry = Symmetry::none, std::uint64_t seed = 7) {
  MakeRequest request;
  request.target = target_of(level);
  request.count = count;
  request.seed = seed;
  request.seed_named = true;
  request.symmetry = symmetry;
  return request;
}

// The CSV rows of the rater on the lines, each field by its column's name.
// Made puzzles hold no comma or quote, so a plain split reads every field.
std::vector<std::map<std::string, std::string>> rated_rows(const std::string& collection) {
  testing::FakePlatform fake;
  fake.files.files["made.txt"] = collection;
  Platform platform = fake.platform();
  EXPECT_EQ(run_command_line(platform, {"--rate", "made.txt"}, [] { return std::uint64_t{0}; }), 0);
  const auto split = [](const std::string& line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
      if (c == ',') {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    return fields;
  };
  std::istringstream in(fake.console.shown);
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> names = split(line);
  std::vector<std::map<std::string, std::string>> rows;
  while (std::getline(in, line)) {
    const std::vector<std::string> fields = split(line);
    EXPECT_EQ(fields.size(), names.size()) << line;
    std::map<std::string, std::string>& row = rows.emplace_back();
    for (std::size_t i = 0; i < fields.size() && i < names.size(); ++i) row[names[i]] = fields[i];
  }
  return rows;
}

bool is_puzzle_line(const std::string& line) {
  return line.size() == 81 && line.find_first_not_of("123456789.") == std::string::npos;
}

// Where a given at (r, c), rows and columns counted from 1, must have its
// images, as the usage's table of kinds says it; written apart from the
// maker's own orbits, so that the two check each other.
std::vector<std::pair<int, int>> images_of(Symmetry kind, int r, int c) {
  const std::pair<int, int> half{10 - r, 10 - c};
  const std::pair<int, int> quarter{c, 10 - r};
  const std::pair<int, int> three_quarters{10 - c, r};
  const std::pair<int, int> mirror{r, 10 - c};
  const std::pair<int, int> flip{10 - r, c};
  const std::pair<int, int> diagonal{c, r};
  const std::pair<int, int> antidiagonal{10 - c, 10 - r};
  switch (kind) {
    case Symmetry::none:
      return {};
    case Symmetry::half_turn:
      return {half};
    case Symmetry::quarter_turn:
      return {quarter, half, three_quarters};
    case Symmetry::mirror:
      return {mirror};
    case Symmetry::flip:
      return {flip};
    case Symmetry::diagonal:
      return {diagonal};
    case Symmetry::antidiagonal:
      return {antidiagonal};
    case Symmetry::mirror_flip:
      return {mirror, flip, half};
    case Symmetry::diagonals:
      return {diagonal, antidiagonal, half};
    case Symmetry::all:
      return {quarter, half, three_quarters, mirror, flip, diagonal, antidiagonal};
  }
  return {};
}

struct TargetCase {
  std::string_view level;
  std::vector<std::string> shape;  // --symmetric, --givens
  std::size_t count;
  std::string_view level_shown;  // the rater's level column: 難問 for a limit row
  std::int64_t least;
  std::int64_t most;
};

// Whether a puzzle still rates as asked, by the rating the rater gives, apart
// from the maker's own rule: one answer, solved within the band, or past the
// limit for 難問.
bool rates_as_asked(const Grid& puzzle, const TargetCase& c) {
  const GridRating rating = rate_grid(puzzle);
  if (rating.answers != 1) return false;
  if (c.level_shown == "難問") return rating.verdict == Verdict::limit;
  return rating.verdict == Verdict::solved && rating.backtracks >= c.least &&
         rating.backtracks <= c.most;
}

// Every puzzle made is rated by the rater as asked and has one answer by the
// plain counter; its givens lie in whole orbits of the kind, in the number
// asked, and it is lean: no orbit of givens can go, by the maker's rule and by
// the rating itself, each removal losing the one answer or the level asked or
// the fewest givens asked.
void expect_made_as_asked(const TargetCase& c) {
  std::string shown = std::string(c.level);
  for (const std::string& arg : c.shape) shown += " " + arg;
  SCOPED_TRACE(shown);
  std::vector<std::string> args{
      "--make", std::string(c.level), "--count", std::to_string(c.count), "--seed", "7", "--jobs",
      "2"};
  args.insert(args.end(), c.shape.begin(), c.shape.end());
  const auto parsed = parse_command_line(args);
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
  const MakeRequest request = std::get<CommandLine>(parsed).make;
  Made made;
  made.go(args);
  ASSERT_EQ(made.status, 0) << made.fake.errors.shown;
  const std::vector<std::string> lines = made.lines();
  ASSERT_EQ(lines.size(), c.count);
  const auto rows = rated_rows(made.fake.console.shown);
  ASSERT_EQ(rows.size(), c.count);
  const DigRule rule{[&](const Grid& dug) { return request.target.may_stand(dug); },
                     request.givens ? request.givens->least : 0};
  for (std::size_t i = 0; i < c.count; ++i) {
    const std::string& line = lines[i];
    ASSERT_TRUE(is_puzzle_line(line)) << line;
    std::map<std::string, std::string> row = rows[i];
    EXPECT_EQ(row["puzzle"], line);
    const bool beyond = c.level_shown == "難問";
    EXPECT_EQ(row["result"], beyond ? "limit" : "solved") << line;
    EXPECT_EQ(row["level"], c.level_shown) << line;
    if (!beyond) {
      const std::int64_t backtracks = std::stoll(row["backtracks"]);
      EXPECT_GE(backtracks, c.least) << line;
      EXPECT_LE(backtracks, c.most) << line;
    }
    EXPECT_EQ(row["answers"], "1") << line;
    const Grid puzzle = testing::grid_from(line);
    EXPECT_EQ(testing::reference_count_answers(puzzle, 2), 1) << line;
    for (int cell = 0; cell < 81; ++cell) {
      if (line[static_cast<std::size_t>(cell)] == '.') continue;
      for (const auto& [r, col] : images_of(request.symmetry, cell / 9 + 1, cell % 9 + 1)) {
        EXPECT_NE(line[static_cast<std::size_t>((r - 1) * 9 + col - 1)], '.')
            << line << ": a given at cell " << cell << " without its image";
      }
    }
    const int givens = given_count(puzzle);
    if (request.givens) {
      EXPECT_GE(givens, request.givens->least) << line;
      EXPECT_LE(givens, request.givens->most) << line;
    }
    EXPECT_TRUE(testing::is_lean(puzzle, orbits_of(request.symmetry), rule)) << line;
    const int fewest = request.givens ? request.givens->least : 0;
    for (int cell = 0; cell < 81; ++cell) {
      if (line[static_cast<std::size_t>(cell)] == '.') continue;
      Grid dug = puzzle;
      dug[cell / 9][cell % 9] = 0;
      for (const auto& [r, col] : images_of(request.symmetry, cell / 9 + 1, cell % 9 + 1)) {
        dug[r - 1][col - 1] = 0;
      }
      if (given_count(dug) < fewest) continue;
      EXPECT_FALSE(rates_as_asked(dug, c)) << line << ": the orbit of cell " << cell << " can go";
    }
  }
}

TEST(MakePuzzles, makes_puzzles_the_rater_rates_as_asked_with_one_answer_and_no_given_to_spare) {
  const TargetCase cases[] = {
      {"初級", {}, 4, "初級", 0, 100},
      {"中級", {}, 4, "中級", 101, 5000},
      {"上級", {}, 3, "上級", 5001, 9000},
      {"マニア", {}, 3, "マニア", 9001, 200000},
      {"難問", {}, 2, "難問", 200001, 200001},
      {"90-100", {}, 3, "初級", 90, 100},
      {"101-110", {}, 3, "中級", 101, 110},
      {"0-0", {}, 2, "初級", 0, 0},
      {"初級", {"--symmetric"}, 3, "初級", 0, 100},
      {"上級", {"--symmetric"}, 2, "上級", 5001, 9000},
      {"マニア", {"--symmetric"}, 2, "マニア", 9001, 200000},
  };
  for (const TargetCase& c : cases) expect_made_as_asked(c);
}

// Every kind, by either of its words; the givens are unions of its orbits.
TEST(MakePuzzles, lays_the_givens_of_every_kind_in_whole_orbits_that_none_can_leave) {
  for (const SymmetryWords& kind : symmetry_words) {
    expect_made_as_asked({"中級", {"--symmetric", std::string(kind.word)}, 2, "中級", 101, 5000});
  }
  expect_made_as_asked({"初級", {"--symmetric=回転"}, 2, "初級", 0, 100});
}

// Lean at every level under every kind, 難問 included.
TEST(MakePuzzles, makes_lean_puzzles_of_every_level_under_every_kind) {
  const TargetCase levels[] = {
      {"初級", {}, 1, "初級", 0, 100},         {"中級", {}, 1, "中級", 101, 5000},
      {"上級", {}, 1, "上級", 5001, 9000},     {"マニア", {}, 1, "マニア", 9001, 200000},
      {"難問", {}, 1, "難問", 200001, 200001},
  };
  for (const TargetCase& level : levels) {
    for (const SymmetryWords& kind : symmetry_words) {
      TargetCase c = level;
      c.shape = {"--symmetric", std::string(kind.japanese)};
      expect_made_as_asked(c);
    }
  }
}

// Digging stops at the fewest givens asked, and a try with more than the most
// asked is given up; every puzzle then is lean, or at the fewest.
TEST(MakePuzzles, keeps_the_givens_within_the_band_asked) {
  const TargetCase cases[] = {
      {"初級", {"--givens", "30-32"}, 4, "初級", 0, 100},
      {"中級", {"--givens", "23-26"}, 3, "中級", 101, 5000},
      {"初級", {"--givens", "28-29", "--symmetric", "90"}, 2, "初級", 0, 100},
      {"初級", {"--givens", "20-40", "--symmetric", "mirror"}, 2, "初級", 0, 100},
  };
  for (const TargetCase& c : cases) expect_made_as_asked(c);
}

// A removal refused once may be allowed after others: here cell 0 may go only
// once cell 1 has, and cell 1 comes after it in the order. Digging that stops
// after one round leaves cell 0, which the check of leanness sees.
TEST(Digging, goes_round_until_no_orbit_refused_once_can_go_after_others) {
  testing::Draw draw(20261217);
  const Grid full = testing::random_solved_grid(draw);
  std::vector<Orbit> order(2);
  order[0].cells[0] = 0;
  order[0].size = 1;
  order[1].cells[0] = 1;
  order[1].size = 1;
  const DigRule rule{[](const Grid& dug) { return dug[0][0] != 0 || dug[0][1] == 0; }, 0};
  const Grid dug = dig(full, order, rule);
  EXPECT_EQ(dug[0][0], 0);
  EXPECT_EQ(dug[0][1], 0);
  EXPECT_TRUE(testing::is_lean(dug, order, rule));
  Grid one_round = full;
  one_round[0][1] = 0;  // what a single round leaves
  EXPECT_FALSE(testing::is_lean(one_round, order, rule));
  // The fewest givens asked stop it: one removal would leave 80.
  const Grid stopped = dig(full, order, {rule.may_stand, 80});
  EXPECT_EQ(given_count(stopped), 80);
  EXPECT_TRUE(testing::is_lean(stopped, order, {rule.may_stand, 80}));
}

TEST(MakePuzzles, gives_the_same_puzzles_for_a_seed_on_any_number_of_threads_and_counts) {
  const auto made_with = [](Symmetry symmetry, std::size_t count, unsigned jobs) {
    Made made;
    made.go(request_for("中級", count, symmetry, 123456789), jobs);
    EXPECT_EQ(made.status, 0);
    return made.fake.console.shown;
  };
  for (const Symmetry symmetry : {Symmetry::none, Symmetry::half_turn, Symmetry::diagonals}) {
    const std::string one = made_with(symmetry, 30, 1);
    EXPECT_EQ(made_with(symmetry, 30, 2), one);
    EXPECT_EQ(made_with(symmetry, 30, 5), one);
    // Each puzzle comes from its own stream: fewer puzzles are the first ones.
    EXPECT_EQ(made_with(symmetry, 10, 2), one.substr(0, 10 * 82));
  }
  Made other;
  other.go(request_for("中級", 30, Symmetry::none, 123456790));
  EXPECT_NE(other.fake.console.shown, made_with(Symmetry::none, 30, 1));
}

TEST(MakePuzzles, stops_at_the_first_puzzle_out_of_reach_keeping_those_before_it) {
  // With one try each, some puzzles of 上級 come and some do not.
  MakeRequest request = request_for("上級", 40);
  request.tries_per_puzzle = 1;
  std::string expected;
  std::size_t first_missing = 0;
  for (;; ++first_missing) {
    const MadePuzzle made = make_puzzle(request, first_missing);
    if (!made.puzzle) break;
    expected += compact_text(*made.puzzle) + "\n";
    // The rating it was checked with stays with it.
    const GridRating rated = rate_grid(*made.puzzle);
    EXPECT_EQ(made.rating.backtracks, rated.backtracks);
    EXPECT_EQ(made.rating.grid, rated.grid);
    EXPECT_EQ(made.rating.answers, rated.answers);
    EXPECT_EQ(made.rating.counted_answer, rated.counted_answer);
  }
  ASSERT_GT(first_missing, 0u);  // so that there are puzzles before it to keep
  ASSERT_LT(first_missing, request.count);
  Made made;
  made.go(request);
  EXPECT_EQ(made.status, 1);
  EXPECT_EQ(made.fake.console.shown, expected);
  const std::string& errors = made.fake.errors.shown;
  EXPECT_TRUE(errors.starts_with("nuperika: " + std::to_string(first_missing + 1) +
                                 "問目：盤を1回試しても「上級」の問題ができなかったので止めます\n"))
      << errors;
  EXPECT_NE(
      errors.find("作った問題" + std::string(24 - 10 - std::to_string(first_missing).size(), ' ') +
                  std::to_string(first_missing) + "\n"),
      std::string::npos)
      << errors;
  EXPECT_NE(errors.find("\n試した盤"), std::string::npos) << errors;
}

TEST(MakePuzzles, stops_at_once_with_status_1_when_the_output_cannot_be_written) {
  Made made;
  made.fake.console.full = true;
  made.go(request_for("初級", 1000));
  EXPECT_EQ(made.status, 1);
  EXPECT_EQ(made.fake.errors.shown, message_line(output_failure_reason()));
}

TEST(MakePuzzles, ends_with_a_summary_and_shows_a_chosen_seed_first) {
  MakeRequest request = request_for("初級", 3);
  request.seed_named = false;
  request.seed = 18446744073709551615u;
  Made made;
  made.go(request);
  EXPECT_EQ(made.status, 0);
  const std::string& errors = made.fake.errors.shown;
  EXPECT_TRUE(
      errors.starts_with("nuperika: 種は 18446744073709551615 です（--seed "
                         "18446744073709551615 で同じ問題をもう一度作れます）\n"))
      << errors;
  std::size_t tries = 0;
  for (std::uint64_t i = 0; i < 3; ++i) {
    tries += make_puzzle(request, i).tries;
  }
  const std::string tried = std::to_string(tries);
  EXPECT_NE(
      errors.find("\n難しさ              初級\n点対称            いいえ\n作った問題             3\n"
                  "試した盤" +
                  std::string(24 - 8 - tried.size(), ' ') + tried + "\n時間(秒)： "),
      std::string::npos)
      << errors;
  EXPECT_TRUE(errors.ends_with("\n種： 18446744073709551615\n")) << errors;
  EXPECT_EQ(made.fake.console.reads, 0);  // no prompt
  EXPECT_TRUE(made.fake.pause.waits.empty());
}

TEST(MakePuzzles, draws_a_seed_when_none_is_named_and_shows_it) {
  Made drawn;
  drawn.go({"--make", "初級", "--count", "2"});
  Made named;
  named.go({"--make", "初級", "--count", "2", "--seed", "42"});
  EXPECT_EQ(drawn.status, 0);
  EXPECT_EQ(drawn.fake.console.shown, named.fake.console.shown);
  EXPECT_TRUE(drawn.fake.errors.shown.starts_with("nuperika: 種は 42 です"))
      << drawn.fake.errors.shown;
  EXPECT_TRUE(named.fake.errors.shown.starts_with("\n難しさ")) << named.fake.errors.shown;
}

TEST(MakePuzzles, refuses_a_bad_command_line_with_the_usage_and_status_2) {
  Made made;
  made.go({"--make", "やさしい"});
  EXPECT_EQ(made.status, 2);
  EXPECT_TRUE(made.fake.console.shown.empty());
  EXPECT_TRUE(made.fake.errors.shown.starts_with("nuperika: 難しさは 初級 中級 上級 マニア 難問"))
      << made.fake.errors.shown;
  EXPECT_NE(made.fake.errors.shown.find("\n使い方：\n"), std::string::npos);
}

TEST(MakePuzzles, draws_a_progress_line_only_at_a_terminal) {
  for (const bool terminal : {false, true}) {
    Made made;
    made.fake.errors.terminal = terminal;
    made.fake.clock = testing::FakeClock(0.5);
    made.go(request_for("初級", 40));
    const std::string& shown = made.fake.errors.shown;
    if (!terminal) {
      EXPECT_EQ(shown.find('\r'), std::string::npos);
      continue;
    }
    EXPECT_NE(shown.find(" / 40 問\u3000"), std::string::npos) << shown;
    const std::size_t summary = shown.find("\n難しさ");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_EQ(shown.rfind('\r'), summary - 1);
  }
}

// Both streams on one terminal: each puzzle shows whole on a line of its own,
// never run into the progress line, and nothing of the progress line stays.
TEST(MakePuzzles, keeps_puzzles_and_the_progress_line_apart_on_one_terminal) {
  Made made;
  std::string screen;
  made.fake.share_one_terminal(screen);
  made.fake.clock = testing::FakeClock(0.5);
  made.go(request_for("初級", 40));
  const std::string& errors = made.fake.errors.shown;
  ASSERT_NE(errors.find(" / 40 問\u3000"), std::string::npos) << "no progress line was drawn";
  const std::string summary = errors.substr(errors.rfind('\r') + 1);
  EXPECT_EQ(testing::terminal_lines(screen), testing::lines_of(made.fake.console.shown + summary));
}

// A narrow band may take minutes for its first puzzle: the progress line
// shows from the first second that grids are being tried, and for how long.
// This band's first puzzle for seed 1 takes 4,434 grids, so 1,000 fail.
TEST(MakePuzzles, shows_the_grids_tried_while_no_puzzle_is_done) {
  Made made;
  made.fake.errors.terminal = true;
  made.fake.clock = testing::FakeClock(2.0);
  MakeRequest request = request_for("100000-100010", 1, Symmetry::none, 1);
  request.tries_per_puzzle = 1000;
  made.go(request, 1);
  EXPECT_EQ(made.status, 1);
  const std::string& shown = made.fake.errors.shown;
  const std::size_t drawn = shown.find("\r0 / 1 問\u3000試した盤 ");
  ASSERT_NE(drawn, std::string::npos) << shown;
  EXPECT_NE(shown.find("\u3000経過 ", drawn), std::string::npos) << shown;
}

}  // namespace
}  // namespace nuperika
