/*
 * Gives Bullet an allocator built on malloc and free that adds one to a shared counter per
 * allocation; frees are not counted.
 */
#include "CountedBulletAllocations.h"

#include <cstdlib>

#include <LinearMath/btAlignedAllocator.h>

#include "tests/support/CountedAllocations.h"

namespace counted_allocations {
namespace {

void* BulletAllocate(std::size_t size) {
    ++otherCalls;
    return std::malloc(size);
}

void BulletFree(void* p) { std::free(p); }

}  // namespace

void CountBulletAllocations() { btAlignedAllocSetCustom(&BulletAllocate, &BulletFree); }

}  // namespace counted_allocations
