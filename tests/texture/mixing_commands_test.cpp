// Mixer and CrossFade.

#include <vector>

#include "filter_fixture.h"

namespace quob::test {
namespace {

class MixerTest : public FilterTest {
 protected:
  // Stage 1 source 1, stage 2 previous and source 2, stage 3 out.
  void UseSources(Bgra a, Bgra b) {
    UseSize(32, 3);
    FillUniform(Stage(1), a);
    FillUniform(Stage(2), b);
  }
};

TEST_F(MixerTest, TypesOnOneByte) {
  struct Case {
    int a, b, b1, b2, type, want;
  };
  for (const Case& k : {Case{200, 200, 255, 255, 0, 255},  // 199 + 199 limited
                        Case{200, 100, 128, 128, 0, 150}, Case{200, 100, 128, 128, 1, 50},
                        Case{200, 100, 128, 128, 2, 0}, Case{100, 200, 128, 128, 2, 50},
                        Case{200, 100, 128, 128, 3, 255}, Case{20, 30, 64, 100, 3, 234},
                        Case{200, 100, 128, 128, 4, 200}, Case{100, 200, 128, 128, 4, 200},
                        Case{200, 100, 128, 128, 5, 100}, Case{90, 90, 128, 128, 5, 90},
                        // brightnesses from a file: negative products truncate toward zero
                        Case{200, 100, -5, 128, 0, 47}, Case{200, 100, 300, 0, 0, 234},
                        Case{255, 255, 2147483647, 2147483647, 3, 255},
                        Case{255, 255, 2147483647, -2147483647 - 1, 3, 0}}) {
    UseSources(Bgra{uint8_t(k.a), 0, uint8_t(k.a), 9}, Bgra{uint8_t(k.b), 0, uint8_t(k.b), 8});
    Run(kRowMixer, {1, 2, k.b1, k.b2, k.type});
    EXPECT_EQ(At(Out(), 7, 7), (Bgra{uint8_t(k.want), 0, uint8_t(k.want), 8}))
        << k.a << " " << k.b << " " << k.b1 << " " << k.b2 << " type " << k.type;
  }
}

// Every byte position of the picture, against the formula.
TEST_F(MixerTest, MatchesTheFormulaEverywhere) {
  for (int type = 0; type <= 5; ++type) {
    UseSize(32, 3);
    FillPattern(Stage(1), 1);
    FillPattern(Stage(2), 2);
    Run(kRowMixer, {1, 2, 170, 90, type});
    for (int i = 0; i < 32 * 32 * 4; ++i) {
      const int a = Stage(1)[i], b = Stage(2)[i];
      int v = 0;
      switch (type) {
        case 0:
          v = a * 170 / 256 + b * 90 / 256;
          break;
        case 1:
          v = a * 170 / 256 - b * 90 / 256;
          break;
        case 2:
          v = b * 90 / 256 - a * 170 / 256;
          break;
        case 3:
          v = 4 * a * 170 / 256 * b * 90 / 256;
          break;
        case 4:
          v = a * 170 > b * 90 ? 2 * a * 170 / 256 : 2 * b * 90 / 256;
          break;
        case 5:
          v = a * 170 < b * 90 ? 2 * a * 170 / 256 : 2 * b * 90 / 256;
          break;
      }
      const int want = i % 4 == 3 ? Stage(2)[i] : std::clamp(v, 0, 255);
      ASSERT_EQ(Out()[i], want) << "type " << type << " byte " << i;
    }
  }
}

TEST_F(MixerTest, UndefinedTypesLeaveACopy) {
  for (int type : {6, 255, -1, 100000}) {
    UseSources(Gray(10), Gray(20));
    FillUniform(Out(), Gray(99));
    RunInPlace(kRowMixer, {1, 2, 128, 128, type});
    EXPECT_TRUE(OutEqualsPrev()) << type;
  }
}

// A first step: both sources clamp to stage 1, the output itself, which is read byte by byte
// before it is written.
TEST_F(MixerTest, SourcesMayBeTheOutputStage) {
  UseSize(32, 1);
  FillUniform(Prev(), Bgra{100, 40, 7, 3});
  Run(kRowMixer, {99, 0, 128, 128, 0});
  EXPECT_EQ(state().textures.sliders[0], 1);
  EXPECT_EQ(state().textures.sliders[1], 1);
  EXPECT_EQ(At(Out(), 31, 31), (Bgra{100, 40, 6, 3}));  // (v * 128) / 256 twice
}

// The in-place fade written out directly: for i = 0 .. Z - 1 both pixels of a pair are read,
// then both written; a zone wider than the picture stops at its edge.
std::vector<uint8_t> ReferenceFade(const uint8_t* prev, int s, int zone, int direction) {
  std::vector<uint8_t> o(prev, prev + size_t(s) * s * 4);
  const int64_t z = (int64_t(s) * zone / 256) / 2;
  for (int line = 0; line < s; ++line)
    for (int64_t i = 0; i < z && i < s; ++i) {
      auto at = [&](int64_t along) {
        return direction == 0 ? (line * s + along) * 4 : (along * s + line) * 4;
      };
      for (int ch = 0; ch < 3; ++ch) {
        const int64_t p = o[at(i) + ch], q = o[at(s - 1 - i) + ch];
        const int64_t m = (((p + q) / 2) * (z - i)) / z;
        o[at(i) + ch] = uint8_t((p * i) / z + m);
        o[at(s - 1 - i) + ch] = uint8_t((q * i) / z + m);
      }
    }
  return o;
}

class CrossFadeTest : public FilterTest {};

TEST_F(CrossFadeTest, ZeroZoneAndOtherDirectionsCopy) {
  for (const auto& params :
       {std::initializer_list<int32_t>{0, 0}, {0, 1}, {7, 1}, {128, 2}, {128, -1}, {-300, 0}}) {
    UseSize(32);
    FillPattern(Prev());
    FillUniform(Out(), Gray(1));
    RunInPlace(kRowCrossFade, params);
    EXPECT_TRUE(OutEqualsPrev());
  }
}

TEST_F(CrossFadeTest, EdgesMeetAtTheirAverage) {
  UseSize(32);
  Fill(Prev(), [](int r, int c) { return c < 16 ? Gray(100, 5) : Gray(201, 6); });
  Run(kRowCrossFade, {64, 0});  // Z = 4
  EXPECT_EQ(At(Out(), 9, 0), Gray(150, 5));
  EXPECT_EQ(At(Out(), 9, 31), Gray(150, 6));
  EXPECT_EQ(At(Out(), 9, 1), Gray(100 / 4 + 150 * 3 / 4, 5));
  EXPECT_EQ(At(Out(), 9, 4), Gray(100, 5));
}

// Both directions, zones up to the widest a slider gives, and wider ones from files whose
// pairs cross over (Z > S / 2) or run past the picture (Z > S).
TEST_F(CrossFadeTest, MatchesTheInPlaceFade) {
  for (int direction : {0, 1})
    for (int zone : {1, 32, 200, 255, 600, 5000}) {
      UseSize(64);
      FillPattern(Prev(), unsigned(zone));
      Run(kRowCrossFade, {zone, direction});
      EXPECT_EQ(Snapshot(Out()), ReferenceFade(Prev(), 64, zone, direction))
          << zone << " " << direction;
    }
}

}  // namespace
}  // namespace quob::test
