#pragma once

#include "indexed.h"

// The 74 x 61 "talvo" mark: two snow-capped peaks before an evening sun
// above the lowercase word, in 16 colours on white (index 0).
IndexedPicture drawLogo();
