#pragma once

#include <string_view>

#include "app/project_state.h"
#include "platform/file_io.h"

namespace quob {

// Reads the first 1285 bytes of the font file `fileName` from the program folder into
// FontBitmap and makes it FontFileName. A missing or short file is refused with a message;
// FontBitmap is then cleared and marked not loaded, so the text command draws nothing.
FileResult LoadFontBitmap(ProjectState& state, std::string_view fileName);

}  // namespace quob
