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
  std::string notice;  // done, with something the user should still hear of
  static FileResult Failure(std::string message) { return {false, std::move(message), {}}; }
};

// Every reader refuses, with a message, what is not a regular file: a FIFO or a device would
// block or never end (the open does not wait for a FIFO's writer).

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
// The same from byte `offset` on.
FileResult ReadFileAt(const std::filesystem::path& path, size_t offset, uint8_t* buffer,
                      size_t count, size_t* got);

// Writes bytes to path so that nothing is lost: the data goes to a temporary file in the same
// folder, is flushed to disk, and is then renamed over the target, whose folder is flushed too
// (a power loss leaves the old or the new file). A failed write is reported and leaves any
// existing file at path as it was.
// - A symbolic link is followed: the file it points to is replaced (in its own folder) and the
//   link stays.
// - A read-only target (no write permission bits, or not writable for this user) is refused, as
//   is a target that is not a regular file; a folder that cannot be written is named as such.
// - A file with other hard links is written in place once the temporary copy is on disk, so the
//   links keep sharing it (the copy is removed only after the in-place write is on disk too);
//   when that fails the copy replaces it after all, and the result's notice says that the
//   link was broken.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quob
