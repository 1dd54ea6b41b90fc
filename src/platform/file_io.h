#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quob {

// Result of a file operation: ok, or a message for the user naming what went wrong.
struct FileResult {
  bool ok = true;
  std::string error;
  static FileResult Failure(std::string message) { return {false, std::move(message)}; }
};

// Reads a whole file into buffer[0 .. capacity) and NUL-terminates it (buffer must hold
// capacity + 1 bytes). A missing or unreadable file, or one larger than capacity, is refused
// with a message and the buffer is left as it was only up to what had been read; *size
// receives the byte count on success.
FileResult ReadWholeFile(const std::filesystem::path& path, uint8_t* buffer, size_t capacity,
                         size_t* size);

// Reads a whole file of any size into `bytes` (music files, song images); refused with a
// message when it cannot be opened or read.
FileResult ReadFileToVector(const std::filesystem::path& path, std::vector<uint8_t>* bytes);

// Reads at most `count` bytes from the start of a file; *got receives how many were read.
FileResult ReadFilePrefix(const std::filesystem::path& path, uint8_t* buffer, size_t count,
                          size_t* got);

// Writes bytes to path so that nothing is lost: the data goes to a temporary file in the same
// folder, is flushed to disk, and is then renamed over the target. A failed write is reported
// and leaves any existing file at path as it was.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quob
