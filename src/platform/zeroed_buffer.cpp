#include "platform/zeroed_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <utility>

namespace quob {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

}  // namespace

namespace {

// What AllocateInHugePages keeps just in front of the object.
struct HugeAllocation {
  void* mapping;
  size_t bytes;
};
constexpr size_t kHeaderRoom = 4096;  // a page in front of the object holds the header

}  // namespace

void* AllocateInHugePages(size_t bytes) {
  const size_t length = bytes + kHeaderRoom + kHugePage;
  void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const uintptr_t object =
      (reinterpret_cast<uintptr_t>(p) + kHeaderRoom + kHugePage - 1) & ~uintptr_t(kHugePage - 1);
  madvise(reinterpret_cast<void*>(object), bytes, MADV_HUGEPAGE);
  new (reinterpret_cast<HugeAllocation*>(object) - 1) HugeAllocation{p, length};
  return reinterpret_cast<void*>(object);
}

void FreeHugePages(void* p) {
  if (!p) return;
  const HugeAllocation a = *(static_cast<HugeAllocation*>(p) - 1);
  munmap(a.mapping, a.bytes);
}

ZeroedBuffer::ZeroedBuffer(size_t bytes, Pages pages) : size_(bytes) {
  if (bytes == 0) return;
  // Huge pages back only whole, aligned 2 MiB ranges: such a block starts on a boundary.
  const size_t slack = pages == Pages::kHuge ? kHugePage : 0;
  void* p = mmap(nullptr, bytes + slack, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  mapping_ = static_cast<uint8_t*>(p);
  mappingBytes_ = bytes + slack;
  data_ = mapping_;
  if (pages == Pages::kHuge) {
    data_ = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + kHugePage - 1) &
                                       ~uintptr_t(kHugePage - 1));
    // Only a hint: where transparent huge pages are off, the block keeps small pages.
    madvise(data_, size_, MADV_HUGEPAGE);
  }
}

ZeroedBuffer::~ZeroedBuffer() {
  if (mapping_) munmap(mapping_, mappingBytes_);
}

ZeroedBuffer::ZeroedBuffer(ZeroedBuffer&& other) noexcept
    : mapping_(std::exchange(other.mapping_, nullptr)),
      mappingBytes_(std::exchange(other.mappingBytes_, 0)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mappedFrom_(std::exchange(other.mappedFrom_, 0)),
      mappedTo_(std::exchange(other.mappedTo_, 0)) {}

ZeroedBuffer& ZeroedBuffer::operator=(ZeroedBuffer&& other) noexcept {
  if (this != &other) {
    if (mapping_) munmap(mapping_, mappingBytes_);
    mapping_ = std::exchange(other.mapping_, nullptr);
    mappingBytes_ = std::exchange(other.mappingBytes_, 0);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mappedFrom_ = std::exchange(other.mappedFrom_, 0);
    mappedTo_ = std::exchange(other.mappedTo_, 0);
  }
  return *this;
}

void ZeroedBuffer::MapRange(size_t from, size_t to, WorkerPool& workers) {
  to = std::min(to, size_);
  if (from >= to) return;
  // The part of [from, to) not yet known to be mapped; requests mostly grow the same range.
  const bool continues = mappedFrom_ < mappedTo_ && from >= mappedFrom_ && from <= mappedTo_;
  const size_t start = continues ? std::max(from, mappedTo_) : from;
  if (start < to) MapPages(start, to, workers);
  if (continues) {
    mappedTo_ = std::max(mappedTo_, to);
  } else {
    mappedFrom_ = from;
    mappedTo_ = to;
  }
}

void ZeroedBuffer::MapPages(size_t from, size_t to, WorkerPool& workers) {
#if defined(MADV_POPULATE_WRITE)
  // Pieces of whole huge pages (the block starts on a boundary when it asked for them), so
  // that the threads do not wait for each other on one page.
  constexpr size_t kPiece = 2 * kHugePage;
  const size_t page = size_t(sysconf(_SC_PAGESIZE));
  const size_t first = from & ~(page - 1), last = std::min((to + page - 1) & ~(page - 1), size_);
  const size_t base = first & ~(kPiece - 1);
  const int pieces = int((last - base + kPiece - 1) / kPiece);
  workers.ParallelFor(pieces, [&](int k) {
    const size_t a = std::max(first, base + size_t(k) * kPiece);
    const size_t b = std::min(base + size_t(k + 1) * kPiece, last);
    if (a < b) madvise(data_ + a, b - a, MADV_POPULATE_WRITE);
  });
#else
  (void)from, (void)to, (void)workers;
#endif
}

}  // namespace quob
