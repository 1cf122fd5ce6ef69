#include "layout.h"

#include <algorithm>
#include <stdexcept>

namespace form {

namespace {

// Where each control's row stands in the table, by the control's number: no search, and the window and None,
// which have none, are refused.
constexpr std::size_t kNoRow = kControls.size();
constexpr auto kRowOf = [] {
    std::array<std::size_t, kControlCount> rows{};
    rows.fill(kNoRow);
    for (std::size_t row = 0; row < kControls.size(); ++row)
        rows[static_cast<std::size_t>(kControls[row].control)] = row;
    return rows;
}();
static_assert(std::count(kRowOf.begin(), kRowOf.end(), kNoRow) == 2, "every control but the window and None has a row");

}  // namespace

const ControlLayout& layoutOf(Control control)
{
    const std::size_t row = kRowOf.at(static_cast<std::size_t>(control));
    if (row == kNoRow)
        throw std::out_of_range("the window and None have no row in the table");
    return kControls[row];
}

std::u16string_view accessibleName(const ControlLayout& row)
{
    return row.spokenName.empty() ? row.caption : row.spokenName;
}

std::u16string_view accessibleDescription(const ControlLayout& row)
{
    return row.description.empty() ? row.hint : row.description;
}

PixelRect pixelPlace(const ControlLayout& row, Origin origin, int dpi)
{
    int left = row.place.left;
    int top = row.place.top;
    if (origin == Origin::Window && row.container != Control::Window) {
        left += layoutOf(row.container).place.left;
        top += layoutOf(row.container).place.top;
    }
    return PixelRect{pixels(left, dpi), pixels(top, dpi), pixels(row.place.width, dpi), pixels(row.place.height, dpi)};
}

const std::array<const ControlLayout*, kControls.size()>& makingOrder()
{
    static const auto order = [] {
        std::array<const ControlLayout*, kControls.size()> made{};
        std::size_t count = 0;
        const auto make = [&](const ControlLayout& row) {
            if (std::find(made.begin(), made.begin() + count, &row) == made.begin() + count)
                made.at(count++) = &row;
        };
        for (Control control : kTabOrder) {
            for (const ControlLayout& row : kControls) {
                if (row.labelled == control)
                    make(row);
            }
            make(layoutOf(control));
        }
        for (bool frames : {false, true}) {
            for (const ControlLayout& row : kControls) {
                if ((row.kind == ControlKind::Frame) == frames)
                    make(row);
            }
        }
        return made;
    }();
    return order;
}

Control frameAround(const ControlLayout& row)
{
    const PixelRect place = pixelPlace(row, Origin::Window);
    for (const ControlLayout& frame : kControls) {
        const PixelRect around = pixelPlace(frame, Origin::Window);
        if (frame.kind == ControlKind::Frame && &frame != &row && place.left >= around.left && place.top >= around.top
            && place.left + place.width <= around.left + around.width
            && place.top + place.height <= around.top + around.height)
            return frame.control;
    }
    return Control::Window;
}

Role roleOf(const ControlLayout& row)
{
    switch (row.kind) {
    case ControlKind::Frame: return Role::Grouping;
    case ControlKind::Button: return Role::PushButton;
    case ControlKind::TextBox: return row.settings & kReadOnly ? Role::ReadOnlyText : Role::EditableText;
    case ControlKind::Label: return Role::StaticText;
    case ControlKind::Link: return Role::Link;
    case ControlKind::Option: return Role::RadioButton;
    case ControlKind::Picture: return Role::Graphic;
    case ControlKind::StatusBar: return Role::StatusBar;
    }
    return Role::StaticText;
}

}  // namespace form
