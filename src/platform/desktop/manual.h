#pragma once

#include "platform/desktop/program_folder.h"
#include "platform/file_io.h"

namespace quob {

// The user's manual, an HTML page of the program folder's read-only data (converted from
// docs/manual.md by the build).
constexpr const char* kManualFileName = "manual.html";

// Opens the manual with the desktop's browser (xdg-open) without waiting for it. Fails with a
// message when the manual is missing or the browser cannot be started.
FileResult OpenManual(const ProgramFolder& folder);

}  // namespace quob
