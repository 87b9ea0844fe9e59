// The list of front ends: each one entry, which the parser, the usage, the
// manual page, the completion and the dispatch all read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "cli/bash_completion.hpp"
#include "cli/command_line.hpp"
#include "cli/manual_page.hpp"
#include "cli/options.hpp"
#include "cli/usage.hpp"

namespace nuperika {
namespace {

// The arguments that choose the front end and nothing else it needs: a word
// for a value, a file for a front end that must read one.
std::vector<std::string> choosing_args(const FrontEnd& front_end) {
  std::vector<std::string> args;
  for (const std::string_view name : front_end.choosers()) {
    args.emplace_back(name);
    for (const FrontEnd& other : front_ends()) {
      if (other.option.name != name || other.option.value.empty()) continue;
      EXPECT_TRUE(other.option.choices) << name << ": give the test a value it takes";
      if (other.option.choices) args.emplace_back(other.option.choices().front());
    }
  }
  if (front_end.files == FrontEndFiles::collections) args.emplace_back("問題集.txt");
  return args;
}

TEST(FrontEnds, the_parser_chooses_each_by_its_options) {
  for (const FrontEnd& front_end : front_ends()) {
    const std::vector<std::string> args = choosing_args(front_end);
    const auto parsed = parse_command_line(args);
    const std::string shown = ::testing::PrintToString(args);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << shown;
    EXPECT_EQ(std::get<CommandLine>(parsed).front_end, &front_end) << shown;
    EXPECT_NE(front_end.run, nullptr) << shown;
  }
}

// An option named wrongly in a list of what a front end takes would leave it
// taken by none; the forms would not show it.
TEST(FrontEnds, take_only_options_of_the_table_and_have_forms_unless_they_answer_alone) {
  for (const FrontEnd& front_end : front_ends()) {
    const std::string shown = ::testing::PrintToString(choosing_args(front_end));
    for (const std::string_view name : front_end.takes) {
      EXPECT_TRUE(std::any_of(options().begin(), options().end(),
                              [name](const Option& option) { return option.name == name; }))
          << shown << " takes " << name;
    }
    EXPECT_EQ(front_end.forms.empty(), front_end.answers_alone) << shown;
    for (const std::string_view name : front_end.chosen_together) {
      EXPECT_TRUE(std::any_of(front_ends().begin(), front_ends().end(),
                              [name](const FrontEnd& other) { return other.option.name == name; }))
          << shown << " is chosen by " << name;
    }
  }
}

// Each entry's option reaches the usage, the manual page and the completion,
// and each of its forms the usage and the manual page.
TEST(FrontEnds, each_reaches_the_usage_the_manual_page_and_the_completion) {
  const std::string usage = usage_text();
  const std::string page = manual_page_text();
  const std::string completion = bash_completion_text();
  for (const FrontEnd& front_end : front_ends()) {
    const std::string shown = ::testing::PrintToString(choosing_args(front_end));
    if (!front_end.option.name.empty()) {
      const std::string name(front_end.option.name);
      EXPECT_NE(usage.find(name + " "), std::string::npos) << shown;
      EXPECT_NE(page.find(".TP\n\\fB" + roff_text(front_end.option.short_name.empty()
                                                      ? front_end.option.name
                                                      : front_end.option.short_name)),
                std::string::npos)
          << shown;
      EXPECT_NE(completion.find(" " + name), std::string::npos) << shown;
    }
    for (const UsageForm& form : usage_forms(front_end)) {
      // Its options in order before the bracketed ones (a value that may be
      // left out is bracketed too, "--make [LEVEL]").
      std::size_t at = 0;
      for (const std::string_view name : front_end.choosers()) {
        at = form.synopsis.find(" " + std::string(name) + " ", at);
        EXPECT_LT(at, form.synopsis.find(" [-")) << form.synopsis;
      }
      for (const std::string_view name : front_end.takes) {
        EXPECT_NE(form.synopsis.find("[" + std::string(name)), std::string::npos)
            << form.synopsis << " lacks " << name;
      }
      EXPECT_NE(usage.find("  " + form.synopsis.substr(0, form.synopsis.find(" [-"))),
                std::string::npos)
          << form.synopsis;
    }
  }
}

}  // namespace
}  // namespace nuperika
