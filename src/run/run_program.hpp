#pragma once

#include "common/platform.hpp"

namespace nuperika {

// One whole run, from reading Solq.txt to the farewell; returns the exit status.
int run_program(Platform& platform);

}  // namespace nuperika
