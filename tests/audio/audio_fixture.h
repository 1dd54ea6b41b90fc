#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/disk_audio.h"
#include "support/test_support.h"

namespace quob::test {

// The disk driver's recording as a test fixture.
class DiskOutputTest : public ::testing::Test, public DiskAudio {};

// Files made by the project's own writers.
std::filesystem::path WriteToneModule(const TempFolder& folder, int rows);
std::filesystem::path WriteToneStream(const TempFolder& folder, double seconds, int rate,
                                      int channels);

}  // namespace quob::test
