// Counts heap bytes in use, and the most in use at once, so a benchmark can
// report what a record costs and what a run needs at its peak.
// The count is the allocator's usable size of each block, so it includes the
// allocator's rounding but not its bookkeeping.
#include "live_bytes.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(_WIN32)
#include <malloc.h>
#define AMPLIFORM_BLOCK_SIZE(p) _msize(p)
#else
#include <malloc.h>
#define AMPLIFORM_BLOCK_SIZE(p) malloc_usable_size(p)
#endif

namespace {

std::atomic<std::size_t>& Live() {
  static std::atomic<std::size_t> live{0};
  return live;
}

std::atomic<std::size_t>& Peak() {
  static std::atomic<std::size_t> peak{0};
  return peak;
}

// Counts a new block in and raises the peak when the count passes it.
void CountIn(std::size_t bytes) {
  const std::size_t now = Live().fetch_add(bytes, std::memory_order_relaxed) + bytes;
  std::size_t peak = Peak().load(std::memory_order_relaxed);
  while (now > peak && !Peak().compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

void* Allocate(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  CountIn(AMPLIFORM_BLOCK_SIZE(p));
  return p;
}

void Release(void* p) noexcept {
  if (p == nullptr) return;
  Live().fetch_sub(AMPLIFORM_BLOCK_SIZE(p), std::memory_order_relaxed);
  std::free(p);
}

// Over-aligned types (the records and components keep their hot fields in
// one cache line) come through the aligned forms.
#if defined(_WIN32)
// The C runtime's aligned blocks cannot be measured here: take a plain block
// with room to align in it, and keep the block's address just before.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  const auto a = static_cast<std::uintptr_t>(alignment);
  void* block = Allocate(size + a + sizeof(void*));
  const std::uintptr_t aligned =
      (reinterpret_cast<std::uintptr_t>(block) + sizeof(void*) + a - 1) & ~(a - 1);
  reinterpret_cast<void**>(aligned)[-1] = block;
  return reinterpret_cast<void*>(aligned);
}

void ReleaseAligned(void* p, std::align_val_t /*alignment*/) noexcept {
  if (p != nullptr) Release(static_cast<void**>(p)[-1]);
}
#else
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  const auto a = static_cast<std::size_t>(alignment);
  const std::size_t rounded = ((size == 0 ? 1 : size) + a - 1) / a * a;
  void* p = std::aligned_alloc(a, rounded);
  if (p == nullptr) throw std::bad_alloc();
  CountIn(AMPLIFORM_BLOCK_SIZE(p));
  return p;
}

void ReleaseAligned(void* p, std::align_val_t /*alignment*/) noexcept {
  Release(p);  // an aligned block is freed and measured as any other
}
#endif

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  Release(p);
}
void operator delete[](void* p) noexcept {
  Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Release(p);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void operator delete(void* p, std::align_val_t alignment) noexcept {
  ReleaseAligned(p, alignment);
}
void operator delete[](void* p, std::align_val_t alignment) noexcept {
  ReleaseAligned(p, alignment);
}
void operator delete(void* p, std::size_t, std::align_val_t alignment) noexcept {
  ReleaseAligned(p, alignment);
}
void operator delete[](void* p, std::size_t, std::align_val_t alignment) noexcept {
  ReleaseAligned(p, alignment);
}

namespace ampliform::bench {

std::size_t LiveHeapBytes() {
  return Live().load(std::memory_order_relaxed);
}

std::size_t PeakHeapBytes() {
  return Peak().load(std::memory_order_relaxed);
}

void ResetPeakHeapBytes() {
  Peak().store(LiveHeapBytes(), std::memory_order_relaxed);
}

}  // namespace ampliform::bench
