/*
 * Builds the desktop entry and the MIME package as text and installs them, with the icon, below a
 * data folder. Each file is handled independently: one that exists is kept, and a failure adds a
 * message to the result while the remaining files are still tried. The cache tools run last, since
 * they read the files just written, and only for the kind of file that was new.
 */
#include "platform/desktop/file_type_registration.h"

#include <system_error>

#include "platform/desktop/process.h"
#include "platform/file_io.h"

namespace quob {

namespace fs = std::filesystem;

// `exec` goes into the Exec line unchanged, so a path must already have passed through
// QuoteExecArgument. The %f after it is the field code that the desktop replaces with the one file
// being opened.
std::string DesktopEntryText(std::string_view exec) {
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Quobrastine\n"
      "GenericName=Intro Content Editor\n"
      "Comment=Build procedural textures, scenes, timelines and samples for tiny real-time "
      "graphics programs\n"
      "Exec=";
  text += exec;
  text +=
      " %f\n"
      "Icon=quobrastine\n"
      "Terminal=false\n"
      "Categories=Graphics;3DGraphics;\n"
      "MimeType=";
  text += kPackMimeType;
  text += ";\n";
  return text;
}

// The glob ties the file name pattern to the same type name that the desktop entry lists under
// MimeType; the two have to match for a pack to open with the program.
std::string MimePackageText() {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"";
  text += kPackMimeType;
  text +=
      "\">\n"
      "    <comment>Quobrastine Complex Pack</comment>\n"
      "    <icon name=\"quobrastine\"/>\n"
      "    <glob pattern=\"*.psc\"/>\n"
      "  </mime-type>\n"
      "</mime-info>\n";
  return text;
}

// The two escaping layers are undone in reverse order by the desktop. For example a$b is written
// as "a\\$b"; string unescaping leaves "a\$b", and unquoting the argument gives a$b again.
std::string QuoteExecArgument(std::string_view path) {
  // Inside a quoted Exec argument ", `, $ and \ take a backslash; the desktop entry's string
  // escaping then doubles every backslash once more.
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$') {
      quoted += "\\\\";
      quoted += c;
    } else if (c == '\\') {
      // One backslash becomes four characters: string unescaping halves them to two, and the
      // quoting rule halves those to one.
      quoted += "\\\\\\\\";
    } else if (c == '%') {
      quoted += "%%";  // field codes start with %
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

namespace {

// The folder that stops a file from being made: the nearest one of the path's folders that
// exists (the ones below it could not be created in it).
fs::path BlockingFolder(const fs::path& folder) {
  std::error_code ec;
  // Climbs from the full path upwards: for /home/u/x/y where x is missing, it ends at /home/u. The
  // root is its own parent and a relative path runs out to empty, so the loop ends in both cases.
  fs::path f = folder;
  while (!f.empty() && !fs::exists(f, ec) && f != f.parent_path()) f = f.parent_path();
  return f;
}

// Writes `bytes` to `path` when no file is there; returns whether it wrote.
bool WriteIfMissing(const fs::path& path, std::string_view bytes, FileTypeRegistration& result) {
  std::error_code ec;
  if (fs::exists(path, ec)) return false;
  fs::create_directories(path.parent_path(), ec);
  // The error code is tested and not the return value, because create_directories also returns
  // false when the folder was already there.
  if (ec) {
    result.errors.push_back("The file type of packs cannot be registered: the folder \"" +
                            BlockingFolder(path.parent_path()).string() +
                            "\" cannot be written to (" + ec.message() + "), so \"" +
                            path.string() + "\" was not made.");
    return false;
  }
  const FileResult written = WriteFileAtomically(path, bytes);
  if (!written.ok) {
    result.errors.push_back(written.error);
    return false;
  }
  return true;
}

}  // namespace

FileTypeRegistration RegisterPackFileType(const fs::path& dataHome, const fs::path& executable,
                                          const fs::path& iconSource) {
  FileTypeRegistration result;
  // Without a data home the paths below would be relative to the working folder, so nothing is
  // written and no error is reported.
  if (dataHome.empty()) return result;
  const fs::path applications = dataHome / "applications";
  const fs::path mime = dataHome / "mime";

  const std::string exe = executable.string();
  // A line break would end the Exec line early and turn the rest of the path into a line of its
  // own. Only the desktop entry is skipped; the MIME type and icon are still installed.
  if (exe.find_first_of("\n\r") != std::string::npos) {
    result.errors.push_back("The program's path cannot be named in a desktop entry: " + exe);
  } else {
    result.wroteDesktopEntry = WriteIfMissing(applications / kDesktopEntryName,
                                              DesktopEntryText(QuoteExecArgument(exe)), result);
  }
  result.wroteMimePackage =
      WriteIfMissing(mime / "packages" / kMimePackageName, MimePackageText(), result);

  std::error_code ec;
  if (!iconSource.empty() && fs::is_regular_file(iconSource, ec)) {
    const fs::path icon = dataHome / "icons" / "hicolor" / "scalable" / "apps" / kIconName;
    // An icon already in place is kept, whatever its contents.
    if (!fs::exists(icon, ec)) {
      fs::create_directories(icon.parent_path(), ec);
      if (ec) {
        result.errors.push_back("The icon of packs cannot be installed: the folder \"" +
                                BlockingFolder(icon.parent_path()).string() +
                                "\" cannot be written to (" + ec.message() + ").");
      } else {
        // On failure copy_file returns false with the code set, so wroteIcon stays false whenever
        // an error is added.
        result.wroteIcon = fs::copy_file(iconSource, icon, ec);
        if (ec) {
          result.errors.push_back("The icon could not be copied to " + icon.string() + " (" +
                                  ec.message() + ").");
        }
      }
    }
  }

  // The caches are what file managers read; without the tools the files still take effect at
  // the desktop's next cache rebuild.
  if (result.wroteMimePackage) RunProgram({"update-mime-database", mime.string()});
  // RunProgram waits, so registration returns only after the tools have finished. Their exit
  // status is ignored, and a missing tool adds no error.
  if (result.wroteDesktopEntry) RunProgram({"update-desktop-database", applications.string()});
  return result;
}

fs::path RunningExecutable() {
  std::error_code ec;
  // On Linux this link names the executable of the calling process. If it cannot be read, the
  // result is an empty path.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self;
}

}  // namespace quob
