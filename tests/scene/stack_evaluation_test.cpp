/*
 * Checks where an object's modifier stack takes the origin, and what evaluating it changes in the
 * project state.
 */
#include "scene/stack_evaluation.h"

#include <gtest/gtest.h>

#include "scene/modifier_table.h"
#include "scene_fixture.h"

namespace quob::test {
namespace {

class StackEvaluation : public SceneFixture {};

TEST_F(StackEvaluation, OffsetOfTheOriginUnderAnObjectsStack) {
  MakeObjects(3);
  ModifierStack& stack = state().scenes.scenes[0].stacks[2];
  stack.count = 3;
  // The move gives (1, -0.5), as 64 units count as 1. The rotation by 64, a quarter turn, then
  // makes it (0.5, 1); in the reverse order the result would stay (1, -0.5).
  stack.entries[0] = Entry(kModMove, 64, -32, 0);
  stack.entries[1] = Entry(kModGlRotateZ, 0, 0, 0, 0, 64);
  stack.entries[2] = Entry(kModTimeScaler, 0, 0, 0, 300);
  const Point3 o = EvaluateStackOffset(state(), 0, 2);
  EXPECT_NEAR(o.x, 0.5, 1e-12);
  EXPECT_NEAR(o.y, 1, 1e-12);
  // Evaluation also has a side effect: the time scaler's P3 ends up in the render state.
  EXPECT_EQ(state().render.timeScale, 300);

  // Its selection flag is its own: the grid's flags are not touched.
  stack.entries[0] = Entry(kModRemoveSelection);
  state().mesh.selection[0] = 1;
  EXPECT_EQ(EvaluateStackOffset(state(), 0, 2).x, 0);
  EXPECT_EQ(state().mesh.selection[0], 1);

  EXPECT_EQ(EvaluateStackOffset(state(), 64, 0).x, 0) << "no such scene";
  EXPECT_EQ(EvaluateStackOffset(state(), 0, 256).x, 0) << "no such object";
}

}  // namespace
}  // namespace quob::test
