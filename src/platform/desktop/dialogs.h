#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quob {

enum class MessageIcon { kNone, kInformation, kWarning, kStop };

// One entry of a file dialog's filter list, e.g. {"Quobrastine Texture", "*.ptx"}.
struct FileFilter {
  std::string description;
  std::string pattern;
};

// A file chosen in an open dialog that offered several filters, with the index of the filter
// selected when it was chosen (-1 when the dialog does not say).
struct ChosenFile {
  std::filesystem::path path;
  int filter = -1;
};

// The answers to the question asked before unsaved work would be lost.
enum class SaveChangesAnswer { kSave, kDiscard, kCancel };

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// Message boxes and the file and colour dialogs, the only ways the engine talks to the user.
// The editor implements them with Qt; the command-line tool prints messages on stderr; tests
// answer them from a script.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A message with an OK button.
  virtual void ShowMessage(std::string_view text, std::string_view caption,
                           MessageIcon icon = MessageIcon::kNone) = 0;
  // A question with OK and Cancel; true for OK.
  virtual bool Confirm(std::string_view text, std::string_view caption) = 0;
  // A question with Save, Discard and Cancel, asked before unsaved changes would be lost.
  virtual SaveChangesAnswer AskSaveChanges(std::string_view text, std::string_view caption) = 0;
  // An open dialog for an existing file, showing `folder` (the working folder when empty);
  // nothing when cancelled.
  virtual std::optional<std::filesystem::path> OpenFile(const FileFilter& filter,
                                                        const std::filesystem::path& folder) = 0;
  // An open dialog for an existing file offering `filters`, the first selected, showing
  // `folder`; nothing when cancelled. A dialog that offers one filter at a time asks with the
  // first.
  virtual std::optional<ChosenFile> OpenFileOfType(const std::vector<FileFilter>& filters,
                                                   const std::filesystem::path& folder);
  // A save dialog showing `folder` with `proposedName` filled in; nothing when cancelled. It asks
  // nothing about existing files: the caller appends the type's extension and asks before it
  // replaces the file it will really write (AskSaveFile).
  virtual std::optional<std::filesystem::path> SaveFile(const FileFilter& filter,
                                                        const std::filesystem::path& folder,
                                                        std::string_view proposedName) = 0;
  // The colour dialog, opened on `initial`; nothing when cancelled.
  virtual std::optional<Rgb> ChooseColor(Rgb initial) = 0;
};

// Save dialogs append the type's extension when the chosen name does not contain it.
std::filesystem::path AppendExtensionIfMissing(const std::filesystem::path& chosen,
                                               std::string_view extension);

// Asks nothing: dialogs are cancelled, questions answered with Cancel. What it does with
// messages is left to the kind below.
class UnaskingDialogs : public Dialogs {
 public:
  bool Confirm(std::string_view, std::string_view) override { return false; }
  SaveChangesAnswer AskSaveChanges(std::string_view, std::string_view) override {
    return SaveChangesAnswer::kCancel;
  }
  std::optional<std::filesystem::path> OpenFile(const FileFilter&,
                                                const std::filesystem::path&) override {
    return {};
  }
  std::optional<std::filesystem::path> SaveFile(const FileFilter&, const std::filesystem::path&,
                                                std::string_view) override {
    return {};
  }
  std::optional<Rgb> ChooseColor(Rgb) override { return {}; }
};

// Answers nothing and shows nothing.
class SilentDialogs final : public UnaskingDialogs {
 public:
  void ShowMessage(std::string_view, std::string_view, MessageIcon) override {}
};

// For the command-line tool: messages go to stderr as "caption: text"; nothing is asked.
class StderrDialogs final : public UnaskingDialogs {
 public:
  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon) override;
  int messagesShown = 0;
};

// For tests: records every message and answers from queues of scripted replies (an empty queue
// answers Cancel).
class ScriptedDialogs final : public Dialogs {
 public:
  struct Message {
    std::string text;
    std::string caption;
    MessageIcon icon;
  };
  std::vector<Message> messages;
  std::vector<bool> confirmReplies;
  std::vector<SaveChangesAnswer> saveChangesReplies;
  std::vector<std::optional<std::filesystem::path>> openReplies;
  // The filter each reply of OpenFileOfType was chosen with (0 when none is queued).
  std::vector<int> openFilterReplies;
  std::vector<std::optional<std::filesystem::path>> saveReplies;
  std::vector<std::optional<Rgb>> colorReplies;
  std::vector<FileFilter> filtersAsked;
  std::vector<std::vector<FileFilter>> filterListsAsked;  // of OpenFileOfType
  std::vector<std::filesystem::path> foldersAsked;        // the folder each file dialog showed
  std::vector<std::string> namesProposed;                 // the name each save dialog proposed
  std::vector<Rgb> colorsAsked;                           // the colour each colour dialog opened on

  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon) override {
    messages.push_back({std::string(text), std::string(caption), icon});
  }
  bool Confirm(std::string_view text, std::string_view caption) override;
  SaveChangesAnswer AskSaveChanges(std::string_view text, std::string_view caption) override;
  std::optional<std::filesystem::path> OpenFile(const FileFilter& filter,
                                                const std::filesystem::path& folder) override;
  std::optional<ChosenFile> OpenFileOfType(const std::vector<FileFilter>& filters,
                                           const std::filesystem::path& folder) override;
  std::optional<std::filesystem::path> SaveFile(const FileFilter& filter,
                                                const std::filesystem::path& folder,
                                                std::string_view proposedName) override;
  std::optional<Rgb> ChooseColor(Rgb initial) override;
};

}  // namespace quob
