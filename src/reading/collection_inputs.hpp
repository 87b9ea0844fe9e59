#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform.hpp"
#include "reading/collection_lines.hpp"
#include "reading/puzzle_line.hpp"

namespace nuperika {

// The inputs of the front ends that read collections (the rater, the book):
// files by name, "-" for standard input.

// How messages name an input: "-" stands for standard input.
std::string shown_name(const std::string& file);

std::unique_ptr<ByteReader> open_collection(FileSystem& files, const std::string& file);

// A line in the platform's own encoding (Shift_JIS on a Japanese Windows) is
// read as the run reads Solq.txt, so that its cells read alike. A head cut
// short may end inside a character: it is tried once more without its last byte.
void decode_line(CollectionLine& line, const FileSystem& files);

// The puzzle lines of the inputs, for a progress line that says "of how many";
// nothing when an input cannot be read twice (a pipe, a FIFO, a device), whose
// lines would be lost to the count.
std::optional<std::size_t> count_puzzle_lines(FileSystem& files,
                                              const std::vector<std::string>& names);

// Refuses inputs that are standard output or standard error itself: after
// `>> f` (`2>> f`) the rows (the messages) would be read back without end,
// and after `> f` (`2> f`) the shell has already emptied the file. Each is
// named once, on standard error when that is no input, else on standard
// output when that is none, else nowhere, so that the inputs stay byte for
// byte. True when there is none, and the work may begin; nothing has been
// read or written then.
bool refuse_inputs_that_are_output(const Platform& platform, const std::vector<std::string>& names);

// Why a line or a file gives no puzzle, as the rater's CSV note and the
// messages of both front ends say it (without "nuperika: ").
std::string invalid_line_reason(const PuzzleLineFault& fault);
std::string unreadable_collection_reason(std::string_view file);
std::string collection_read_failure_reason(std::string_view file, std::size_t lines_read);
std::string input_is_output_reason(std::string_view file);
std::string input_is_errors_reason(std::string_view file);

}  // namespace nuperika
