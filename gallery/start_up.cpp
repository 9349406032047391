#include "gallery/form1.h"

#include <string_view>

namespace gallery {

// Fills the printer list, gives the thumbnails their display setting and
// selects photograph 1, in that order; a failure stops at the failing call.
void Form1::Form_Load() {
    FillPrinterList();
    for (std::string_view thumbnail : {"Picture1", "Picture2", "Picture3", "Picture4"})
        window_.pictureBox(thumbnail).SetThumbnailStyle(1);
    Picture1_Click();
}

} // namespace gallery
