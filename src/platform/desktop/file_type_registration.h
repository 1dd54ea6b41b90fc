#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quob {

// Packs (*.psc) as a desktop file type: a shared-mime-info type and a desktop entry that opens
// them with the editor, so a file manager starts "quobrastine FILE.psc".
constexpr const char* kPackMimeType = "application/x-quobrastine-pack";
constexpr const char* kDesktopEntryName = "quobrastine.desktop";
constexpr const char* kMimePackageName = "quobrastine.xml";
constexpr const char* kIconName = "quobrastine.svg";

// The desktop entry; `exec` is the program as the Exec key names it ("quobrastine" for the
// installed one, the quoted absolute path for a user's own entry).
std::string DesktopEntryText(std::string_view exec);
// The shared-mime-info package that defines the pack type.
std::string MimePackageText();
// A path quoted for a desktop entry's Exec key: inside double quotes, with ", `, $ and the
// backslash escaped.
std::string QuoteExecArgument(std::string_view path);

// What RegisterPackFileType did.
struct FileTypeRegistration {
  bool wroteDesktopEntry = false;
  bool wroteMimePackage = false;
  bool wroteIcon = false;
  std::vector<std::string> errors;
};

// Registers the pack type for the current user under `dataHome` (the XDG data home) where it
// is missing: applications/quobrastine.desktop running `executable`, mime/packages/
// quobrastine.xml, and the icon copied from `iconSource` when one is given. Refreshes the
// user's MIME and desktop-entry caches after writing. Existing files are left as they are.
FileTypeRegistration RegisterPackFileType(const std::filesystem::path& dataHome,
                                          const std::filesystem::path& executable,
                                          const std::filesystem::path& iconSource);

// The path of the running program.
std::filesystem::path RunningExecutable();

}  // namespace quob
