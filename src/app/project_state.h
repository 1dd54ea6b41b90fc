#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/app_state_types.h"
#include "app/services.h"
#include "material/material_types.h"
#include "pack/pack_types.h"
#include "platform/desktop/program_folder.h"
#include "platform/zeroed_buffer.h"
#include "render/camera_types.h"
#include "render/render_settings.h"
#include "render/view_interaction.h"
#include "scene/clone_copy_types.h"
#include "scene/mesh_types.h"
#include "scene/scene_types.h"
#include "sound/sample_types.h"
#include "texture/texture_types.h"
#include "timeline/player_types.h"
#include "timeline/track_types.h"

namespace quob {

constexpr size_t kStageMemoryBytes = size_t{512} << 20;      // StageMemory
constexpr size_t kAuxTextureMemoryBytes = size_t{16} << 20;  // AuxTextureMemory
constexpr size_t kBufferLeadBytes = size_t{4} << 20;         // both work pointers start 4 MiB in
constexpr int kBackBufferWidth = 800;
constexpr int kBackBufferHeight = 600;
constexpr size_t kFileBufferBytes = 1000000;  // the largest file any reader accepts
// A capture reduces the back buffer to the capturing texture's size, up to 1024 x 1024, which is
// more pixels than the back buffer itself has.
constexpr size_t kCaptureBufferBytes = size_t{1024} * 1024 * 4;
static_assert(kCaptureBufferBytes >= size_t{kBackBufferWidth} * kBackBufferHeight * 4);

// The process-wide buffers, reserved once and never reallocated. The texture blocks are written
// a whole picture at a time, so they ask for huge pages.
struct WorkBuffers {
  ZeroedBuffer stageMemory{kStageMemoryBytes, ZeroedBuffer::Pages::kHuge};
  ZeroedBuffer auxTextureMemory{kAuxTextureMemoryBytes, ZeroedBuffer::Pages::kHuge};
  ZeroedBuffer captureBuffer{kCaptureBufferBytes};
  ZeroedBuffer fileBuffer{kFileBufferBytes + 1};  // + the terminating NUL of a text
};

// The whole project in memory: fixed tables created once and overwritten in place by loads.
// Every engine operation takes the state it works on; nothing is global.
struct ProjectState {
  TextureStore textures;
  SceneStore scenes;
  CloneCopies cloneCopies;  // what the clone expansion overwrote, for saving
  MeshBuffers mesh;
  MaterialStore materials;
  CameraStore cameras;
  RenderSettings render;
  EffectStore effects;
  ViewInteraction view;
  TrackStore tracks;
  TimelinePlayer player;
  SampleStore samples;
  FontState font;
  PackState pack;
  WindowLayout layout;
  UndoState undo;
  DialogFolders dialogFolders;
  AppFlags flags;
  WorkBuffers buffers;
  ProgramFolder programFolder;
  Services services;

  // The tables are tens of megabytes: a state lives in huge pages of its own, which take a few
  // page faults to map instead of thousands (a regeneration makes a state per worker).
  static void* operator new(size_t bytes);
  static void operator delete(void* p);
};

// A fresh state with the start-up defaults of every store (no files are read); the pack it would
// write is the one it is compared with for unsaved changes.
std::unique_ptr<ProjectState> CreateProjectState(ProgramFolder programFolder = {});

// Sets every store to its start-up values (what the program holds before any pack is opened).
void ApplyStartupDefaults(ProjectState& state);

}  // namespace quob
