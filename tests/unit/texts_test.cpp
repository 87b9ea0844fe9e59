// The fixed texts of the screens and the report, character for character.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "puzzles.hpp"
#include "reading/puzzle_file_notices.hpp"
#include "report/result_file.hpp"
#include "run/screens.hpp"

namespace nuperika {
namespace {

using testing::grid_from;

TEST(Screens, banner_names_title_edition_and_version) {
  EXPECT_EQ(banner_text(),
            "\n＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊\n"
            "\u3000ヌペリカ(C++版)\u3000\n"
            "                    \u3000 Ver：B1\n"
            "＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊\n");
}

TEST(Screens, grid_block_brackets_the_rows_on_nine_lines) {
  EXPECT_EQ(grid_block(grid_from(testing::typical_answer)),
            "[[1, 2, 3, 4, 5, 6, 7, 8, 9],\n"
            " [4, 5, 6, 7, 8, 9, 1, 2, 3],\n"
            " [7, 8, 9, 1, 2, 3, 4, 5, 6],\n"
            " [2, 3, 4, 5, 6, 7, 8, 9, 1],\n"
            " [5, 6, 7, 8, 9, 1, 2, 3, 4],\n"
            " [8, 9, 1, 2, 3, 4, 5, 6, 7],\n"
            " [3, 4, 5, 6, 7, 8, 9, 1, 2],\n"
            " [6, 7, 8, 9, 1, 2, 3, 4, 5],\n"
            " [9, 1, 2, 3, 4, 5, 6, 7, 8]]\n");
}

TEST(Screens, stop_messages_say_where_the_puzzle_is_wrong) {
  using Kind = PuzzleProblem::Kind;
  const std::pair<PuzzleProblem, std::string> cases[] = {
      {{Kind::undecodable, 3},
       "Solq.txtの3行目に読めない文字があります（UTF-8で保存してください）"},
      {{Kind::undecodable, 0}, "Solq.txtに読めない文字があります"},
      {{Kind::too_large}, "Solq.txtが大きすぎます（1MBまで）"},
      {{Kind::unclosed_quote, 9}, "Solq.txtの9行目の\"が閉じていません"},
      {{Kind::too_many_rows, 11}, "Solq.txtの11行目：問題は9行までです"},
      {{Kind::too_few_rows, 0, 0, 8}, "Solq.txtの問題が8行しかありません、9行にしてください"},
      {{Kind::wrong_field_count, 2, 0, 10}, "Solq.txtの2行目：数が10個あります、9個にしてください"},
      {{Kind::value_out_of_range, 4, 7}, "Solq.txtの4行目の7番目：数は0から9にしてください"},
      {{Kind::wrong_cell_count, 1, 0, 80, 81},
       "Solq.txtの1行目：マスが80個あります、81個にしてください"},
      {{Kind::wrong_cell_count, 5, 0, 10, 9},
       "Solq.txtの5行目：マスが10個あります、9個にしてください"},
      // Short: its blanks were typed as spaces, or stripped at the line's end.
      {{Kind::wrong_cell_count, 5, 0, 8, 9},
       "Solq.txtの5行目：マスが8個あります、空きのマスも0か.か・で書いて9個にしてください"},
      {{Kind::bad_character, 3, 12, 0, 0, "ｘ"},
       "Solq.txtの3行目の12文字目「ｘ」：マスは数字か.にしてください"},
  };
  for (const auto& [problem, text] : cases) {
    EXPECT_EQ(puzzle_problem_message(problem, qfile), "\n \n ☆" + text + "！☆\n");
  }
  EXPECT_EQ(missing_file_message(qfile),
            "\n \n ☆Solq.txtファイルがありませんので作成してください！☆\n");
}

// Each stop of the search: why, then the prompt with what to make of it.
TEST(Screens, search_stops_say_why_and_what_to_do) {
  GridRating clash;
  clash.conflict = GivenConflict{{0, 0}, {0, 4}, 5};
  GridRating no_answer;
  no_answer.verdict = Verdict::no_answer;
  const auto limit = [](int answers) {
    GridRating rating;
    rating.verdict = Verdict::limit;
    rating.answers = answers;
    return rating;
  };
  const std::string check = "\n\n ☆解答不能、問題をチェックしてください！☆";
  const std::string beyond = "\n\n ☆マニアを超える難問です！☆";
  const std::string cut = "試行が200000回を超えたので打ち切りました：";
  const std::tuple<GridRating, std::string, std::string> cases[] = {
      {clash, "1行1列と1行5列に同じ数字5があります！", check},
      {no_answer, "この問題には答えがありません！", check},
      {limit(0), cut + "この問題には答えがありません！", check},
      {limit(1), cut + "答えが1つに決まる正しい問題です！", beyond},
      {limit(2), cut + "答えが2つ以上ある問題です！", check},
  };
  for (const auto& [rating, reason, prompt] : cases) {
    EXPECT_EQ(search_stop_message(rating), "\n ☆" + reason + "☆\n");
    EXPECT_EQ(search_stop_prompt(rating), prompt) << reason;
  }
}

TEST(Screens, the_note_names_the_first_field_read_as_empty_and_counts_the_rest) {
  const NonNumberField field{4, 2, "7.0"};
  EXPECT_EQ(puzzle_notices_message({non_number_field_text(field, 0, qfile)}),
            "\n ☆Solq.txtの4行目の2番目「7.0」は数ではないので空きにしました！☆\n");
  EXPECT_EQ(puzzle_notices_message({non_number_field_text(field, 3, qfile)}),
            "\n ☆Solq.txtの4行目の2番目「7.0」ほか3個は数ではないので空きにしました！☆\n");
}

// Rows typed with an IME's ideographic spaces for blanks: the first named, the rest counted.
TEST(Screens, the_note_names_the_first_row_of_ideographic_blanks_and_counts_the_rest) {
  EXPECT_EQ(ideographic_blanks_text({3}, qfile),
            "Solq.txtの3行目の全角スペースを空きのマスにしました！");
  EXPECT_EQ(ideographic_blanks_text({3, 5, 9}, qfile),
            "Solq.txtの3行目ほか2行の全角スペースを空きのマスにしました！");
}

// Both notes of one file, each on its line after one empty line; none, nothing.
TEST(Screens, the_notes_under_the_puzzle_stand_on_lines_of_their_own) {
  const PuzzleRead read{Grid{}, NonNumberField{2, 1, "l"}, 0, {7}};
  EXPECT_EQ(puzzle_notices_message(puzzle_read_notices(read, qfile)),
            "\n ☆Solq.txtの2行目の1番目「l」は数ではないので空きにしました！☆\n"
            " ☆Solq.txtの7行目の全角スペースを空きのマスにしました！☆\n");
  EXPECT_EQ(puzzle_notices_message(puzzle_read_notices(PuzzleRead{}, qfile)), "");
}

// Another file's run names that file instead, wherever the name stands.
TEST(Screens, messages_about_the_puzzle_file_name_the_file_given) {
  using Kind = PuzzleProblem::Kind;
  const std::string other = "問題2.csv";
  std::vector<std::string> texts = {
      missing_file_message(other),
      puzzle_notices_message(
          puzzle_read_notices({Grid{}, NonNumberField{1, 1, "x"}, 1, {1}}, other)),
  };
  for (const Kind kind : {Kind::undecodable, Kind::too_large, Kind::unclosed_quote,
                          Kind::too_many_rows, Kind::too_few_rows, Kind::wrong_field_count,
                          Kind::value_out_of_range, Kind::wrong_cell_count, Kind::bad_character}) {
    texts.push_back(puzzle_problem_message({kind, 1, 1, 1, 9, "x"}, other));
    texts.push_back(puzzle_problem_message({kind}, other));
  }
  for (const std::string& text : texts) {
    EXPECT_NE(text.find("☆" + other), std::string::npos) << text;
    EXPECT_EQ(text.find(qfile), std::string::npos) << text;
  }
}

TEST(ResultFileName, keeps_the_name_but_what_would_leave_the_folder) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"例題1", "", "Solqbu_例題1.txt"},
      {"", "", "Solqbu_.txt"},
      {"a b", "", "Solqbu_a b.txt"},
      {"../x", "", "Solqbu_.._x.txt"},
      {"..\\x/y", "", "Solqbu_.._x_y.txt"},
      {"a\tb\x7F"
       "c",
       "", "Solqbu_a_b_c.txt"},
      {"a\xC2\x85"
       "b",
       "", "Solqbu_a_b.txt"},  // NEL, a C1 control
      {"a\xC2\xA0"
       "b",
       "",
       "Solqbu_a\xC2\xA0"
       "b.txt"},  // no-break space stays
      {"a:b?", "", "Solqbu_a:b?.txt"},
      {"a:b?<>|\"*", ":*?\"<>|", "Solqbu_a_b______.txt"},
  };
  for (const auto& [qname, reserved, fname] : cases) {
    EXPECT_EQ(result_file_name(qname, reserved), fname) << qname;
  }
}

TEST(ResultFileText, head_and_tail_make_the_whole_report) {
  const Grid puzzle = grid_from(testing::typical_puzzle);
  const Grid answer = grid_from(testing::typical_answer);
  const std::string report =
      result_file_head("例題1", puzzle) + result_file_tail(answer, {Level::beginner, 0.5, 41.6});
  EXPECT_EQ(report,
            "\n ヌペリカ(C++版）"
            "\n                \u3000\u3000\u3000Ver：B1"
            "\n     問題名：例題1"
            "\n\n\u3000\u3000\u3000\u3000■\u3000問題\u3000■ \n"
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
            "\nレベル：■初級 □中級 □上級 □マニア"
            "\n時間（秒）：0.500"
            "\n試行係数：42");
}

}  // namespace
}  // namespace nuperika
