#include "gallery/form1.h"

namespace gallery {
namespace {

constexpr int kTrue = -1;

} // namespace

void Form1::Command2_Click() {
    window_.SetWindowFlag(kTrue);
    // Our own reference to the selected photograph; Picture_print keeps its own.
    const platform::Picture picture = window_.pictureBox("Picture_print").GetPicture();
    PrintPictureToFitPage(picture);
}

} // namespace gallery
