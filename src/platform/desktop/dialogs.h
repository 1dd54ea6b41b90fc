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
  // An open dialog for an existing file; nothing when cancelled.
  virtual std::optional<std::filesystem::path> OpenFile(const FileFilter& filter) = 0;
  // A save dialog with an overwrite prompt; nothing when cancelled. The caller appends the
  // type's extension (AppendExtensionIfMissing).
  virtual std::optional<std::filesystem::path> SaveFile(const FileFilter& filter,
                                                        std::string_view proposedName) = 0;
  // The colour dialog, opened on `initial`; nothing when cancelled.
  virtual std::optional<Rgb> ChooseColor(Rgb initial) = 0;
};

// Save dialogs append the type's extension when the chosen name does not contain it.
std::filesystem::path AppendExtensionIfMissing(const std::filesystem::path& chosen,
                                               std::string_view extension);

// Without a user to ask: every dialog is cancelled and every question answered with Cancel.
// Messages are shown nowhere; StderrDialogs prints them.
class UnattendedDialogs : public Dialogs {
 public:
  void ShowMessage(std::string_view, std::string_view, MessageIcon) override {}
  bool Confirm(std::string_view, std::string_view) override { return false; }
  std::optional<std::filesystem::path> OpenFile(const FileFilter&) override { return {}; }
  std::optional<std::filesystem::path> SaveFile(const FileFilter&, std::string_view) override {
    return {};
  }
  std::optional<Rgb> ChooseColor(Rgb) override { return {}; }
};

// For the command-line tool: messages go to stderr as "caption: text"; nothing is asked.
class StderrDialogs final : public UnattendedDialogs {
 public:
  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon) override;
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
  std::vector<std::optional<std::filesystem::path>> openReplies;
  std::vector<std::optional<std::filesystem::path>> saveReplies;
  std::vector<std::optional<Rgb>> colorReplies;
  std::vector<FileFilter> filtersAsked;

  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon) override {
    messages.push_back({std::string(text), std::string(caption), icon});
  }
  bool Confirm(std::string_view text, std::string_view caption) override;
  std::optional<std::filesystem::path> OpenFile(const FileFilter& filter) override;
  std::optional<std::filesystem::path> SaveFile(const FileFilter& filter,
                                                std::string_view proposedName) override;
  std::optional<Rgb> ChooseColor(Rgb initial) override;
};

}  // namespace quob
