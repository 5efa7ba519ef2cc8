// Counts every allocation of a program: CountedAllocations.cpp replaces the global operator new
// (every form) and, once CountBulletAllocations() has run, Bullet's allocator. A program that
// links that file (the physics allocation test, the physics bench) counts all of its allocations.
#pragma once

#include <cstddef>

namespace counted_allocations {

/// Allocations made through operator new since the program began.
inline std::size_t newCalls = 0;
/// Allocations made through Bullet's allocator since CountBulletAllocations().
inline std::size_t bulletCalls = 0;

/// Every allocation counted so far.
inline std::size_t Total() { return newCalls + bulletCalls; }

/// Routes Bullet's allocations through the counter (call it before Bullet allocates anything).
void CountBulletAllocations();

}  // namespace counted_allocations
