/*
 * Finds the manual through the program folder and hands it to xdg-open; success means that the
 * opener started, not that a page appeared.
 */
#include "platform/desktop/manual.h"

#include <system_error>

#include "platform/desktop/process.h"

namespace quob {

FileResult OpenManual(const ProgramFolder& folder) {
  const std::filesystem::path manual = folder.ReadPath(kManualFileName);
  std::error_code ec;
  // ReadPath returns a candidate path even when no folder has the file, so existence is checked
  // here.
  if (manual.empty() || !std::filesystem::is_regular_file(manual, ec)) {
    return FileResult::Failure(std::string("The manual ") + kManualFileName +
                               " is not in the program folder.");
  }
  if (!StartProgram({"xdg-open", manual.string()})) {
    return FileResult::Failure("The manual could not be opened: xdg-open could not be started.");
  }
  return {};
}

}  // namespace quob
