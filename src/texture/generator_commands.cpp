// The generators: Cells, Plasm, ChessField, Mandelbrot, Julia, List, Clouds, LGradient, RenderScene.

#include "texture/command_routines.h"

namespace quob {

void RegisterGeneratorCommands(CommandRoutines&) {}

}  // namespace quob
