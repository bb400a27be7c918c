// AllocationCounter: counts every operator new of the benchmark program (to show that idle
// frames allocate nothing).
#pragma once

namespace bench {
long allocationCount();
}
