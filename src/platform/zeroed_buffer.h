#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/worker_pool.h"

namespace quob {

// A large block of zero bytes reserved once and never reallocated. The pages are mapped lazily
// by the kernel, so reserving hundreds of megabytes costs nothing until they are touched; no
// constructor may therefore write the block up front.
class ZeroedBuffer {
 public:
  // Large blocks touched a picture at a time ask for huge pages: the first touch of 2 MiB then
  // costs one fault instead of 512.
  enum class Pages { kSmall, kHuge };

  ZeroedBuffer() = default;
  explicit ZeroedBuffer(size_t bytes, Pages pages = Pages::kSmall);
  ~ZeroedBuffer();
  ZeroedBuffer(ZeroedBuffer&& other) noexcept;
  ZeroedBuffer& operator=(ZeroedBuffer&& other) noexcept;
  ZeroedBuffer(const ZeroedBuffer&) = delete;
  ZeroedBuffer& operator=(const ZeroedBuffer&) = delete;

  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  explicit operator bool() const { return data_ != nullptr; }

  // Maps the pages of bytes [from, to) as their first writes would, in pieces shared out over
  // `workers`, skipping what an earlier call has mapped; the contents stay as they are (zero
  // where never written). The kernel then does the work of the page faults at once and on
  // several processors, instead of one fault per page as the bytes are first written. Safe
  // while other threads use the block; a kernel that cannot do it leaves the pages to be
  // faulted in as they are touched.
  void MapRange(size_t from, size_t to, WorkerPool& workers);

 private:
  uint8_t* mapping_ = nullptr;  // what mmap gave, data_ at most one huge page in
  size_t mappingBytes_ = 0;
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t mappedFrom_ = 0, mappedTo_ = 0;  // a range known to be mapped

  void MapPages(size_t from, size_t to, WorkerPool& workers);
};

// Memory for one large object, zeroed, starting on a huge-page boundary and asking for huge
// pages; throws std::bad_alloc when none can be had. FreeHugePages takes it back.
void* AllocateInHugePages(size_t bytes);
void FreeHugePages(void* p);

// The same for an array of trivially copyable records.
template <typename T>
class ZeroedArray {
 public:
  ZeroedArray() = default;
  explicit ZeroedArray(size_t count) : block_(count * sizeof(T)), count_(count) {}
  T* data() { return reinterpret_cast<T*>(block_.data()); }
  const T* data() const { return reinterpret_cast<const T*>(block_.data()); }
  T& operator[](size_t i) { return data()[i]; }
  const T& operator[](size_t i) const { return data()[i]; }
  size_t size() const { return count_; }

 private:
  ZeroedBuffer block_;
  size_t count_ = 0;
};

}  // namespace quob
