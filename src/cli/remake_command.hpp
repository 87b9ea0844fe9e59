#pragma once

#include <string>

#include "common/platform.hpp"

namespace nuperika {

struct CommandLine;

// The command that does again what the command line asks, as page 1 of a book
// shows it: the options that choose its front end, then every option of the
// table it takes that the line says something of, in the table's order, then
// its files, each word quoted for `shell`. Options that change nothing made or
// printed (--jobs) are left out.
std::string remake_command(const CommandLine& line, CommandShell shell = CommandShell::posix);

}  // namespace nuperika
