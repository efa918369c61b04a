// Counts every allocation of the program it is linked into, so that a soak
// can tell whether play allocates, and reads the peak memory.
#pragma once

// The number of allocations so far; stays 0 where counting is off.
extern long CountedAllocations;

// AddressSanitizer brings its own allocator: there the count is off.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool AllocationsCounted = false;
#else
constexpr bool AllocationsCounted = true;
#endif

// The process's peak resident memory in KiB.
long peakMemoryKiB();
