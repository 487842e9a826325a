#pragma once

#include <cstddef>

namespace core {

// Lets the next `bytes` the program allocates on its heap come in 2 MB pages where the system
// offers them on request (Linux transparent huge pages), so that a start which touches a few
// megabytes for the first time takes a handful of page faults instead of hundreds. Blocks up to
// twice `bytes` then come from the heap rather than each from a mapping of its own. Call once,
// early in main(); elsewhere, or where the system offers no such pages, it changes nothing.
void allocateInLargePages(std::size_t bytes);

} // namespace core
