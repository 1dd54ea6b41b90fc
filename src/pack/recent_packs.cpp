/*
 * Keeps the list of recently opened packs in memory and converts it to and from a small fixed-size
 * file. Loading at start-up reads the file's bytes into the list, UpdateRecentPacks reorders it
 * after a pack is opened, and SaveRecentPacks writes it back when called. Paths are matched in
 * normalized form, not as raw text.
 */
#include "pack/recent_packs.h"

#include <algorithm>
#include <cstring>

#include "platform/c_text.h"

namespace quob {

std::string RecentPackFileBytes(const PackState& pack) {
  std::string out(kRecentFileBytes, '\0');
  int written = 0;
  for (int i = 0; i < pack.recentCount && i < kRecentPackCount; ++i) {
    const std::string& path = pack.recent[i];
    // Skipped paths leave no gap: with the second of three too long, the third goes to field 2 and
    // the digit is 2.
    if (path.empty() || path.size() >= kRecentFieldBytes || path.find('\0') != std::string::npos)
      continue;
    std::memcpy(out.data() + kRecentFieldBytes * written, path.data(), path.size());
    ++written;
  }
  out[4 * kRecentFieldBytes] = static_cast<char>('0' + written);
  return out;
}

void ReadRecentPackFileBytes(std::string_view bytes, PackState& pack) {
  pack.recent = {};
  pack.recentCount = 0;
  if (bytes.size() < kRecentFileBytes) return;
  for (int i = 0; i < kRecentPackCount; ++i) {
    pack.recent[i] =
        std::string(UpToNul(bytes.substr(kRecentFieldBytes * i, kRecentFieldBytes - 1)));
  }
  const char digit = bytes[4 * kRecentFieldBytes];
  // Any other character than 0 to 4 makes the list count as empty.
  pack.recentCount = digit >= '0' && digit <= '4' ? digit - '0' : 0;
}

void LoadRecentPacks(ProjectState& state) {
  uint8_t bytes[kRecentFileBytes];
  size_t got = 0;
  const std::filesystem::path path = state.programFolder.ReadPath(kRecentPackFile);
  // A failed read sets the length to zero, which the parser treats as a short file.
  if (path.empty() || !ReadFilePrefix(path, bytes, sizeof bytes, &got).ok) got = 0;
  ReadRecentPackFileBytes(std::string_view(reinterpret_cast<const char*>(bytes), got), state.pack);
}

FileResult SaveRecentPacks(const ProjectState& state) {
  const std::filesystem::path path = state.programFolder.WritePath(kRecentPackFile);
  if (path.empty())
    return FileResult::Failure("The program folder for \"rf.tmp\" cannot be created.");
  return WriteFileAtomically(path, RecentPackFileBytes(state.pack));
}

bool UpdateRecentPacks(PackState& pack, int openedFromSlot) {
  if (openedFromSlot == 1) return false;
  if (openedFromSlot >= 2 && openedFromSlot <= kRecentPackCount) {
    std::swap(pack.recent[0], pack.recent[openedFromSlot - 1]);
    return true;
  }
  // A path the list holds already moves to entry 1; the entries before it move down one place.
  const int count = std::clamp(pack.recentCount, 0, kRecentPackCount);
  int from = count;
  for (int i = 0; i < count; ++i) {
    if (SameRecentPath(pack.recent[i], pack.packPath)) {
      from = i;
      break;
    }
  }
  // With two entries and a new path, from is 2 and the count becomes 3; with four, from is 3 and
  // the count stays 4.
  if (from == count) from = std::min(count, kRecentPackCount - 1);  // a new path drops entry 4
  for (int i = from; i > 0; --i) pack.recent[i] = pack.recent[i - 1];
  pack.recent[0] = pack.packPath;
  pack.recentCount = std::max(count, from + 1);
  return true;
}

bool SameRecentPath(const std::string& a, const std::string& b) {
  return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

}  // namespace quob
