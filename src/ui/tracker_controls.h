#pragma once

#include "ui/utf8_text.h"

class QListWidget;

namespace quob {

// Pieces the tracker's panels share.

// The mark of the list line the playing timeline is at (the row being played, the entry that
// fired last): its background. Moves the mark from line `marked` to line `line` (-1: none) and
// sets `marked` to it.
void MarkListLine(QListWidget* list, int& marked, int line);

}  // namespace quob
