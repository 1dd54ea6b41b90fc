#include "render/effect_loading.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/file_io.h"

#include "render/instruction_objects.h"

namespace quob {

namespace {

// Effect files are text of a few kilobytes; anything beyond the largest file the program reads
// is refused like a file that does not compile.
constexpr size_t kMaxEffectFileBytes = 1000000;

// The file's text; false when it cannot be opened (the end of the numbering). A FIFO or a
// device of that name is refused by the reader instead of blocking, and ends the numbering too.
bool OpenEffectFile(const std::filesystem::path& path, std::string* text, bool* tooLarge) {
  std::error_code ec;
  const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
  if (ec) return false;  // missing, or not a regular file
  *tooLarge = fileSize > kMaxEffectFileBytes;
  text->clear();
  if (*tooLarge) return true;
  std::vector<uint8_t> bytes(static_cast<size_t>(fileSize) + 1);
  size_t size = 0;
  if (!ReadWholeFile(path, bytes.data(), static_cast<size_t>(fileSize), &size).ok) return false;
  text->assign(reinterpret_cast<const char*>(bytes.data()), size);
  return true;
}

}  // namespace

std::string EffectFileName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "shader%d.fx", n);
  return name;
}

std::string EffectListEntry(const EffectStore& effects, int entry) {
  if (entry <= 0 || entry > effects.listedFiles) return "no effect";
  return EffectFileName(entry - 1);
}

void ReleaseEffects(ProjectState& state, gfx::Device& device) {
  CloseEffectBlock(state, device);
  for (EffectSlot& slot : state.effects.slots) {
    if (slot.handle >= 0) device.ReleaseEffect(slot.handle);
    slot = EffectSlot{};
  }
}

void LoadEffectFiles(ProjectState& state, gfx::Device& device, const std::filesystem::path& folder,
                     bool afterPackLoad) {
  EffectStore& fx = state.effects;
  ReleaseEffects(state, device);
  fx.listedFiles = 0;
  for (int n = 0; n < int(fx.slots.size()); ++n) {
    const std::string name = EffectFileName(n);
    std::string text;
    bool tooLarge = false;
    if (!OpenEffectFile(folder / name, &text, &tooLarge)) break;
    std::string error = "the file is larger than 1,000,000 bytes";
    const int handle = tooLarge ? -1 : device.LoadEffect(text, &error);
    if (handle >= 0) {
      fx.slots[size_t(n)] = EffectSlot{handle, true};
    } else {
      state.services.dialogs->ShowMessage(
          "D3DXCreateEffectFromFile(" + name + ") - FAILED\n" + error, "Error");
    }
    fx.listedFiles = n + 1;
  }
  if (afterPackLoad) fx.listSelection = 0;
  state.services.frontend->Refresh(Window::kObjects);
}

void ReloadShaders(ProjectState& state, gfx::Device& device) {
  // Before a pack has a name the files are looked for in the current directory.
  const std::filesystem::path folder =
      state.pack.packHasName ? std::filesystem::path(state.pack.packPath).parent_path()
                             : std::filesystem::path();
  LoadEffectFiles(state, device, folder, false);
}

void DeviceEffectLoader::LoadEffects(ProjectState& state, const std::filesystem::path& packFolder) {
  if (enter_) enter_();
  LoadEffectFiles(state, device_, packFolder, true);
  if (leave_) leave_();
}

void DeviceEffectLoader::ReloadEffects(ProjectState& state) {
  if (enter_) enter_();
  ReloadShaders(state, device_);
  if (leave_) leave_();
}

}  // namespace quob
