/*
 * Edits the control link of the current object and copies whole control groups. The link is a
 * controller slot plus a mode, where 0 means no control. Switching between modes 1 and 2 also
 * shifts the object by its controller's position, and the group copy relies on AppendObjectCopy
 * working on the current object.
 */
#include "scene/group_operations.h"

#include <array>

#include "scene/object_operations.h"
#include "scene/scene_access.h"

namespace quob {

void SetControlObject(ProjectState& state, int controller) {
  if (controller < 0 || controller >= kObjectSlots) return;
  SceneObject& o = CurrentObject(state);
  o.ctrlObject = uint8_t(controller);
  o.ctrlMode = 1;
}

void UseLocalControlSpace(ProjectState& state) {
  Scene& s = CurrentScene(state);
  SceneObject& o = s.objects[s.currentObject];
  const SceneObject& c = s.objects[o.ctrlObject];
  o.posX = int16_t(o.posX + c.posX);
  o.posY = int16_t(o.posY + c.posY);
  o.posZ = int16_t(o.posZ + c.posZ);
  o.ctrlMode = 1;
}

void UseGlobalControlSpace(ProjectState& state) {
  Scene& s = CurrentScene(state);
  SceneObject& o = s.objects[s.currentObject];
  const SceneObject& c = s.objects[o.ctrlObject];
  o.posX = int16_t(o.posX - c.posX);
  o.posY = int16_t(o.posY - c.posY);
  o.posZ = int16_t(o.posZ - c.posZ);
  o.ctrlMode = 2;
}

void ResetControlObject(ProjectState& state) {
  // The controller slot and the position stay as they are.
  CurrentObject(state).ctrlMode = 0;
}

void CloneGroup(ProjectState& state) {
  Scene& s = CurrentScene(state);
  const int start = s.currentObject;
  if (s.objects[size_t(start)].ctrlMode == 0) return;
  const int controller = s.objects[size_t(start)].ctrlObject;
  const int existing = s.objectCount;
  std::array<bool, kObjectSlots> member{};
  for (int k = 0; k < existing; ++k) {
    const SceneObject& o = s.objects[size_t(k)];
    // Membership is recorded before copying starts, so appended copies are not taken for members.
    member[size_t(k)] = o.ctrlMode != 0 && o.ctrlObject == controller;
  }
  s.currentObject = uint8_t(controller);
  const int before = s.objectCount;
  AppendObjectCopy(state);
  // An unchanged count means that no copy was made, so the members are left uncopied too.
  if (s.objectCount != before) {
    const int copyOfController = s.objectCount - 1;
    for (int k = 0; k < existing; ++k) {
      if (!member[size_t(k)]) continue;
      s.currentObject = uint8_t(k);
      const int count = s.objectCount;
      AppendObjectCopy(state);
      if (s.objectCount == count) break;  // the scene is full
      // With five objects, controller 1 and members 3 and 4, the copies land in slots 5, 6 and 7,
      // and the last two link to 5.
      s.objects[size_t(s.objectCount - 1)].ctrlObject = uint8_t(copyOfController);
    }
  }
  s.currentObject = uint8_t(start);
}

}  // namespace quob
