// The storage of the entity store's tables.
//
// A large selection fills tables of hundreds of megabytes, each from its start. Such a table gets
// storage of its own from the system, on large-page boundaries, so that filling it costs few first
// touches of fresh memory; small tables use the ordinary heap.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "platform/Platform.h"

template <typename T>
struct EntityTableAllocator {
  using value_type = T;

  // From this size on, storage comes from the system rather than from the heap.
  static constexpr size_t kLargeBytes = size_t{1} << 21;

  EntityTableAllocator() = default;
  template <typename U>
  EntityTableAllocator(const EntityTableAllocator<U>&) noexcept {}

  T* allocate(size_t n) {
    if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    if (n * sizeof(T) < kLargeBytes) return std::allocator<T>().allocate(n);
    void* storage = platform::AllocateLargeBuffer(n * sizeof(T));
    if (storage == nullptr) throw std::bad_alloc();
    return static_cast<T*>(storage);
  }

  void deallocate(T* p, size_t n) noexcept {
    if (n * sizeof(T) < kLargeBytes) {
      std::allocator<T>().deallocate(p, n);
    } else {
      platform::FreeLargeBuffer(p, n * sizeof(T));
    }
  }

  friend bool operator==(const EntityTableAllocator&, const EntityTableAllocator&) { return true; }
};

// One table of the entity store.
template <typename T>
using EntityTable = std::vector<T, EntityTableAllocator<T>>;
