/*
 * Opens, decodes and counts the inputs, and words the messages about them.
 * refuse_inputs_that_are_output has to run before anything is read or written; count_puzzle_lines
 * may then read the inputs through once, and has to leave standard input at its start for the
 * reading that follows. Counting decodes and parses lines as for_each_puzzle_line does, so both
 * agree on what a puzzle line is.
 */
#include "reading/collection_inputs.hpp"

#include <algorithm>
#include <utility>

#include "common/message_text.hpp"

namespace nuperika {

namespace {

// Whether every input can be read twice, once to count its puzzle lines for
// the progress line and once to rate them.
bool all_read_twice(FileSystem& files, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!(name == "-" ? files.standard_input_is_regular_file() : files.is_regular_file(name))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string shown_name(const std::string& file) { return file == "-" ? "標準入力" : file; }

std::unique_ptr<ByteReader> open_collection(FileSystem& files, const std::string& file) {
  return file == "-" ? files.open_standard_input() : files.open_bytes(file);
}

void decode_line(CollectionLine& line, const FileSystem& files) {
  const auto non_ascii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
  if (std::none_of(line.head.begin(), line.head.end(), non_ascii)) return;
  std::optional<std::string> text = files.text_of_line(line.head);
  // In a two-byte encoding, one ASCII byte and then two-byte characters leave a 512-byte head with
  // 255 whole characters and half of another; without its last byte it can be converted. The
  // reader sets `cut` only on a full head, so size() - 1 cannot wrap.
  if (!text && line.cut)
    text = files.text_of_line(std::string_view(line.head).substr(0, line.head.size() - 1));
  // When neither try converts, the head keeps its bytes as they were read.
  if (text) line.head = std::move(*text);
}

std::optional<std::size_t> count_puzzle_lines(FileSystem& files,
                                              const std::vector<std::string>& names) {
  // Settled before an input is opened, so that giving up here has consumed nothing.
  if (!all_read_twice(files, names)) return std::nullopt;
  std::size_t total = 0;
  bool standard_input_counted = false;
  for (const std::string& name : names) {
    // Standard input named twice is read once: the second reading finds it ended.
    if (name == "-" && std::exchange(standard_input_counted, true)) continue;
    const std::unique_ptr<ByteReader> bytes = open_collection(files, name);
    // Such an input adds nothing to the total; feed_collections meets it again and reports it.
    if (!bytes) continue;
    CollectionLineReader reader(*bytes, files.local_white_space());
    CollectionLine line;
    while (reader.next(line)) {
      decode_line(line, files);
      if (parse_puzzle_line(line).kind != PuzzleLine::Kind::none) ++total;
    }
    // Standard input goes on from where this reading leaves it, while a named file is opened
    // afresh.
    if (name == "-" && !bytes->rewind()) return std::nullopt;
  }
  return total;
}

bool refuse_inputs_that_are_output(const Platform& platform,
                                   const std::vector<std::string>& names) {
  FileSystem& files = platform.files;
  std::vector<std::string> found;
  std::string messages;
  bool output_read = false;
  bool errors_read = false;
  for (const std::string& name : names) {
    if (std::find(found.begin(), found.end(), name) != found.end()) continue;
    const bool standard_input = name == "-";
    const bool is_output =
        standard_input ? files.standard_input_is_standard_output() : files.is_standard_output(name);
    const bool is_errors =
        standard_input ? files.standard_input_is_standard_error() : files.is_standard_error(name);
    if (!is_output && !is_errors) continue;
    found.push_back(name);
    output_read = output_read || is_output;
    errors_read = errors_read || is_errors;
    // An input that is both streams gets the standard error wording alone.
    messages += message_line(is_errors ? input_is_errors_reason(shown_name(name))
                                       : input_is_output_reason(shown_name(name)));
  }
  if (found.empty()) return true;
  // The flags cover all inputs together: with one input that is standard output and another that
  // is standard error, both are set and nothing is written, yet the result is still false.
  if (!errors_read) {
    platform.errors.write(messages);
  } else if (!output_read) {
    platform.console.write(messages);
  }
  return false;
}

std::string invalid_line_reason(const PuzzleLineFault& fault) {
  using Kind = PuzzleLineFault::Kind;
  const std::string at = std::to_string(fault.place) + "文字目「" + fault.character + "」";
  switch (fault.kind) {
    case Kind::bad_cell:
      return at + "：マスは数字か.にしてください";
    case Kind::too_few_cells:
      return "マスが" + std::to_string(fault.cells) + "個あります、81個にしてください";
    case Kind::too_many_cells:
      return "マスが81個より多くあります、81個にしてください";
    case Kind::no_separator:
      return at + "：81マスの後は空白か , ; | # で区切ってください";
  }
  return "";
}

std::string unreadable_collection_reason(std::string_view file) {
  return std::string(file) + "を開けません（ファイルがないか、フォルダか、読めません）";
}

std::string collection_read_failure_reason(std::string_view file, std::size_t lines_read) {
  return std::string(file) + "の" + std::to_string(lines_read) + "行目より後を読めませんでした";
}

std::string input_is_output_reason(std::string_view file) {
  return std::string(file) +
         "は標準出力と同じファイルなので読みません（>> では書いた行をまた読み続け、> "
         "ではシェルがもう空にしています）。出力は別のファイルにしてください";
}

std::string input_is_errors_reason(std::string_view file) {
  return std::string(file) +
         "は標準エラー出力と同じファイルなので読みません（2>> "
         "では書いたメッセージをまた読み続け、2> "
         "ではシェルがもう空にしています）。メッセージは別のファイルにしてください";
}

}  // namespace nuperika
