#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace quob {

// Flags read by several subsystems.
struct AppFlags {
  int32_t appActive = 1;          // AppActive: the program has the focus, so idle frames draw
  int32_t autofocusOff = 0;       // AutofocusOff: set while a file dialog is open
  int32_t cameraSlideActive = 0;  // a camera slide draws its own frames
  int32_t captureActive = 0;      // a frame is being grabbed into a texture
};

constexpr int kFontBitmapBytes = 1285;  // 16 x 640 one-bit WBMP with its 5-byte header

struct FontState {
  std::array<uint8_t, kFontBitmapBytes> bitmap{};  // FontBitmap
  std::array<char, 100> fileName{};                // FontFileName
  bool loaded = false;                             // a whole font file was read
};

// Window layout: rectangles, pinned and hidden flags of the tool windows, the modes of the
// layout schemes. Which byte and slot belong to which window is the window table's
// (app/window_table.h).
struct WindowLayout {
  std::array<std::array<int32_t, 4>, 12> rects{};  // left, top, right, bottom
  std::array<uint8_t, 12> pinned{};
  std::array<uint8_t, 12> hidden{};  // the Windows menu's: 1 while hidden with its entry
  int32_t openedMode = 0;            // 1 "Opened windows", 0 "Zoomed windows"
  int32_t schemeIndex = 0;           // 0 ... 4: winpos1.pwp ... winpos5.pwp
  int32_t focusOwner = 255;          // the window the pointer entered last (255 main window)
  int32_t textureMaterialAutofocus = 0;
};

// The folder each kind of file (a file dialog's pattern, such as "*.ptx") was last opened from or
// saved to in this session; the file dialogs open there, or else in the pack's folder.
struct DialogFolders {
  std::map<std::string, std::filesystem::path> lastUsed;
};

struct UndoState {
  std::filesystem::path folder;  // UndoFolder
  int32_t counter = 0;           // UndoCounter
};

}  // namespace quob
