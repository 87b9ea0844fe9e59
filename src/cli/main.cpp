// The program: the command line wired to the real console, clock, pause and files.
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cli/run_command_line.hpp"
#include "platform/standard_platform.hpp"

#ifdef _WIN32
#include "platform/windows_platform.hpp"
#else
#include "platform/posix_platform.hpp"
#endif

namespace {

// A seed for a maker's run that names none: the machine's random device, with
// the time mixed in for a device that repeats itself (as some older MinGW
// builds' did).
std::uint64_t drawn_seed() {
  std::random_device device;
  const auto high = static_cast<std::uint64_t>(device());
  const auto low = static_cast<std::uint64_t>(device());
  const auto time =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return ((high << 32) | low) ^ (time * 0x9E3779B97F4A7C15u);
}

int run(const std::vector<std::string>& args) {
#ifdef _WIN32
  nuperika::WindowsConsole console;
  nuperika::WindowsErrors errors;
  nuperika::WindowsPause pause;
  const nuperika::AnsiCodePageCodec codec;
  const std::string reserved(nuperika::windows_reserved_file_name_characters);
#else
  nuperika::StreamConsole console;
  nuperika::StreamErrors errors;
  nuperika::SleepPause pause;
  const nuperika::Utf8Codec codec;
  const std::string reserved;
#endif
  nuperika::SteadyClock clock;
  nuperika::StandardFileSystem files(codec, reserved);
  const unsigned processors = std::thread::hardware_concurrency();
#ifdef _WIN32
  const nuperika::CommandShell shell = nuperika::CommandShell::cmd;
#else
  const nuperika::CommandShell shell = nuperika::CommandShell::posix;
#endif
  nuperika::Platform platform{console, errors, clock, pause, files, processors, shell};
  return nuperika::run_command_line(platform, args, drawn_seed);
}

}  // namespace

#ifdef _WIN32
// Wide arguments, so that a path of any characters arrives whole (-municode).
int wmain(int argc, wchar_t** argv) { return run(nuperika::utf8_arguments(argc, argv)); }
#else
int main(int argc, char** argv) { return run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
