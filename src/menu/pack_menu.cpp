/*
 * Runs the pack commands: loading, saving, merging, statistics and header export. The loads share
 * LoadPack, which takes its path either from a dialog or, when openByName is set, from the pack
 * state. Callers that open by name set chosenRecentSlot, packPath and openByName together just
 * before the call, and put packPath back if it fails. Menu loads first pass SettleUnsavedChanges;
 * the start-up load does not ask.
 */
#include "menu/pack_menu.h"

#include "app/file_dialogs.h"
#include "pack/header_export.h"
#include "pack/merge.h"
#include "pack/pack_format.h"
#include "pack/pack_loading.h"
#include "pack/pack_writer.h"
#include "pack/recent_packs.h"
#include "pack/statistics.h"

namespace quob {

namespace {

const FileFilter& PackFilter() {
  static const FileFilter filter{std::string(kPackFilterName), std::string(kPackPattern)};
  return filter;
}

bool LoadPack(ProjectState& state, bool withTextures) {
  AutofocusSuspension suspended(state);
  PackState& pack = state.pack;
  std::filesystem::path path;
  int slot = 0;
  if (pack.openByName) {
    // The request holds for one load. Clearing it before the work means that a failed load does
    // not make the next one skip its dialog.
    pack.openByName = false;
    path = pack.packPath;
    slot = pack.chosenRecentSlot;
  } else {
    std::optional<std::filesystem::path> chosen = AskOpenFile(state, PackFilter());
    if (!chosen) return false;
    path = *chosen;
  }
  const char* caption = withTextures ? "Load pack" : "Load Pack without textures";
  if (!ReportIfFailed(state, LoadPackFrom(state, path, withTextures, *state.services.effects),
                      caption))
    return false;
  // The slot is 1 to 4 for a recent entry and 0 for a path from the dialog or the command line.
  // The list is touched only after a successful load, so a pack that failed to open does not enter
  // it.
  if (UpdateRecentPacks(pack, slot)) {
    // A list that cannot be saved is reported, but the pack is loaded, so the command still
    // succeeds.
    ReportIfFailed(state, SaveRecentPacks(state), "Recent packs");
    state.services.frontend->Refresh(Window::kMain);
  }
  return true;
}

// What the question before losing changes calls the pack.
std::string PackName(const PackState& pack) {
  if (!pack.packHasName) return "the new pack";
  return std::filesystem::path(pack.packPath).filename().string();
}

}  // namespace

bool SettleUnsavedChanges(ProjectState& state) {
  if (!PackDiffersFromSaved(state)) return true;
  AutofocusSuspension suspended(state);
  switch (state.services.dialogs->AskSaveChanges("Save changes to " + PackName(state.pack) + "?",
                                                 "Quobrastine")) {
    case SaveChangesAnswer::kSave:
      // A failed save, or a cancelled dialog for a pack without a name, gives false and so stops
      // the caller just as Cancel does.
      return SavePackCommand(state);
    case SaveChangesAnswer::kDiscard:
      return true;
    case SaveChangesAnswer::kCancel:
      break;
  }
  return false;
}

bool LoadPackCommand(ProjectState& state) {
  if (!SettleUnsavedChanges(state)) return false;
  return LoadPack(state, true);
}

bool LoadPackWithoutTexturesCommand(ProjectState& state) {
  if (!SettleUnsavedChanges(state)) return false;
  return LoadPack(state, false);
}

bool OpenRecentPackCommand(ProjectState& state, int entry) {
  PackState& pack = state.pack;
  // Entries count from 1, so entry 1 is recent[0]. An empty or unknown entry returns before the
  // user is asked about unsaved changes.
  if (entry < 1 || entry > kRecentPackCount || pack.recent[entry - 1].empty()) return false;
  // Has to come before packPath is replaced below: answering Save writes to packPath, which would
  // by then name the pack about to be opened.
  if (!SettleUnsavedChanges(state)) return false;
  // The path is loaded by name, but PackPath changes only when the load succeeds.
  const std::string previous = pack.packPath;
  pack.chosenRecentSlot = entry;
  pack.packPath = pack.recent[entry - 1];
  pack.openByName = true;
  if (LoadPack(state, true)) return true;
  pack.packPath = previous;
  return false;
}

bool SavePackAsCommand(ProjectState& state) {
  // Only the file name is proposed, without its folder.
  const std::string proposed = std::filesystem::path(state.pack.packPath).filename().string();
  return SaveThroughDialog(
      state, PackFilter(), proposed, kPackExtension, "Save pack",
      [&](const std::filesystem::path& path) { return SavePackTo(state, path); });
}

bool SavePackCommand(ProjectState& state) {
  // A pack that has no name yet has no file to write to, so the user is asked for one.
  if (!state.pack.packHasName) return SavePackAsCommand(state);
  if (!ReportIfFailed(state, SavePackTo(state, state.pack.packPath), "Save pack")) return false;
  NoteSaved(state, state.pack.packPath);
  return true;
}

bool MergePacksCommand(ProjectState& state) {
  if (!SettleUnsavedChanges(state)) return false;
  // LoadPack replaces the project, so its present content is captured first and then merged into
  // the newly loaded pack. If the load is cancelled or fails, the capture is simply dropped.
  std::unique_ptr<MergeSource> current = CaptureMergeSource(state);
  if (!LoadPack(state, true)) return false;
  MergeInto(state, *current);
  state.services.dialogs->ShowMessage("Save pack with an name, restart application and reopen pack",
                                      "Merging complete");
  return true;
}

void StatisticsCommand(ProjectState& state) {
  state.services.dialogs->ShowMessage(StatisticsText(state), "Statistic");
}

bool MakeHeaderCommand(ProjectState& state) {
  // No file name is proposed and no extension is passed, unlike when saving a pack.
  return SaveThroughDialog(
      state, FileFilter{"Quobrastine textures pack", "*.*"}, "", "", "Make *.h",
      [&](const std::filesystem::path& path) { return ExportHeaderTo(state, path); });
}

void RestoreRecentPacks(ProjectState& state) {
  LoadRecentPacks(state);
  state.services.frontend->Refresh(Window::kMain);
}

bool OpenPackAtStartup(ProjectState& state, const std::filesystem::path& path) {
  // Opened by name as if chosen in the dialog: the path becomes entry 1, moved there when the
  // list holds it already, and the other entries are kept.
  PackState& pack = state.pack;
  const std::string previous = pack.packPath;
  pack.chosenRecentSlot = 0;
  pack.packPath = path.string();
  pack.openByName = true;
  if (LoadPack(state, true)) return true;
  // The failed path must not stay behind, since a later save of a named pack writes to packPath.
  pack.packPath = previous;
  return false;
}

}  // namespace quob
