// Counts every allocation of a program: CountedAllocations.cpp replaces the global operator new
// (every form). A program that builds that file (the allocation tests of the kernel and of the
// physics, the physics bench) counts all of its allocations; a library with an allocator of its
// own adds its calls to `otherCalls` (tests/engine/physics/CountedBulletAllocations.h).
#pragma once

#include <cstddef>

namespace counted_allocations {

/// Allocations made through operator new since the program began.
inline std::size_t newCalls = 0;
/// Allocations made through libraries' own allocators that were routed to the counter.
inline std::size_t otherCalls = 0;

/// Every allocation counted so far.
inline std::size_t Total() { return newCalls + otherCalls; }

}  // namespace counted_allocations
