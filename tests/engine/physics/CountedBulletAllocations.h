// Bullet's own allocations, counted with the program's (tests/support/CountedAllocations.h).
#pragma once

namespace counted_allocations {

/// Routes Bullet's allocations through the counter (call it before Bullet allocates anything).
void CountBulletAllocations();

}  // namespace counted_allocations
