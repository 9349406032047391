#pragma once

#include "platform/form_design.h"

#include <QFont>

namespace platform {

// The window's default font: a face with the Czech letters, sized so that one
// line fits a 17-pixel label box and two lines fit 25 pixels.
QFont defaultWindowFont();
// A designed font. Faces this system lacks are mapped to one it has.
QFont designedFont(const FontDesign& design);
void installFontSubstitutions();

} // namespace platform
