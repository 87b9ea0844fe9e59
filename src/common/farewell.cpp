#include "common/farewell.hpp"

namespace nuperika {

void confirm(Console& console, std::string_view prompt) {
  console.write(prompt);
  (void)console.read_line();
}

void goexit(Console& console, Pause& pause) {
  console.write(farewell_line);
  pause.wait_seconds(pause_seconds);
}

}  // namespace nuperika
