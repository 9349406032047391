#pragma once

#include "platform/form_design.h"

namespace gallery {

// The main window as designed: its settings and its 36 controls in tab order.
const platform::FormDesign& form1Design();

} // namespace gallery
