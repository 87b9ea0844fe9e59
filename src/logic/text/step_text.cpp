#include "logic/text/step_text.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "logic/board/board_scan.hpp"
#include "logic/text/step_reasons.hpp"

namespace nuperika {

namespace {

std::string digit_text(int digit) { return {static_cast<char>('0' + digit)}; }

// "2と5", "2、5と7"
std::string digits_and(unsigned digits) {
  std::string text;
  const int count = bit_count(digits);
  int at = 0;
  for (unsigned rest = digits; rest != 0; rest &= rest - 1, ++at) {
    if (at > 0) text += at == count - 1 ? "と" : "、";
    text += digit_text(lowest_bit(rest));
  }
  return text;
}

// "2,5"
std::string digits_comma(unsigned digits) {
  std::string text;
  for (unsigned rest = digits; rest != 0; rest &= rest - 1) {
    if (!text.empty()) text += ",";
    text += digit_text(lowest_bit(rest));
  }
  return text;
}

// "3行4列と3行9列", "3行1列、3行4列と3行9列"
template <typename Cells>
std::string cells_and(const Cells& cells, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += i == count - 1 ? "と" : "、";
    text += cell_text(cells[i]);
  }
  return text;
}

std::string cells_and(const std::vector<int>& cells) { return cells_and(cells, cells.size()); }

std::string units_and(const std::vector<int>& units, std::size_t from, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += i == count - 1 ? "と" : "、";
    text += unit_text(units[from + i]);
  }
  return text;
}

std::string candidate_text(const Candidate& candidate, bool placed) {
  return cell_text(candidate.cell) + (placed ? "＝" : "≠") + digit_text(candidate.digit);
}

std::vector<Candidate> by_row_column_digit(std::vector<Candidate> candidates) {
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
  });
  return candidates;
}

std::string eliminations_text(const std::vector<Candidate>& eliminations) {
  std::string text;
  for (const auto& gone : by_row_column_digit(eliminations)) {
    if (!text.empty()) text += "、";
    text += candidate_text(gone, false);
  }
  return text;
}

// "、すると3行で7が入るのは3行1列だけ": the single a direct step leaves.
std::string single_left_text(const Step& step, int unit) {
  const auto& placed = step.placements.front();
  return "なので" + eliminations_text(step.reason_eliminations) + "、すると" + unit_text(unit) +
         "で" + digit_text(placed.digit) + "が入るのは" + cell_text(placed.cell) + "だけ";
}

// The unit of the placed cell where the direct intersection leaves its single:
// of the base's kind, through an eliminated cell.
int single_unit_of_intersection(const Step& step) {
  const int base = step.units.front();
  const int cell = step.placements.front().cell;
  for (const auto unit : cell_units[cell]) {
    if (unit_kind(unit) == unit_kind(base) && unit != base) return unit;
  }
  return cell_units[cell][2];
}

// The cells of a loop or grave whose digits the reason names as one, by their
// place in step.cells.
std::vector<int> cells_of(const Step& step, std::size_t from, std::size_t count) {
  return {step.cells.begin() + static_cast<std::ptrdiff_t>(from),
          step.cells.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// "、そうならないよう…": the unit and cells of a type 3's naked set, which
// follow the loop's or grave's cells in step.cells.
std::string naked_set_of(const Step& step, std::size_t from, unsigned extra_digits) {
  const auto set = cells_of(step, from, step.cells.size() - from);
  return "の余りの" + digits_and(extra_digits) + "は" + unit_text(step.units[0]) + "の" +
         cells_and(set) + "とでネイキッドセットになる";
}

}  // namespace

std::string full_house_reason(const Step& step) {
  return unit_text(step.units[0]) + "で空いているのは" + cell_text(step.cells[0]) + "だけ";
}

std::string hidden_single_reason(const Step& step) {
  return unit_text(step.units[0]) + "で" + digit_text(step.placements[0].digit) + "が入るのは" +
         cell_text(step.cells[0]) + "だけ";
}

std::string naked_single_reason(const Step& step) {
  return cell_text(step.cells[0]) + "に入るのは" + digit_text(step.placements[0].digit) + "だけ";
}

std::string intersection_reason(const Step& step) {
  const int digit = lowest_bit(step.digits);
  std::string text = unit_text(step.units[0]) + "の" + digit_text(digit) + "は" +
                     unit_text(step.units[1]) + "だけ";
  if (!step.placements.empty()) text += single_left_text(step, single_unit_of_intersection(step));
  return text;
}

std::string naked_set_reason(const Step& step) {
  return unit_text(step.units[0]) + "で" + cells_and(step.cells) + "に入る数字は" +
         digits_and(step.digits) + "だけ";
}

std::string hidden_set_reason(const Step& step) {
  std::string text = unit_text(step.units[0]) + "で" + digits_and(step.digits) + "が入るのは" +
                     cells_and(step.cells) + "だけ";
  if (!step.placements.empty()) text += single_left_text(step, step.units[0]);
  return text;
}

std::string fish_reason(const Step& step) {
  return units_and(step.units, 0, step.size) + "で" + digit_text(lowest_bit(step.digits)) +
         "が入るのは" + units_and(step.units, step.size, step.size) + "だけ";
}

std::string wing_reason(const Step& step) {
  const int z = step.eliminations.front().digit;
  const unsigned z_bit = 1u << z;
  const auto& digits = step.cell_digits;
  const std::string first = cell_text(step.cells[1]) + "が" + digit_text(z);
  const std::string second = cell_text(step.cells[2]) + "が" + digit_text(z);
  const int x = lowest_bit(digits[1] & ~z_bit);
  const int y = lowest_bit(digits[2] & ~z_bit);
  std::string text = cell_text(step.cells[0]) + "が" + digit_text(x) + "なら" + first + "、" +
                     digit_text(y) + "なら" + second;
  if (step.technique == Technique::xyz_wing)
    text += "、" + digit_text(z) + "ならそれ自身が" + digit_text(z);
  return text + "、どれでも" + digit_text(z) + "はそのどれかに入る";
}

std::string loop_reason(const Step& step) {
  const int length = step.size;
  unsigned pair = all_digits;
  for (int i = 0; i < length; ++i) pair &= step.cell_digits[i];
  std::vector<int> extras;
  unsigned extra_digits = 0;
  for (int i = 0; i < length; ++i) {
    if ((step.cell_digits[i] & ~pair) == 0) continue;
    extras.push_back(step.cells[i]);
    extra_digits |= step.cell_digits[i] & ~pair;
  }
  std::string text = cells_and(cells_of(step, 0, length)) + "が" + digits_and(pair) +
                     "だけなら入れ替えられて答えが二つになる";
  switch (step.type) {
    case 1:
      return text + "ので、" + cell_text(extras.front()) + "には" + digits_and(pair) +
             "のどちらも入らない";
    case 2:
      return text + "ので、" + cells_and(extras) + "のどれかに" + digits_and(extra_digits) +
             "が入る";
    case 3:
      return text + "ので、" + cells_and(extras) + naked_set_of(step, length, extra_digits);
    default: {
      const int kept = lowest_bit(pair & ~(1u << step.eliminations.front().digit));
      return text + "が、" + unit_text(step.units[0]) + "で" + digit_text(kept) + "が入るのは" +
             cells_and(extras) + "だけなので、どちらも" + digits_and(pair & ~(1u << kept)) +
             "ではない";
    }
  }
}

std::string bug_reason(const Step& step) {
  // A type 3 lists after the grave the size - 1 other cells of its naked set.
  const std::size_t grave =
      step.type == 3 ? step.cells.size() - (step.size - 1) : step.cells.size();
  const auto cells = cells_of(step, 0, grave);
  unsigned extras = 0;
  for (std::size_t i = 0; i < grave; ++i) extras |= step.cell_digits[i];
  std::string text = "候補が二つでないマスは" + cells_and(cells) + "だけで、";
  switch (step.type) {
    case 1:
      return text + "その" + digit_text(lowest_bit(extras)) +
             "を除くと答えが二つになるので、そこは" + digit_text(lowest_bit(extras));
    case 2:
      return text + "どれも" + digits_and(extras) + "でなければ答えが二つになるので、どれかが" +
             digits_and(extras);
    case 3:
      return text + "その余りの数字を除くと答えが二つになるので、余り" +
             naked_set_of(step, grave, extras);
    default: {
      const unsigned pair = step.digits & ~extras;
      return text + "その余りの数字を除くと答えが二つになるので、どちらかは余りの数字、" +
             unit_text(step.units[0]) + "で" + digits_and(pair) + "が入るのはこの二つだけなので、" +
             "それぞれ余りの数字か" + digits_and(pair);
    }
  }
}

std::string exclusion_reason(const Step& step) {
  const std::size_t size = step.size;
  std::string text = cells_and(cells_of(step, 0, size)) + "の数字の組み合わせのうち、";
  if (step.cells.size() > size) {
    text += cells_and(cells_of(step, size, step.cells.size() - size)) + "の候補をなくすもの";
    text += "や、同じ列などに同じ数字が入るもの";
  } else {
    text += "同じ列などに同じ数字が入るもの";
  }
  return text + "を除くと、残る組み合わせにない候補がある";
}

std::string chain_reason(const Step& step) {
  std::string text;
  for (const auto& node : step.chain) {
    if (!text.empty()) text += " → ";
    text += candidate_text(node.candidate, node.is_on);
  }
  return text;
}

// "3行4列＝5とすると7行2列＝5とも7行2列≠5ともなり矛盾する", and the like for
// the other kinds of forcing step (Step::type).
std::string forcing_reason(const Step& step) {
  const ChainBranch& first = step.branches.front();
  const ChainNode& start = first.nodes.front();
  const ChainNode& end = first.nodes.back();
  const std::string concluded = candidate_text(end.candidate, end.is_on) + "になる";
  switch (step.type) {
    case 1:
      return candidate_text(start.candidate, start.is_on) + "とすると" +
             candidate_text(end.candidate, true) + "とも" + candidate_text(end.candidate, false) +
             "ともなり矛盾する";
    case 2:
      return cell_text(start.candidate.cell) + "が" + digit_text(start.candidate.digit) + "でも" +
             digit_text(start.candidate.digit) + "でなくても" + concluded;
    case 4:
      return unit_text(step.units.front()) + "で" + digit_text(lowest_bit(step.digits)) + "が入る" +
             cells_and(step.cells) + "のどこからも" + concluded;
    default:
      return cell_text(start.candidate.cell) + "に" + digits_and(step.digits) + "のどれが入っても" +
             concluded;
  }
}

namespace {

// "　　分岐1：3行4列＝5 → 3行9列≠5", and under it, one U+3000 deeper, the
// branches of the chains nested in it, each under the candidate it serves and
// numbered among those that serve it: "　　　3行9列≠5の分岐1：…".
void add_branch_lines(std::vector<std::string>& lines, const ChainBranch& branch,
                      const std::string& indent, const std::string& label) {
  std::string text = indent + label;
  for (std::size_t i = 0; i < branch.nodes.size(); ++i) {
    if (i > 0) text += " → ";
    text += candidate_text(branch.nodes[i].candidate, branch.nodes[i].is_on);
  }
  lines.push_back(std::move(text));
  int number = 0;
  for (std::size_t i = 0; i < branch.nested.size(); ++i) {
    const auto& inner = branch.nested[i];
    number = i > 0 && branch.nested[i - 1].serves == inner.serves ? number + 1 : 1;
    const auto& served = branch.nodes[inner.serves];
    add_branch_lines(
        lines, inner, indent + "　",
        candidate_text(served.candidate, served.is_on) + "の分岐" + std::to_string(number) + "：");
  }
}

}  // namespace

std::vector<std::string> step_branch_lines(const Step& step) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < step.branches.size(); ++i)
    add_branch_lines(lines, step.branches[i], "　　", "分岐" + std::to_string(i + 1) + "：");
  return lines;
}

std::string cell_text(int cell) {
  return digit_text(row_of(cell) + 1) + "行" + digit_text(column_of(cell) + 1) + "列";
}

std::string unit_text(int unit) {
  std::string number = digit_text(unit_number(unit) + 1);
  switch (unit_kind(unit)) {
    case UnitKind::row:
      return number + "行";
    case UnitKind::column:
      return number + "列";
    case UnitKind::block:
      return "ブロック" + number;
  }
  return number;
}

std::string se_value_text(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string step_conclusions(const Step& step) {
  std::string text;
  for (const auto& placed : step.placements) {
    if (!text.empty()) text += "、";
    text += candidate_text(placed, true);
  }
  const std::string gone = eliminations_text(step.eliminations);
  if (!text.empty() && !gone.empty()) text += "、";
  return text + gone;
}

std::string step_line(int number, const Step& step) {
  return "第" + std::to_string(number) + "手　" + std::string(technique_name(step.technique)) +
         "（SE " + se_value_text(step.value_tenths) + "）　" + step_reason(step) + "　⇒　" +
         step_conclusions(step);
}

bool shows_candidates(const Step& step) {
  switch (step.technique) {
    case Technique::full_house:
    case Technique::hidden_single_block:
    case Technique::hidden_single_line:
    case Technique::naked_single:
      return false;
    default:
      return true;
  }
}

std::string candidates_line(const Step& step, const CandidateBoard& board) {
  std::vector<int> cells = step.cells;
  for (const auto& chained : step.chain) cells.push_back(chained.candidate.cell);
  for (const auto* list : {&step.eliminations, &step.reason_eliminations}) {
    for (const auto& gone : by_row_column_digit(*list)) cells.push_back(gone.cell);
  }
  std::string text = "候補";
  std::vector<int> shown;
  for (const int cell : cells) {
    if (std::find(shown.begin(), shown.end(), cell) != shown.end()) continue;
    shown.push_back(cell);
    text += "　" + cell_text(cell) + "｛" + digits_comma(board.candidates(cell)) + "｝";
  }
  return text;
}

std::string technique_counts_text(const std::vector<Step>& steps) {
  std::string text;
  for (int t = 0; t < technique_count; ++t) {
    const auto name = technique_name(static_cast<Technique>(t));
    // Techniques of one name (the two hidden singles, the BUGs) count together, at the first.
    bool named_before = false;
    for (int before = 0; before < t; ++before)
      named_before = named_before || technique_name(static_cast<Technique>(before)) == name;
    if (named_before) continue;
    const auto count = std::count_if(steps.begin(), steps.end(), [&](const Step& step) {
      return technique_name(step.technique) == name;
    });
    if (count == 0) continue;
    if (!text.empty()) text += "、";
    text += std::string(name) + " " + std::to_string(count) + "手";
  }
  return text;
}

std::string hint_text(const Step& step) {
  if (is_forcing(step.technique)) {
    // The cell or unit the chains start from.
    const std::string where =
        !step.units.empty() ? unit_text(step.units.front()) : cell_text(step.cells.front());
    return where + "から始まる" + std::string(technique_name(step.technique)) + "があります";
  }
  const int where =
      !step.units.empty()
          ? step.units.front()
          : block_unit(block_of(!step.cells.empty()   ? step.cells.front()
                                : !step.chain.empty() ? step.chain.front().candidate.cell
                                                      : step.placements.front().cell));
  return std::string(technique_name(step.technique)) + "が" + unit_text(where) + "にあります";
}

}  // namespace nuperika
