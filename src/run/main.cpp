// The program: the run wired to the real console, clock, pause and files.
#include "run/platform/standard_platform.hpp"
#include "run/run_program.hpp"

#ifdef _WIN32
#include "run/platform/windows_platform.hpp"
#else
#include "run/platform/posix_platform.hpp"
#endif

int main() {
#ifdef _WIN32
  nuperika::WindowsConsole console;
  nuperika::WindowsPause pause;
  const nuperika::AnsiCodePageCodec codec;
  const std::string reserved(nuperika::windows_reserved_file_name_characters);
#else
  nuperika::StreamConsole console;
  nuperika::SleepPause pause;
  const nuperika::Utf8Codec codec;
  const std::string reserved;
#endif
  nuperika::SteadyClock clock;
  // The file system keeps only a reference to the codec, so the codec has to be declared before
  // it: locals are destroyed in reverse order, and the codec then outlives its user. The reserved
  // characters are held as a string of its own.
  nuperika::StandardFileSystem files(codec, reserved);
  nuperika::Platform platform{console, clock, pause, files};
  return nuperika::run_program(platform);
}
