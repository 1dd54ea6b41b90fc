/*
 * Checks the geometry text and the single-scene layer by writing a scene store, changing or
 * cutting the text, and reading it into a second store. Most tests start from one default sphere,
 * whose text is short enough to spell out; the round trip, layer and refusal tests use the sample
 * project. Reading goes either straight into a scene store or through the project, and the refusal
 * tests take the second way to show that a failed load changes nothing. Several tests address
 * lines by position, so a change in the row order of the writer means changing these numbers too.
 */
#include "scene/geometry_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "files_support.h"

namespace quob::test {
namespace {

// Sizes, grid and repeats are set here explicitly, so the expected texts do not depend on the
// defaults of these fields. The other fields keep theirs.
std::unique_ptr<SceneStore> OneSphere() {
  auto sc = std::make_unique<SceneStore>();
  sc->sceneCount = 1;
  Scene& s = sc->scenes[0];
  s.objectCount = 1;
  SceneObject& o = s.objects[0];
  o.sizeX = o.sizeY = o.sizeZ = 32;
  o.gridColumns = o.gridRows = 32;
  o.repeatU = o.repeatV = 1;
  return sc;
}

// Splits at line feeds and drops them, so a blank row stays in the list as an empty string and
// line numbers match row positions.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(GeometryText, WritesTheDocumentedSphere) {
  // A position of 0 appears as 128 and 0 because it is shifted by 32768 before it is split: 32768
  // is 128 x 256 + 0. A size of 32 is split unshifted into 0 and 32.
  const std::string expected =
      "1,\n1,\n1,\n1,\n0,\n0,\n32,\n32,\n0,\n32,\n0,\n32,\n0,\n32,\n0,\n0,\n128,\n0,\n128,\n0,\n"
      "128,\n0,\n0,\n\n0,\n\n0,\n\n\n0,\n\n\nclones\n0,0,0,0,\n";
  EXPECT_EQ(WriteGeometryText(*OneSphere()), expected);
}

// Values the fields cannot hold (nor the header, which carries them at their widths) are read as
// their low bits, what the player gets, and each is named once; a text that fits gives no remark.
TEST(GeometryText, ValuesTheFieldsCannotHoldAreUsedAsThePlayerGetsThemAndNamed) {
  auto sc = OneSphere();
  Scene& scene = sc->scenes[0];
  scene.objects[0].material = 77;
  scene.stacks[0].count = 1;
  scene.stacks[0].entries[0].p[0] = 1234;
  scene.stacks[0].entries[0].type = 7;
  // The record starts with the type and then the count, but the text puts the count first, so this
  // one is written as 5,3,11,22.
  scene.clones[0] = {3, 5, 11, 22};
  const std::string fitting = WriteGeometryText(*sc);
  std::vector<std::string> remarks;
  // The same store and remark list serve both reads. The first read must leave the list empty,
  // otherwise the exact comparison at the end would include its remarks.
  auto back = std::make_unique<SceneStore>();
  ASSERT_TRUE(ReadGeometryText(*back, fitting, &remarks).ok);
  EXPECT_TRUE(remarks.empty());

  std::vector<std::string> lines = Lines(fitting);
  lines[2 + 2] = "300,";   // the material row
  lines[2 + 14] = "300,";  // the high part of posX: 300 x 256 - 32768 = 44032
  for (std::string& l : lines) {
    // A modifier line holds the count, then five values and the type of each entry. The whole line
    // is compared, so a change in the format would leave it undamaged and fail the checks below.
    if (l == "1,1234,0,0,0,0,7,") l = "1,40000,0,0,0,0,300,";
    if (l == "5,3,11,22,") l = "300,3,11,70000,";
  }
  std::string damaged;
  for (const std::string& l : lines) damaged += l + "\n";
  ASSERT_TRUE(ReadGeometryText(*back, damaged, &remarks).ok);
  const SceneObject& o = back->scenes[0].objects[0];
  const Modifier& m = back->scenes[0].stacks[0].entries[0];
  const CloneSettings& c = back->scenes[0].clones[0];
  // Bytes keep the value modulo 256: 300 - 256 = 44.
  EXPECT_EQ(o.material, 44);
  // Shorts keep the value modulo 65536 and are read as signed: 44032 - 65536 = -21504, 40000 -
  // 65536 = -25536 and 70000 - 65536 = 4464.
  EXPECT_EQ(o.posX, -21504);
  EXPECT_EQ(m.p[0], -25536);
  EXPECT_EQ(m.type, 44);
  EXPECT_EQ(c.count, 44);
  EXPECT_EQ(c.coeff2, 4464);
  // The order is part of the check: object fields first, then modifiers, then clones. Scenes,
  // objects and modifiers are numbered from 0, but the values of a modifier from 1.
  const std::vector<std::string> expected = {
      "scene 0, object 0, material: the value 300 does not fit the exported byte; 44 is used, as "
      "in the player.",
      "scene 0, object 0, posX: the value 44032 does not fit the exported short; -21504 is used, "
      "as in the player.",
      "scene 0, object 0, modifier 0, value 1: the value 40000 does not fit the exported short; "
      "-25536 is used, as in the player.",
      "scene 0, object 0, modifier 0, type: the value 300 does not fit the exported byte; 44 is "
      "used, as in the player.",
      "scene 0, object 0, clone count: the value 300 does not fit the exported byte; 44 is used, "
      "as in the player.",
      "scene 0, object 0, coefficient 2: the value 70000 does not fit the exported short; 4464 is "
      "used, as in the player.",
  };
  EXPECT_EQ(remarks, expected);
}

// One 16-bit value with the two numbers expected in the text. The flag selects posY or sizeY,
// because positions and sizes are split by different rules.
struct SplitCase {
  int16_t value;
  bool position;
  std::string high, low;
};
// Keeps the test names readable (and the same from one build to the next).
void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << (c.position ? "position " : "size ") << c.value;
}

class GeometrySplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(GeometrySplit, WritesBothPartsAndReadsTheValueBack) {
  const SplitCase c = GetParam();
  auto sc = OneSphere();
  SceneObject& o = sc->scenes[0].objects[0];
  if (c.position)
    o.posY = c.value;
  else
    o.sizeY = c.value;
  const std::string text = WriteGeometryText(*sc);
  const auto lines = Lines(text);
  // Lines: 0 scene count, 1 object count, 2.. the rows; sizeY is rows 9/10, posY rows 17/18.
  const int highRow = c.position ? 17 : 9;
  EXPECT_EQ(lines[1 + highRow], c.high + ",");
  EXPECT_EQ(lines[2 + highRow], c.low + ",");

  auto back = std::make_unique<SceneStore>();
  ASSERT_TRUE(ReadGeometryText(*back, text).ok);
  const SceneObject& r = back->scenes[0].objects[0];
  EXPECT_EQ(c.position ? r.posY : r.sizeY, c.value);
}

// Sizes are divided by 256 towards zero and both parts keep the sign: -300 gives -1 and -44.
// Positions are shifted by 32768 first, so both parts lie in 0 to 255: -1 becomes 32767, which is
// 127 x 256 + 255.
INSTANTIATE_TEST_SUITE_P(
    SizesAndPositions, GeometrySplit,
    ::testing::Values(SplitCase{-300, false, "-1", "-44"}, SplitCase{300, false, "1", "44"},
                      SplitCase{-32768, false, "-128", "0"}, SplitCase{-32768, true, "0", "0"},
                      SplitCase{32767, true, "255", "255"}, SplitCase{0, true, "128", "0"},
                      SplitCase{-1, true, "127", "255"}));

TEST(GeometryText, RoundTripIsByteIdenticalAndKeepsOnlyCountedEntries) {
  StateFixture f;
  BuildSampleProject(f.state());
  SceneStore& sc = f.state().scenes;
  // The stack of object 0 is empty, so this entry must not reach the text, and the fresh store
  // must still hold 0 there after reading.
  sc.scenes[1].stacks[0].entries[5].type = 77;  // beyond the count: not part of the text
  const std::string first = WriteGeometryText(sc);
  auto back = std::make_unique<SceneStore>();
  ASSERT_TRUE(ReadGeometryText(*back, first).ok);
  EXPECT_EQ(WriteGeometryText(*back), first);
  for (int s = 0; s < 2; ++s) {
    for (int k = 0; k < sc.scenes[s].objectCount; ++k) {
      const SceneObject& a = sc.scenes[s].objects[k];
      const SceneObject& b = back->scenes[s].objects[k];
      EXPECT_EQ(std::tie(a.posX, a.posY, a.posZ, a.sizeX, a.sizeY, a.sizeZ, a.ctrlMode),
                std::tie(b.posX, b.posY, b.posZ, b.sizeX, b.sizeY, b.sizeZ, b.ctrlMode));
      EXPECT_EQ(sc.scenes[s].clones[k].coeff2, back->scenes[s].clones[k].coeff2);
    }
  }
  EXPECT_EQ(back->scenes[1].stacks[0].entries[5].type, 0);
}

TEST(GeometryText, EmptySceneIsWrittenAsItsCountAndEmptyRowsAndTheNextSceneReads) {
  auto sc = OneSphere();
  sc->sceneCount = 2;
  sc->scenes[1] = sc->scenes[0];
  sc->scenes[0].objectCount = 0;
  sc->scenes[1].objects[0].posX = 1234;
  const std::string text = WriteGeometryText(*sc);
  // An empty scene still takes its 26 line feeds. The reader must get past them to find the object
  // count of the next scene.
  const std::string expected = "2,\n0,\n" + std::string(26, '\n') + "1,\n";
  EXPECT_EQ(text.substr(0, expected.size()), expected);
  auto back = std::make_unique<SceneStore>();
  // A stale count shows that the reader stores the 0 it finds instead of skipping the empty scene.
  back->scenes[0].objectCount = 9;
  ASSERT_TRUE(ReadGeometryText(*back, text).ok);
  EXPECT_EQ(back->scenes[0].objectCount, 0);
  EXPECT_EQ(back->scenes[1].objectCount, 1);
  EXPECT_EQ(back->scenes[1].objects[0].posX, 1234);
}

TEST(GeometryText, TextWithoutClonesKeepsTheCloneRecords) {
  auto sc = OneSphere();
  std::string text = WriteGeometryText(*sc);
  // Cutting at the marker leaves a complete geometry part with no clone section, which is
  // accepted. A text that ends inside the clone section is refused.
  text.resize(text.find("clones"));
  auto back = std::make_unique<SceneStore>();
  back->scenes[0].clones[0] = CloneSettings{3, 7, -5, 9};
  ASSERT_TRUE(ReadGeometryText(*back, text).ok);
  EXPECT_EQ(back->scenes[0].clones[0].count, 7);
  EXPECT_EQ(back->scenes[0].clones[0].coeff2, 9);
}

TEST(GeometryText, CarriageReturnsAndBlankLinesBeforeValuesDoNoHarm) {
  auto sc = OneSphere();
  sc->scenes[0].stacks[0].count = 1;
  sc->scenes[0].stacks[0].entries[0] = Modifier{{1, -2, 3, -4, 5}, 9};
  const std::string text = WriteGeometryText(*sc);
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  auto back = std::make_unique<SceneStore>();
  ASSERT_TRUE(ReadGeometryText(*back, crlf).ok);
  // The rewritten text has plain line feeds again, so it is compared with the text before the
  // conversion.
  EXPECT_EQ(WriteGeometryText(*back), text);
}

TEST(SceneLayer, ReplacesTheCurrentSceneAndKeepsSeedsOtherScenesAndEffects) {
  StateFixture f;
  ProjectState& s = f.state();
  BuildSampleProject(s);
  // The layer is written from scene 2 and loaded into scene 0, so source and target differ and
  // scene 1 serves as the bystander.
  s.scenes.sceneCount = 3;
  s.scenes.scenes[2] = s.scenes.scenes[1];
  s.scenes.scenes[2].objects[0].posX = -4321;
  s.scenes.scenes[2].clones[0] = CloneSettings{3, 5, 77, 88};
  s.scenes.currentScene = 2;
  const std::string layer = WriteSceneLayer(s.scenes);
  const std::string cloneLine = layer.substr(layer.find("clones\n") + 7);
  // A layer carries three clone numbers per object, where the full text carries four. The last
  // coefficient is left out.
  EXPECT_EQ(std::count(cloneLine.begin(), cloneLine.end(), ','),
            3 * s.scenes.scenes[2].objectCount);
  EXPECT_EQ(cloneLine.substr(0, 7), "5,3,77,");

  s.scenes.currentScene = 0;
  // This value is not in the layer, so it must survive the load, while 88 from the source scene
  // must not appear.
  s.scenes.scenes[0].clones[0].coeff2 = 4444;
  s.scenes.scenes[0].effects[0] = 3;
  const Scene scene1 = s.scenes.scenes[1];
  ASSERT_TRUE(LoadSceneLayer(s, layer).ok);
  const Scene& now = s.scenes.scenes[0];
  EXPECT_EQ(now.objectCount, s.scenes.scenes[2].objectCount);
  EXPECT_EQ(now.objects[0].posX, -4321);
  EXPECT_EQ(now.clones[0].count, 5);
  EXPECT_EQ(now.clones[0].type, 3);
  EXPECT_EQ(now.clones[0].coeff1, 77);
  EXPECT_EQ(now.clones[0].coeff2, 4444);
  EXPECT_EQ(now.effects[0], 3);
  // Scene 0 had three objects before the load, so stack 3 can only match if the fourth object
  // arrived with its modifiers.
  EXPECT_EQ(now.stacks[3].count, s.scenes.scenes[2].stacks[3].count);
  EXPECT_EQ(s.scenes.sceneCount, 3);
  EXPECT_EQ(s.scenes.currentScene, 0);
  EXPECT_EQ(WriteSceneLayer(s.scenes), layer);
  EXPECT_EQ(s.scenes.scenes[1].objects[1].posX, scene1.objects[1].posX);
}

struct RefusedCase {
  const char* name;
  std::string text;
  std::string message;
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

class GeometryRefused : public ::testing::TestWithParam<RefusedCase> {};

// Comparing the written text before and after the load covers what the text holds, so even a scene
// filled halfway before the error would show.
TEST_P(GeometryRefused, IsRefusedWithAMessageAndTheProjectStaysAsItWas) {
  StateFixture f;
  BuildSampleProject(f.state());
  const std::string before = WriteGeometryText(f.state().scenes);
  const FileResult r = LoadGeometryText(f.state(), GetParam().text);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
  EXPECT_EQ(WriteGeometryText(f.state().scenes), before);
}

// Returns the first characters of the sample project's text, or the whole text when it is shorter
// than the limit.
std::string Truncated(size_t keep) {
  StateFixture f;
  BuildSampleProject(f.state());
  return WriteGeometryText(f.state().scenes).substr(0, keep);
}

std::string SphereWithModifierCount(const std::string& count) {
  std::string text = WriteGeometryText(*OneSphere());
  // The modifier count is the first 0 that follows two blank lines. The offset of 3 steps over the
  // line feeds, and one character is replaced.
  return text.replace(text.find("\n\n\n0,") + 3, 1, count);
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, GeometryRefused,
    ::testing::Values(
        RefusedCase{"TooManyScenes", "65,\n", "more than the 64"},
        RefusedCase{"NoScene", "0,\n", "holds no scene"},
        RefusedCase{"Empty", "", "no scene count"},
        RefusedCase{"TooManyModifiers", SphereWithModifierCount("65"), "65 modifiers"},
        RefusedCase{"CutInTheRows", Truncated(40), "ends before"},
        RefusedCase{"CutInTheClones", Truncated(Truncated(100000).size() - 6), "ends before"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quob::test
