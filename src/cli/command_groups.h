#pragma once

#include "cli/cli_support.h"

namespace quob::cli {

// The command groups of quobrastine-cli, one source file each.
extern const CommandGroup kTextureGroup;
extern const CommandGroup kPackGroup;
extern const CommandGroup kSceneGroup;
extern const CommandGroup kSampleGroup;
extern const CommandGroup kTimelineGroup;
extern const CommandGroup kMusicGroup;

}  // namespace quob::cli
