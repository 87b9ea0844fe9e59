#pragma once

#include <string>

namespace nuperika {

struct CommandLine;

// The command that does again what the command line asks, as page 1 of a book
// shows it: the options that choose its front end, then every option of the
// table it takes that the line says something of, in the table's order, then
// its files. Options that change nothing made or printed (--jobs) are left out.
std::string remake_command(const CommandLine& line);

}  // namespace nuperika
