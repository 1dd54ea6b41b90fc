/*
 * Finds how far an object's modifier stack moves the origin, by preparing the stack for the
 * current animation time and applying it to a single point.
 */
#include "scene/stack_evaluation.h"

#include "scene/modifier_stack.h"

namespace quob {

Point3 EvaluateStackOffset(ProjectState& state, int scene, int object) {
  if (scene < 0 || scene >= kSceneCapacity || object < 0 || object >= kObjectSlots) return {};
  const Scene& s = state.scenes.scenes[size_t(scene)];
  const size_t index = size_t(object);
  const SceneObject& owner = s.objects[index];
  StackMemo memo(state.render.animationTime);
  PreparedStack prepared;
  PrepareStack(s.stacks[index], owner, memo, prepared);
  StackContext ctx;
  ctx.rows = owner.gridRows;
  ctx.cols = owner.gridColumns;
  ctx.memo = &memo;
  // Passed as a pointer into the state, so a change made through it outlasts this call.
  ctx.timeScale = &state.render.timeScale;
  uint8_t flag = 1;
  ModifierPoint pt;
  pt.flag = &flag;
  ApplyPreparedStack(prepared, ctx, pt);
  return pt.p;
}

}  // namespace quob
