// quobrastine-cli pack ...: packs.

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "cli/command_groups.h"
#include "cli/headless_renderer.h"
#include "pack/header_export.h"
#include "pack/merge.h"
#include "pack/pack_loading.h"
#include "pack/pack_reader.h"
#include "pack/pack_writer.h"
#include "pack/statistics.h"
#include "platform/c_text.h"
#include "platform/file_io.h"
#include "render/effects.h"
#include "texture/stages.h"

namespace quob::cli {

namespace {

// Loads a pack as "Load pack" does; prints the problem and returns false when it is refused.
bool LoadPack(ProjectState& state, std::string_view path,
              const RegeneratedTexture& regenerated = {}, EffectLoader* loader = nullptr) {
  // Takes the place of a missing loader, for commands that draw nothing. It is a local, so the
  // reference below holds only during this call.
  NoEffectLoader noEffects;
  EffectLoader& effects = loader ? *loader : noEffects;
  const FileResult r = LoadPackFrom(state, std::filesystem::path(path), true, effects, regenerated);
  if (!r.ok) Fail(kExitFailure, r.error);
  return r.ok;
}

// Loads IN and writes OUT with `write` (the header export or the pack writer).
int LoadAndWrite(const Args& args, std::string_view usage,
                 FileResult (*write)(ProjectState&, const std::filesystem::path&)) {
  // The count is checked before the state is made, so a wrong command line costs no font loading
  // or worker threads.
  if (args.size() != 2) return UsageError(kPackGroup, usage);
  StderrDialogs dialogs;
  auto state = CreateHeadlessState(dialogs);
  if (!LoadPack(*state, args[0])) return kExitFailure;
  const FileResult w = write(*state, std::filesystem::path(args[1]));
  if (!w.ok) return Fail(kExitFailure, w.error);
  return kExitOk;
}

// The export reads the state that the load has filled, so a refused pack never gets as far as
// opening OUT.h.
int RunExportHeader(const Args& args) {
  return LoadAndWrite(args, "pack export-h needs IN.psc and OUT.h", &ExportHeaderTo);
}

// Whether a texture program of the pack at `path` has a RenderScene step, which draws a frame
// of the 3D view and so needs the graphics device. A pack that cannot be read says yes: the
// load then reports the problem.
bool PackDrawsScenes(ProjectState& state, std::string_view path) {
  // A look ahead that parses the pack into its own PackContents. LoadPack is given the path
  // afterwards and does the real load, so nothing found here is handed on but the answer.
  size_t size = 0;
  uint8_t* buffer = state.buffers.fileBuffer.data();
  if (!ReadWholeFile(std::filesystem::path(path), buffer, kFileBufferBytes, &size).ok) return true;
  PackContents contents;
  if (!ParsePack(state, std::string_view(reinterpret_cast<const char*>(buffer), size), {}, contents)
           .ok) {
    return true;
  }
  // One such step anywhere is enough, so the search stops at the first.
  for (const ParsedTexture& t : contents.textures) {
    for (const TextureCommand& step : t.steps) {
      if (step.command == kRowRenderScene) return true;
    }
  }
  return false;
}

// The files of `pack textures`, written on the workers while the load goes on. The failures are
// reported in slot order once all are written.
class PictureWriter {
 public:
  // Keeps a reference to the pool, which must outlive the writer; the pool made by
  // CreateHeadlessState is static and does.
  PictureWriter(WorkerPool& workers, std::filesystem::path folder, bool png)
      : workers_(workers), folder_(std::move(folder)), png_(png) {}

  // Copies the picture and returns without waiting for the disk. The copy frees the job from the
  // caller's memory, which may change or go once this returns.
  void Write(int slot, const uint8_t* picture, int size) {
    // Shared by the list and the posted task, so the job lives as long as either needs it.
    auto job = std::make_shared<Job>();
    job->slot = slot;
    job->size = size;
    job->picture.assign(picture, picture + PictureBytes(size));
    {
      // The job joins the list before it is posted; otherwise Finish could miss one that is still
      // being written.
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(job);
    }
    // The task uses the writer through `this`, so the writer may not go before Finish has
    // returned.
    workers_.Post([this, job] {
      char name[32];
      // Slot 7 becomes slot-007.png; the zeros keep the files in slot order when sorted by name.
      std::snprintf(name, sizeof name, "slot-%03d.%s", job->slot, png_ ? "png" : "bgra");
      // Encoding and writing happen without the lock, so several workers can write at the same
      // time. The lock is taken only to record the result.
      const FileResult w = WritePictureFile(folder_ / name, job->picture.data(), job->size, png_);
      std::lock_guard<std::mutex> lock(mutex_);
      job->error = w.ok ? "" : w.error;
      job->picture = {};
      job->done = true;
      // Notified with the lock still held: Finish cannot see the last job done, return and let the
      // writer go before this call is over.
      written_.notify_all();
    });
  }

  // Waits for every file; prints the failures and returns the number written.
  int Finish(bool* failed) {
    // Call this after the last Write. With no jobs the condition is true at once and the result is
    // 0.
    std::unique_lock<std::mutex> lock(mutex_);
    written_.wait(lock, [&] {
      return std::all_of(jobs_.begin(), jobs_.end(), [](const auto& j) { return j->done; });
    });
    int count = 0;
    // Goes through the list in the order of the Write calls, so messages do not depend on which
    // worker was done first. `failed` is only ever set to true, so the caller must start it at
    // false.
    for (const auto& job : jobs_) {
      if (job->error.empty()) {
        ++count;
      } else {
        Fail(kExitFailure, job->error);
        *failed = true;
      }
    }
    return count;
  }

 private:
  // Slot, size and picture are filled before the job is posted. After that the worker alone
  // touches the picture, and `error` and `done` change under the writer's mutex.
  struct Job {
    int slot = 0, size = 0;
    std::vector<uint8_t> picture;
    std::string error;
    bool done = false;
  };
  WorkerPool& workers_;
  const std::filesystem::path folder_;
  const bool png_;
  // Guards the list and the result fields of its jobs; `written_` is waited on with it.
  std::mutex mutex_;
  std::condition_variable written_;
  std::vector<std::shared_ptr<Job>> jobs_;
};

int RunTextures(Args args) {
  // TakeOption leaves this default alone when --format is absent, so the check below sees a valid
  // name in that case too.
  std::string_view format = "png";
  bool hasFormat = false;
  if (!TakeOption(args, "--format", &format, &hasFormat, kPackGroup)) return kExitUsage;
  if (format != "png" && format != "bgra") return UsageError(kPackGroup, "--format is png or bgra");
  if (args.size() != 2) return UsageError(kPackGroup, "pack textures needs IN.psc and OUTDIR");
  const std::filesystem::path folder(args[1]);
  std::error_code ec;
  // A folder that already exists is no error. The error_code form reports a failure as a message
  // with exit 1 instead of an exception.
  std::filesystem::create_directories(folder, ec);
  if (ec) return Fail(kExitFailure, "cannot create \"" + folder.string() + "\": " + ec.message());

  StderrDialogs dialogs;
  auto state = CreateHeadlessState(dialogs);
  // RenderScene steps draw a frame of a scene: only they need the graphics device, whose
  // making costs more than the rest of most loads.
  std::unique_ptr<HeadlessRenderer> renderer;
  // The renderer is declared after the state and so destroyed before it, which its destructor
  // needs to put the services back.
  if (PackDrawsScenes(*state, args[0])) {
    std::string noDevice;
    renderer = HeadlessRenderer::Create(*state, &noDevice);
    if (!renderer) {
      Fail(kExitOk, "warning: no OpenGL 3.3 device (" + noDevice +
                        "); RenderScene steps leave a copy of the previous stage");
    }
  }
  PictureWriter writer(*state->services.workers, folder, format == "png");
  // Handed to the load as its callback for regenerated textures. It only queues the picture, so
  // the load goes on while files are written.
  auto writeSlot = [&](int slot, const uint8_t* picture, int size) {
    writer.Write(slot, picture, size);
  };
  const bool loaded =
      LoadPack(*state, args[0], writeSlot, renderer ? &renderer->effects() : nullptr);
  bool failed = false;
  // Finish is needed even after a refused load, because tasks already posted still use `writer`
  // and would outlive it.
  const int written = writer.Finish(&failed);
  // The total is printed only when the load and all files succeeded; otherwise the reasons are on
  // stderr already.
  if (!loaded || failed) return kExitFailure;
  std::printf("%d textures written to %s\n", written, folder.string().c_str());
  return kExitOk;
}

int RunStats(const Args& args) {
  if (args.size() != 1) return UsageError(kPackGroup, "pack stats needs IN.psc");
  StderrDialogs dialogs;
  auto state = CreateHeadlessState(dialogs);
  if (!LoadPack(*state, args[0])) return kExitFailure;
  // The text goes to stdout, apart from the messages on stderr, so it can be redirected on its
  // own.
  std::printf("%s\n", StatisticsText(*state).c_str());
  return kExitOk;
}

// One state serves both packs: CURRENT is loaded and captured, OTHER is loaded into the same
// state, and the captured part is merged into that. The two input names are therefore not
// interchangeable.
int RunMerge(const Args& args) {
  if (args.size() != 3)
    return UsageError(kPackGroup, "pack merge needs CURRENT.psc, OTHER.psc and OUT.psc");
  StderrDialogs dialogs;
  auto state = CreateHeadlessState(dialogs);
  if (!LoadPack(*state, args[0])) return kExitFailure;
  // Must come before the second load, which fills the same state with OTHER.
  std::unique_ptr<MergeSource> current = CaptureMergeSource(*state);
  if (!LoadPack(*state, args[1])) return kExitFailure;
  MergeInto(*state, *current);
  // OUT is written only after both loads have succeeded, so a refused input leaves it untouched.
  const FileResult w = SavePackTo(*state, std::filesystem::path(args[2]));
  if (!w.ok) return Fail(kExitFailure, w.error);
  return kExitOk;
}

// The same path as the header export, with the pack writer as the last step.
int RunSave(const Args& args) {
  return LoadAndWrite(args, "pack save needs IN.psc and OUT.psc", &SavePackTo);
}

// A default-constructed CameraSlot is the pattern. The fields are compared exactly, so the
// smallest change in one of them makes the camera count as another.
bool IsStartupCamera(const CameraSlot& c) {
  const CameraSlot d;
  return c.centerX == d.centerX && c.centerY == d.centerY && c.centerZ == d.centerZ &&
         c.dirX == d.dirX && c.dirY == d.dirY && c.dirZ == d.dirZ && c.roll == d.roll &&
         c.zoom == d.zoom;
}

// Only reads the state, so it must follow a successful load. Where a list follows a count, both
// use the same condition; change them together or the count and the lines will disagree.
void PrintSummary(const ProjectState& s) {
  // FieldText's result goes through a std::string because %s needs a terminated text; the
  // temporary lives until printf returns.
  std::printf("font: %s\n", std::string(FieldText(s.font.fileName)).c_str());
  const SceneStore& sc = s.scenes;
  std::printf("scenes: %d\n", sc.sceneCount);
  for (int i = 0; i < sc.sceneCount; ++i) {
    const Scene& scene = sc.scenes[i];
    int modifiers = 0, clones = 0;
    for (int k = 0; k < scene.objectCount; ++k) {
      modifiers += scene.stacks[k].count;
      // Counts the objects that have clones, not the clones: an object with five adds 1.
      clones += scene.clones[k].count > 0 ? 1 : 0;
    }
    std::printf("  scene %d: %d objects, %d modifiers, %d clone sources\n", i, scene.objectCount,
                modifiers, clones);
  }
  // The first stage is not a step, so a program starts at two stages; a slot with stageCount 4 is
  // listed with 3 steps.
  int programs = 0;
  for (int t = 0; t < kTextureSlotCount; ++t)
    programs += s.textures.slots[t].stageCount > 1 ? 1 : 0;
  std::printf("textures with programs: %d\n", programs);
  for (int t = 0; t < kTextureSlotCount; ++t) {
    const TextureSlot& slot = s.textures.slots[t];
    if (slot.stageCount <= 1) continue;
    std::printf("  slot %d \"%s\": %d x %d, type %d, %d steps\n", t,
                std::string(FieldText(slot.name)).c_str(), slot.storedSize, slot.storedSize,
                slot.type, slot.stageCount - 1);
  }
  int named = 0;
  // Both material loops leave out the last record. A material counts as named when the first byte
  // of its name is not 0.
  for (int m = 0; m < kMaterialCount - 1; ++m) named += s.materials.records[m].name[0] != 0 ? 1 : 0;
  std::printf("materials: %d named\n", named);
  for (int m = 0; m < kMaterialCount - 1; ++m) {
    const Material& mat = s.materials.records[m];
    if (mat.name[0] == 0) continue;
    std::printf("  material %d \"%s\"\n", m, std::string(FieldText(mat.name)).c_str());
  }
  int cameras = 0;
  // Counts the slots that differ from the start-up camera, so untouched ones add nothing.
  for (int c = 0; c < 254; ++c) cameras += IsStartupCamera(s.cameras.stored[c]) ? 0 : 1;
  std::printf("stored cameras other than the start-up camera: %d\n", cameras);
  const TrackStore& t = s.tracks;
  int rows = 0;
  // ORs the command with its four parameters, so a row with command 0 still counts as in use when
  // one parameter is not 0.
  for (const OldTrackRow& r : t.rows)
    rows += (r.command | r.p[0] | r.p[1] | r.p[2] | r.p[3]) != 0 ? 1 : 0;
  // Both counts are printed whatever the style is, so entries of the style not in use show up too.
  std::printf("timeline: %s style, %d new-style entries, %d old-style rows in use\n",
              t.style == 1 ? "new" : "old", t.newCount, rows);
  const std::string music(FieldText(t.musicPath));
  std::printf("music: %s\n", music.empty() ? "(none)" : music.c_str());
}

// The load itself is the check: a refused pack has its reason printed by LoadPack and gives exit
// 1, and the summary appears only for a pack that loaded.
int RunCheck(const Args& args) {
  if (args.size() != 1) return UsageError(kPackGroup, "pack check needs IN.psc");
  StderrDialogs dialogs;
  auto state = CreateHeadlessState(dialogs);
  if (!LoadPack(*state, args[0])) return kExitFailure;
  std::printf("%.*s: a pack\n", int(args[0].size()), args[0].data());
  PrintSummary(*state);
  return kExitOk;
}

// Passes on the arguments after the command name. The names compared here must agree with those in
// the usage text, which is where "pack COMMAND --help" looks them up.
int RunPack(const Args& args) {
  if (args.empty()) return UsageError(kPackGroup, "missing pack command");
  const Args rest(args.begin() + 1, args.end());
  if (args[0] == "export-h") return RunExportHeader(rest);
  if (args[0] == "textures") return RunTextures(rest);
  if (args[0] == "stats") return RunStats(rest);
  if (args[0] == "merge") return RunMerge(rest);
  if (args[0] == "save") return RunSave(rest);
  if (args[0] == "check") return RunCheck(rest);
  return UsageError(kPackGroup, "unknown pack command \"" + std::string(args[0]) + "\"");
}

}  // namespace

// The indented explanation under each command line belongs to the command above it, so a new
// command needs its own line starting with the program's name, or its help would be printed as
// part of its neighbour's.
const CommandGroup kPackGroup{
    "pack",
    "packs (.psc): check, export the C header, render textures, statistics, merge, save",
    "  quobrastine-cli pack check IN.psc\n"
    "      loads the pack and prints what it holds, or the problem (exit 1)\n"
    "  quobrastine-cli pack export-h IN.psc OUT.h\n"
    "      writes the C header the player compiles in (\"Make *.h\")\n"
    "  quobrastine-cli pack textures IN.psc OUTDIR [--format png|bgra]\n"
    "      regenerates every texture with a program and writes OUTDIR/slot-NNN.png (or .bgra)\n"
    "  quobrastine-cli pack stats IN.psc\n"
    "      prints the unused texture commands, object types and modifier types\n"
    "  quobrastine-cli pack merge CURRENT.psc OTHER.psc OUT.psc\n"
    "      merges CURRENT into OTHER as \"Merge packs\" does and saves the result to OUT\n"
    "  quobrastine-cli pack save IN.psc OUT.psc\n"
    "      loads the pack and writes it again, as \"Save pack as\" does\n",
    &RunPack,
};

}  // namespace quob::cli
