#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/project_state.h"
#include "platform/file_io.h"

namespace quob {

// The two text forms of the scenes:
//  - the geometry text holds every scene (the pack's geometry section and every undo snapshot);
//  - the scene layer holds the current scene alone (".psl" files), without the clones' second
//    coefficient, and can be read into any scene of any project.
// Both are decimal values each followed by ",", in lines ended by LF; "clones" introduces the
// clone part, which older texts lack.

// The 23 rows of one scene's objects (used by the header export too).
void AppendObjectRows(const Scene& scene, std::string& out);
// One object's modifier line: the entry count, then six values per entry.
void AppendModifierLine(const ModifierStack& stack, std::string& out);
// One scene's clone values: count, type, coefficient 1 and, when withSeed, coefficient 2.
void AppendCloneValues(const Scene& scene, bool withSeed, std::string& out);

// The three parts of the geometry text for every scene (the header export writes the same):
// the scene count and each scene's object count and rows; each scene's modifier lines and a LF;
// each scene's clone values (with the second coefficient).
void AppendSceneRows(const SceneStore& scenes, std::string& out);
void AppendSceneModifiers(const SceneStore& scenes, std::string& out);
void AppendSceneClones(const SceneStore& scenes, std::string& out);

std::string WriteGeometryText(const SceneStore& scenes);
std::string WriteSceneLayer(const SceneStore& scenes);

// Read a text into `scenes` (the caller hands over a copy and keeps it only on success). A text
// that the store cannot hold (more than 64 scenes, none at all, more than 64 modifier entries in
// a stack) or that ends before its values is refused with a message; `scenes` is then partly
// written and must be dropped. What the texts do not hold (effect numbers, current objects,
// slots beyond the counts, and the clone records when "clones" is absent) stays as it was.
// A value its field cannot hold (nor the C header, which carries the fields at their widths) is
// stored as its low bits, what the player gets too, and named once in `remarks` when given.
FileResult ReadGeometryText(SceneStore& scenes, std::string_view text,
                            std::vector<std::string>* remarks = nullptr);
// The number of scenes ReadGeometryText will read from a text (the scenes it writes are 0 up to
// it); 0 when the text holds no usable count.
int GeometryTextSceneCount(std::string_view text);
// Into the current scene; the scene count and the other scenes are not touched, nor the second
// clone coefficient.
FileResult ReadSceneLayer(SceneStore& scenes, std::string_view text,
                          std::vector<std::string>* remarks = nullptr);

// Both readers applied to the project: the text is read into a copy of the scenes, which
// replaces them only when it was accepted; then the objects and modifiers windows are refreshed
// and the last entry of the current object's stack becomes the current modifier. A refused
// text leaves the project as it was.
FileResult LoadGeometryText(ProjectState& state, std::string_view text);
FileResult LoadSceneLayer(ProjectState& state, std::string_view text,
                          std::vector<std::string>* remarks = nullptr);

// What both loads do after the scenes were replaced.
void FinishGeometryLoad(ProjectState& state);

}  // namespace quob
