/*
 * Registering both components lets scene files and scripts name them.
 */
#include "tests/app/Probes.h"

namespace app::test {
namespace {
const engine::Registration<RunnerProbe> probeRegistration;
const engine::Registration<RunnerReceiver> receiverRegistration;
}  // namespace
}  // namespace app::test
