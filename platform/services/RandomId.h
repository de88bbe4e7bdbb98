#pragma once

#include <cstddef>
#include <string>

namespace platform {

/// `bytes` bytes from the system's entropy source as lower-case hex. Install ids are
/// drawn here rather than from the game's seeded random source, so that they differ
/// between installs and drawing them does not shift the game's own draws.
std::string randomHexId(std::size_t bytes = 16);

} // namespace platform
