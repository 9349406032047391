#include "gallery/form1.h"
#include "gallery/photograph_texts.h"

#include <array>
#include <string>
#include <string_view>

namespace gallery {
namespace {

// The visible thumbnail of each photograph and the hidden holders of its pictures.
struct PhotographControls {
    std::string_view thumbnail;
    std::string_view colourHolder;
    std::string_view greyHolder;
    std::string_view fullSizeHolder;
};

constexpr std::array<PhotographControls, 4> kPhotographControls{{
    {"Picture1", "Picture1_on", "Picture1_off", "Picture1_print"},
    {"Picture2", "Picture2_on", "Picture2_off", "Picture2_print"},
    {"Picture3", "Picture3_on", "Picture3_off", "Picture3_print"},
    {"Picture4", "Picture4_on", "Picture4_off", "Picture4_print"},
}};

} // namespace

void Form1::Picture1_Click() {
    selectPhotograph(1);
}
void Form1::Picture2_Click() {
    selectPhotograph(2);
}
void Form1::Picture3_Click() {
    selectPhotograph(3);
}
void Form1::Picture4_Click() {
    selectPhotograph(4);
}

// Every selection sets all marks, thumbnails, the picture to print and the
// texts, whatever was selected before. Pictures are handed on, never copied.
void Form1::selectPhotograph(int number) {
    for (int k = 1; k <= 4; ++k)
        window_.pictureBox(kPhotographControls[k - 1].thumbnail)
            .SetSelectionMark(k == number ? 1 : 0);

    for (int k = 1; k <= 4; ++k) {
        const PhotographControls& controls = kPhotographControls[k - 1];
        const auto holder = k == number ? controls.colourHolder : controls.greyHolder;
        const platform::Picture picture = window_.pictureBox(holder).GetPicture();
        window_.pictureBox(controls.thumbnail).SetPicture(picture);
    }

    window_.pictureBox("Picture_print")
        .SetPicture(window_.pictureBox(kPhotographControls[number - 1].fullSizeHolder));

    const PhotographTexts& texts = kPhotographTexts[number - 1];
    window_.label("Label3").SetText(std::string(texts.title));
    window_.label("Label4").SetText(std::string(texts.place));
    window_.label("Label2").SetText(std::string(texts.description));
}

} // namespace gallery
