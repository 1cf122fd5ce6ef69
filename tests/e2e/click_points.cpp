// Writes where the table puts each control, for the end-to-end tests to click there: the centre of every
// control in the window's client coordinates at 96 dpi, as a shell array named for the control
// (timeInput: TIME_INPUT=(180 113)).
#include "layout.h"

#include <cctype>
#include <cstdio>
#include <string>

int main()
{
    for (const form::ControlLayout& row : form::kControls) {
        std::string name;
        for (const char c : form::nameOf(row.control)) {
            if (std::isupper(static_cast<unsigned char>(c)))
                name += '_';
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        const form::PixelRect place = form::pixelPlace(row, form::Origin::Window);
        std::printf("%s=(%d %d)\n", name.c_str(), place.left + place.width / 2, place.top + place.height / 2);
    }
}
