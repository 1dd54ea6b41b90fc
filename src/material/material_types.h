#pragma once

#include <array>
#include <cstdint>

namespace quob {

constexpr int kMaterialCount = 256;  // 0..254 named and saved

struct ColorValue {
  float r = 0, g = 0, b = 0, a = 0;
};

// The first five fields are the device's material structure in its own order.
struct Material {
  ColorValue diffuse;
  ColorValue ambient;
  ColorValue specular;
  ColorValue emissive;
  float power = 255.0f;
  int32_t map = 0;    // texture slot used as height / displacement map
  int32_t depth = 0;  // landscape depth
  uint8_t stage1Texture = 0;
  uint8_t stage1Mode = 0;
  uint8_t stage2Texture = 0;
  uint8_t stage2Mode = 0;
  std::array<char, 100> name{};
};

struct MaterialStore {
  std::array<Material, kMaterialCount> records{};
  uint8_t current = 0;
};

}  // namespace quob
