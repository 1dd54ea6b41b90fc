/*
 * Checks the start-up values of the material records and what selecting, resetting and naming do
 * to them. Each test gets a fresh project state from the fixture. Resetting and naming take no
 * index: they act on the record that materials.current selects, so the tests set that index before
 * the call.
 */
#include "material/material_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace quob::test {
namespace {

class MaterialStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { state_ = CreateProjectState(); }
  ProjectState& state() { return *state_; }
  Material& record(int m) { return state_->materials.records[size_t(m)]; }
  std::unique_ptr<ProjectState> state_;
};

TEST_F(MaterialStoreTest, StartUpValues) {
  EXPECT_EQ(record(0).power, 255.0f);
  EXPECT_EQ(record(0).map, 1);
  EXPECT_EQ(record(254).map, 1);
  EXPECT_EQ(record(255).map, 0);
  EXPECT_EQ(record(7).diffuse.r, 0);
}

TEST_F(MaterialStoreTest, ChoosingAMaterialGivesItAMap) {
  // A map of 0 becomes 1 on selection, while the 5 set further down survives the same call.
  record(7).map = 0;
  SelectMaterial(state(), 7);
  EXPECT_EQ(state().materials.current, 7);
  EXPECT_EQ(record(7).map, 1);
  record(7).map = 5;
  SelectMaterial(state(), 7);
  EXPECT_EQ(record(7).map, 5);
  SelectMaterial(state(), 255);
  EXPECT_EQ(state().materials.current, 255);
  SelectMaterial(state(), 256);
  EXPECT_EQ(state().materials.current, 255) << "no such material";
}

TEST_F(MaterialStoreTest, ResetClearsTheLightingAndKeepsStagesAndName) {
  // This is a reference into the state, so the checks after the reset read the live record.
  Material& m = record(3);
  m.diffuse = {1, 0.5f, 0.25f, 0.75f};
  m.specular = {1, 1, 1, 0};
  m.ambient = {0.5f, 0.5f, 0.5f, 0.5f};
  m.emissive = {0.1f, 0.2f, 0.3f, 0};
  m.power = 40;
  m.map = 9;
  m.depth = 12;
  m.stage1Mode = 7;
  m.stage1Texture = 5;
  m.stage2Mode = 3;
  m.stage2Texture = 6;
  std::strcpy(m.name.data(), "rock");
  state().materials.current = 3;
  ResetMaterial(state());
  EXPECT_EQ(m.diffuse.r, 0);
  EXPECT_EQ(m.diffuse.b, 0);
  EXPECT_EQ(m.diffuse.a, 0.75f) << "only red, green and blue are reset";
  EXPECT_EQ(m.specular.g, 0);
  EXPECT_EQ(m.ambient.r, 0);
  EXPECT_EQ(m.ambient.a, 0.5f);
  // Emissive keeps its colour, unlike diffuse, specular and ambient.
  EXPECT_EQ(m.emissive.g, 0.2f);
  EXPECT_EQ(m.power, 0);
  EXPECT_EQ(m.map, 0);
  EXPECT_EQ(m.depth, 0);
  EXPECT_EQ(m.stage1Mode, 7);
  EXPECT_EQ(m.stage2Texture, 6);
  EXPECT_STREQ(m.name.data(), "rock");
}

TEST_F(MaterialStoreTest, NamesExistForTheSavedMaterialsOnly) {
  state().materials.current = 254;
  // The 150 characters are cut to 99, followed by the NUL that strlen stops at.
  SetMaterialName(state(), std::string(150, 'x'));
  EXPECT_EQ(std::strlen(record(254).name.data()), 99u);
  state().materials.current = 255;
  SetMaterialName(state(), "temp");
  // Record 255 can be current, yet naming it leaves its name empty.
  EXPECT_STREQ(record(255).name.data(), "");
  EXPECT_TRUE(HasMaterialName(254));
  EXPECT_FALSE(HasMaterialName(255));
  EXPECT_STREQ(kStageModeNames[10], "displace");
}

}  // namespace
}  // namespace quob::test
