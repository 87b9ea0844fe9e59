// The program: the run wired to the real console, clock, pause and files.
#include "run/platform/standard_platform.hpp"
#include "run/run_program.hpp"

int main() {
  nuperika::StreamConsole console;
  nuperika::SteadyClock clock;
  nuperika::SleepPause pause;
  nuperika::StandardFileSystem files;
  nuperika::Platform platform{console, clock, pause, files};
  return nuperika::run_program(platform);
}
