/*
 * Builds project states on which one texture command can be timed. The first call makes a
 * temporary folder holding a picture file; later calls share it, and normal program exit removes
 * it. Each call fills stage 1 with a fixed pattern before copying it to stage 2, so states of one
 * size start from equal picture bytes.
 */
#include "command_bench_state.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "texture/font_loading.h"
#include "texture/stages.h"

namespace quob::bench {

namespace {

// The program folder of the benchmarks, removed when they end.
struct BenchFolder {
  std::filesystem::path path;
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quob-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
    std::vector<uint8_t> tga(18 + PictureBytes(1024));
    // The product is taken before the shift: i = 18 gives 2358 >> 3 = 294, stored as 38.
    for (size_t i = 18; i < tga.size(); ++i) tga[i] = uint8_t(i * 131 >> 3);
    if (std::FILE* f = std::fopen((path / "bench.tga").c_str(), "wb")) {
      std::fwrite(tga.data(), 1, tga.size(), f);
      std::fclose(f);
    }
  }
  ~BenchFolder() {
    // With an error_code a failed removal is not thrown out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const BenchFolder& Folder() {
  static const BenchFolder folder;
  return folder;
}

}  // namespace

std::unique_ptr<ProjectState> CommandBenchState(int size) {
  auto s = CreateProjectState(
      ProgramFolder(Folder().path, ProgramFolder::ForCurrentUser().readOnlyFolders()));
  LoadFontBitmap(*s, "micra.wbmp");
  TextureStore& t = s->textures;
  t.textureSize = size;
  t.currentStage = 2;
  std::snprintf(t.slots[0].name.data(), t.slots[0].name.size(), "bench.tga");
  std::snprintf(t.slots[0].program[2].text.data(), kTextCapacity, "QUOBRASTINE 2026!");
  uint8_t* prev = StagePointer(*s, 1);
  for (size_t i = 0; i < PictureBytes(size); ++i) prev[i] = uint8_t((i * 2654435761u) >> 13);
  CopyStage(*s, 1, 2);
  return s;
}

}  // namespace quob::bench
