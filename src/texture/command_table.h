#pragma once

#include <array>
#include <cstdint>

#include "texture/texture_types.h"

namespace quob {

// Fills rows 0..61 of the command table as the stored programs expect them, sets its length to
// 61 and takes the factory copy of rows 0..60.
void BuildCommandTable(TextureStore& store);

// True for the category headers ("::Generators", ...), which are never executed.
bool IsCategoryHeader(const CommandTable& table, int row);

// True for rows that can be executed (1..60 minus the headers).
bool IsExecutableRow(const CommandTable& table, int row);

// Stage references: which parameters of a row (0-based indices) name another stage of the same
// program rather than a value. Returns how many it wrote into `indices` (at most 2).
int StageReferenceParams(int row, std::array<int, 2>& indices);

// Defaults that follow use: the slider values of a picked command become its defaults.
void SetCommandDefaults(TextureStore& store, int row, const std::array<int32_t, 7>& values);
// "defP": restores a row's defaults from the factory copy.
void RestoreFactoryDefaults(TextureStore& store, int row);

}  // namespace quob
