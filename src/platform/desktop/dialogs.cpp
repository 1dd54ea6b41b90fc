#include "platform/desktop/dialogs.h"

#include <cstdio>

namespace quob {

namespace {

template <typename T>
T TakeFront(std::vector<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T front = queue.front();
  queue.erase(queue.begin());
  return front;
}

}  // namespace

std::filesystem::path AppendExtensionIfMissing(const std::filesystem::path& chosen,
                                               std::string_view extension) {
  const std::string name = chosen.string();
  if (name.find(extension) != std::string::npos) return chosen;
  return std::filesystem::path(name + std::string(extension));
}

void StderrDialogs::ShowMessage(std::string_view text, std::string_view caption, MessageIcon) {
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
