#pragma once

#include <string>
#include <vector>

namespace quob {

// Runs a program found on PATH with the given arguments (argv[0] is the program), without a
// shell, so no argument is ever interpreted; its output is discarded. Waits for it and returns its
// exit status, or -1 when it could not be started or did not exit normally.
int RunProgram(const std::vector<std::string>& argv);

// Starts a program the same way without waiting for it; false when it could not be started.
// The finished process is reaped in the background.
bool StartProgram(const std::vector<std::string>& argv);

}  // namespace quob
