#include "make/aim_check.hpp"

#include <algorithm>

#include "logic/text/step_text.hpp"

namespace nuperika {

namespace {

// Whether a step of the technique can be worth a value within the band: its
// base value exactly, or from it up where a length or a size adds.
bool may_lie_in(Technique technique, const SeBandAsked& band) {
  const int base = base_value_tenths(technique);
  if (value_growth(technique) == ValueGrowth::none) {
    return base >= band.least_tenths && base <= band.most_tenths;
  }
  return base <= band.most_tenths;
}

std::optional<std::string> technique_refusal(const TechniqueAsked& asked,
                                             const std::optional<SeBandAsked>& band) {
  const auto& rows = asked.rows;
  if (std::none_of(rows.begin(), rows.end(), made_alone)) {
    return technique_asked_text(asked) +
           "で SE が決まる問題は作れません（どのヒントも除けない問題では、この技が決め手になる"
           "ことがまずありません）";
  }
  if (!band || std::any_of(rows.begin(), rows.end(), [&](Technique row) {
        return made_alone(row) && may_lie_in(row, *band);
      })) {
    return std::nullopt;
  }
  // A name of several rows gives each row's value.
  std::string values;
  for (const Technique row : rows) {
    if (!values.empty()) values += "、";
    values += se_value_text(base_value_tenths(row));
  }
  const std::string asked_band = "--se " + se_band_text(*band);
  const bool fixed = std::all_of(rows.begin(), rows.end(), [](Technique row) {
    return value_growth(row) == ValueGrowth::none;
  });
  if (fixed) {
    return technique_asked_text(asked) + "は SE " + values + " で、" + asked_band +
           " の中にありません";
  }
  return technique_asked_text(asked) + "は SE " + values + " から上で、" + asked_band +
         " には届きません";
}

std::optional<std::string> band_refusal(const MakeTarget& target) {
  if (target.kind != MakeTarget::Kind::band) return std::nullopt;
  const std::int64_t least_width = narrowest_band_width(target.most);
  if (target.most - target.least + 1 >= least_width) return std::nullopt;
  return "手戻りの範囲" + target.name + "は狭すぎて、その回数になる問題がまず作れません。上端の" +
         std::to_string(band_width_share) + "分の1以上の幅（ここでは" +
         std::to_string(least_width) + "以上）にしてください";
}

}  // namespace

std::optional<std::string> impossible_aim(const MakeRequest& request) {
  if (request.givens && request.givens->least >= grid_size * grid_size) {
    return "--givens " + std::to_string(request.givens->least) + "-" +
           std::to_string(request.givens->most) +
           " ではマスが全部埋まり、解く問題になりません（80個までにしてください）";
  }
  if (request.se.technique) {
    if (auto refused = technique_refusal(*request.se.technique, request.se.band)) return refused;
  }
  return band_refusal(request.target);
}

}  // namespace nuperika
