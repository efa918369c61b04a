/*
 * Replaces the global operator new and delete so that plain, array and nothrow requests go through
 * malloc and raise one counter. The array forms forward to the single-object forms, so a request
 * counts once, even when it fails; frees leave the counter alone.
 */
#include "support/allocation_counter.h"

#include <sys/resource.h>

#include <cstdlib>
#include <new>

long CountedAllocations = 0;

long peakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

#if !defined(__SANITIZE_ADDRESS__)
void* operator new(size_t size) {
    ++CountedAllocations;
    // malloc(0) may return null, which would read as failure here, so a zero-size request asks for
    // one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++CountedAllocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#endif
