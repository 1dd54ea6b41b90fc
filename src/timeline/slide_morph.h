#pragma once

#include <cstdint>

#include "app/project_state.h"

namespace quob {

// The pieces both player styles share: the weights, the object morph, the material parts that
// slide, camera capture, and the bounds every track reference is checked against.

// A scene number from a track names a scene of the table only below 64.
inline bool IsSceneNumber(int scene) {
  return scene >= 0 && scene < kSceneCapacity;
}

// The interpolation weights for progress x and interpolation type k: 0 and 2 straight, 1 along
// a sine; other types leave the weights as they were.
void SetWeights(TimelinePlayer& player, float x, int32_t k);

// A slide's morph of object A towards object T from their reference values with the weights w0
// (towards A's start) and w1 (towards T): A's live modifier count becomes T's, each entry
// below it takes T's type and, unless A's live value already equals T's, the blend of the two
// references; each of the position and size fields, unless the two references agree, the
// blend. Values are truncated.
void MorphObject(ProjectState& state, int aScene, int aObject, int tScene, int tObject, float w0,
                 float w1);

// The end of a new-style object slide: A's live and reference position, size and modifier
// stack take T's reference values.
void FinishObjectSlide(ProjectState& state, int aScene, int aObject, int tScene, int tObject);

// A float-weighted integer, truncated toward zero and kept in 16 bits as the stored fields are.
int16_t TruncateToField(float value);
int16_t TruncateToField(double value);

// The parts of a material that slides interpolate: diffuse, ambient and specular red, green
// and blue, and the specular power.
void BlendSlidingParts(const Material& from, const Material& to, float w0, float w1, Material& out);
void BlendSlidingParts(const Material& from, const Material& to, double x, Material& out);
// The lighting record of a material (its colours and power), what a finished slide copies.
void CopyLighting(const Material& from, Material& to);

// "SetCam": CurrentCamera and CurrentCameraSlot become stored camera `slot`.
void TakeStoredCamera(ProjectState& state, uint8_t slot);

// The camera follows two objects: the direction point is the direction object's position
// plus its modifier offset (in world units, x 64), the centre likewise; the objects become the
// current objects of their scenes.
void CaptureCamera(ProjectState& state, const CameraCapture& capture);

// Progress of a new-style slide at `now`: (now - start) / duration. A slide of no duration is
// at its end: 1 in the millisecond it starts, past it afterwards.
double TimeProgress(double now, double start, double duration);

// The eight values of a camera, in the order slides blend them.
void BlendCameras(const CameraSlot& from, const CameraSlot& to, double w0, double w1,
                  CameraSlot& out);

}  // namespace quob
