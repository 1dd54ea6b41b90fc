#pragma once

#include "app/project_state.h"

namespace quob {

// Operations on the object list of the current scene; "current" is the scene's current object.
// An operation that would pass a capacity does nothing.

// Inserts an object of type `type` after the current one and makes it current. It starts as the
// current object with the start values of a new object (it keeps the current object's texture and
// clone settings), an empty modifier stack and no effect; the current modifier becomes -1.
// Control links to objects after the insertion point are moved along.
void CreateObject(ProjectState& state, int type);

// The same insertion, with an exact copy of the current object (stack, clones and effect
// included); the copy becomes current.
void DuplicateObject(ProjectState& state);

// Copies the current object with its stack, clones and effect after the last object and makes the
// copy current.
void AppendObjectCopy(ProjectState& state);

// Deletes the current object (when the scene has at least two), moving control links to later
// objects back by one. The current modifier becomes the last entry of the new current object.
void DeleteObject(ProjectState& state);

// "up": exchanges the current object with the next one; "down" with the previous one. The current
// index follows the moved object; control links are not adjusted.
void MoveObjectUp(ProjectState& state);
void MoveObjectDown(ProjectState& state);

// Makes object `index` current (ignored past the object count); the current modifier becomes the
// last entry of its stack (-1 when empty).
void SelectObject(ProjectState& state, int index);

// The selection buttons "|<", "<", ">", ">|". "<" and ">" also apply the texture-and-material
// autofocus when it is on.
enum class ObjectStep { kFirst, kPrevious, kNext, kLast };
void StepObjectSelection(ProjectState& state, ObjectStep step);

// With the texture-and-material autofocus on: the current object's material becomes the current
// material and its texture the current texture slot.
void ApplyTextureMaterialAutofocus(ProjectState& state);

}  // namespace quob
