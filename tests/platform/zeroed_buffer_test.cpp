#include "platform/zeroed_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quob {
namespace {

// Mapping pages ahead of their first writes changes no byte: fresh ones read zero, written ones
// keep what was written, also while other threads map the same block.
TEST(ZeroedBuffer, MappingAheadKeepsTheBytes) {
  WorkerPool pool(3);
  for (ZeroedBuffer::Pages pages : {ZeroedBuffer::Pages::kSmall, ZeroedBuffer::Pages::kHuge}) {
    ZeroedBuffer block(size_t{24} << 20, pages);
    if (pages == ZeroedBuffer::Pages::kHuge) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(block.data()) % (size_t{2} << 20), 0u);
    }
    uint8_t* p = block.data();
    for (size_t i = 0; i < (size_t{3} << 20); i += 4093) p[i] = uint8_t(i * 7 + 1);
    block.MapRange(size_t{1} << 20, size_t{9} << 20, pool);
    block.MapRange(size_t{1} << 20, size_t{20} << 20, pool);  // grows the mapped range
    block.MapRange(0, block.size() + 100, pool);              // clipped to the block
    for (size_t i = 0; i < (size_t{3} << 20); i += 4093) ASSERT_EQ(p[i], uint8_t(i * 7 + 1)) << i;
    for (size_t i = size_t{3} << 20; i < block.size(); i += 4096) ASSERT_EQ(p[i], 0) << i;
  }
}

}  // namespace
}  // namespace quob
