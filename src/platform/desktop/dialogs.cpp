/*
 * Implements the dialog behaviour that needs more than a constant answer: the one-filter fallback
 * for typed open dialogs, the stderr message printer and the scripted dialogs. Each scripted call
 * first records what it was asked, then takes the front of the matching reply queue, so replies
 * are used in the order they were queued. A queue that has run out gives the cancelling answer
 * instead of failing.
 */
#include "platform/desktop/dialogs.h"

#include <cstdio>

namespace quob {

namespace {

// Both arguments must agree on T, so callers pass an explicitly typed empty optional instead of
// std::nullopt.
template <typename T>
T TakeFront(std::vector<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  // Copied before the erase shifts the queue. Naming T also matters for vector<bool>, whose
  // front() gives a proxy into the vector and not a bool.
  T front = queue.front();
  queue.erase(queue.begin());
  return front;
}

}  // namespace

std::filesystem::path AppendExtensionIfMissing(const std::filesystem::path& chosen,
                                               std::string_view extension) {
  // With ".ptx", "rock" becomes "rock.ptx", while "rock.ptx" comes back unchanged.
  const std::string name = chosen.string();
  if (name.find(extension) != std::string::npos) return chosen;
  return std::filesystem::path(name + std::string(extension));
}

std::optional<ChosenFile> Dialogs::OpenFileOfType(const std::vector<FileFilter>& filters,
                                                  const std::filesystem::path& folder) {
  // front() below needs at least one filter, so an empty list counts as a cancelled dialog.
  if (filters.empty()) return std::nullopt;
  std::optional<std::filesystem::path> chosen = OpenFile(filters.front(), folder);
  if (!chosen) return std::nullopt;
  // The index is 0 because only the first filter was offered.
  return ChosenFile{*chosen, 0};
}

void StderrDialogs::ShowMessage(std::string_view text, std::string_view caption, MessageIcon) {
  ++messagesShown;
  // The views need not end in a NUL, so their lengths are passed as the precision.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
}

bool ScriptedDialogs::Confirm(std::string_view text, std::string_view caption) {
  messages.push_back({std::string(text), std::string(caption), MessageIcon::kNone});
  return TakeFront(confirmReplies, false);
}

SaveChangesAnswer ScriptedDialogs::AskSaveChanges(std::string_view text, std::string_view caption) {
  messages.push_back({std::string(text), std::string(caption), MessageIcon::kNone});
  return TakeFront(saveChangesReplies, SaveChangesAnswer::kCancel);
}

std::optional<std::filesystem::path> ScriptedDialogs::OpenFile(
    const FileFilter& filter, const std::filesystem::path& folder) {
  filtersAsked.push_back(filter);
  foldersAsked.push_back(folder);
  return TakeFront(openReplies, std::optional<std::filesystem::path>{});
}

std::optional<ChosenFile> ScriptedDialogs::OpenFileOfType(const std::vector<FileFilter>& filters,
                                                          const std::filesystem::path& folder) {
  filterListsAsked.push_back(filters);
  foldersAsked.push_back(folder);
  const std::optional<std::filesystem::path> path =
      TakeFront(openReplies, std::optional<std::filesystem::path>{});
  // Taken even when the path reply is a cancel, so the two queues stay in step: paths {none, a}
  // with filters {0, 1} give a cancel first, then a with filter 1.
  const int filter = TakeFront(openFilterReplies, 0);
  if (!path) return std::nullopt;
  return ChosenFile{*path, filter};
}

std::optional<std::filesystem::path> ScriptedDialogs::SaveFile(const FileFilter& filter,
                                                               const std::filesystem::path& folder,
                                                               std::string_view proposedName) {
  filtersAsked.push_back(filter);
  foldersAsked.push_back(folder);
  namesProposed.emplace_back(proposedName);
  return TakeFront(saveReplies, std::optional<std::filesystem::path>{});
}

std::optional<Rgb> ScriptedDialogs::ChooseColor(Rgb initial) {
  colorsAsked.push_back(initial);
  return TakeFront(colorReplies, std::optional<Rgb>{});
}

}  // namespace quob
