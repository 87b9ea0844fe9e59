// nuperika-install-texts MANUAL COMPLETION: writes the manual page and the
// completion for bash at build time, both drawn from the program's own usage.
#include <fstream>
#include <iostream>
#include <string>

#include "cli/bash_completion.hpp"
#include "cli/manual_page.hpp"

namespace {

bool write_file(const char* path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (file) return true;
  std::cerr << "nuperika-install-texts: cannot write " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: nuperika-install-texts MANUAL COMPLETION\n";
    return 2;
  }
  const bool written = write_file(argv[1], nuperika::manual_page_text()) &&
                       write_file(argv[2], nuperika::bash_completion_text());
  return written ? 0 : 1;
}
