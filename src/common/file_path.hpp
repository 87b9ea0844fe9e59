#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nuperika {

// Plain arithmetic on UTF-8 paths, by the platform's rules (on Windows both
// '\' and '/' separate folders); nothing here touches the file system.

// A UTF-8 name as the file system's own path (UTF-16 on Windows), so that a
// name of any characters reaches the file system whole.
std::filesystem::path path_of(const std::string& utf8);

// The last part of a path: "q12.txt" of "puzzles/q12.txt"; the path itself when
// it has no such part.
std::string file_name_of(const std::string& path);

// The folder that holds the path's file; empty for the working folder.
std::string folder_of(const std::string& path);

// `name` inside `folder`; `name` itself when the folder is empty.
std::string path_in(const std::string& folder, const std::string& name);

// The path as a command to type holds it: in double quotes when it has a space
// or a sign that a shell (sh or cmd) would take for its own.
std::string command_line_word(std::string_view path);

}  // namespace nuperika
