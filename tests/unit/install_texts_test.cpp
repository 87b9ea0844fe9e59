// The manual page and the completion for bash, as far as text shows them; man
// and bash-completion run them in tests/linux/.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "cli/bash_completion.hpp"
#include "cli/command_line.hpp"
#include "cli/manual_page.hpp"
#include "cli/usage.hpp"

namespace nuperika {
namespace {

TEST(ManualPage, roff_text_escapes_and_lets_japanese_lines_break_where_they_may) {
  const std::pair<std::string, std::string> cases[] = {
      {"--jobs=N", "\\-\\-jobs=N"},
      {"a\\b", "a\\eb"},
      {".txt も", "\\&.txt も"},
      {"'x", "\\&'x"},
      {"判定し、報告を", "判\\:定\\:し、\\:報\\:告\\:を"},
      {"（～）も", "（～）\\:も"},
      {"1から4）か、8000-9000", "1か\\:ら\\:4）\\:か、\\:8000\\-9000"},
      {"Solqbu_<問題名>.txt に書き", "Solqbu_<問題名>.txt に\\:書\\:き"},
      {"問題/q12.txt の問題", "問題/q12.txt の\\:問\\:題"},
  };
  for (const auto& [text, roff] : cases) EXPECT_EQ(roff_text(text), roff) << text;
}

TEST(ManualPage, has_a_term_for_every_option_of_the_table) {
  const std::string page = manual_page_text();
  for (const OptionRow& option : option_rows()) {
    EXPECT_NE(page.find(".TP\n\\fB" +
                        roff_text(option.short_name.empty() ? option.name : option.short_name)),
              std::string::npos)
        << option.name;
  }
}

// Each word offered is one the parser takes after its option, with the
// front end that takes the option.
TEST(BashCompletion, offers_only_words_that_the_command_line_takes) {
  const std::string script = bash_completion_text();
  const std::vector<std::vector<std::string>> front_ends = {
      {}, {"--make", "初級"}, {"--book", "問題集.txt"}};
  for (const OptionRow& option : option_rows()) {
    for (const std::string_view word : option.choices) {
      EXPECT_NE(script.find(word), std::string::npos) << word;
      const bool taken = std::any_of(front_ends.begin(), front_ends.end(), [&](auto args) {
        args.emplace_back(option.name);
        args.emplace_back(word);
        return std::holds_alternative<CommandLine>(parse_command_line(args));
      });
      EXPECT_TRUE(taken) << option.name << " " << word;
    }
  }
}

TEST(BashCompletion, offers_the_levels_after_make) {
  const std::vector<OptionRow> options = option_rows();
  const auto make = std::find_if(options.begin(), options.end(),
                                 [](const OptionRow& option) { return option.name == "--make"; });
  ASSERT_NE(make, options.end());
  const std::vector<std::string_view> levels{"初級",   "中級",     "上級",         "マニア",
                                             "難問",   "beginner", "intermediate", "advanced",
                                             "expert", "limit"};
  EXPECT_EQ(make->choices, levels);
}

}  // namespace
}  // namespace nuperika
