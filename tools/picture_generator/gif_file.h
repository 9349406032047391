#pragma once

#include "indexed.h"

#include <string>

// Writes a GIF89a file: the logical screen with the colour table as global
// table, one graphic control extension without transparency or delay, and
// one image at 0, 0. Throws std::runtime_error on failure.
void writeGif(const std::string& path, const IndexedPicture& picture);
