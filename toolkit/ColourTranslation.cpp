#include "ColourTranslation.h"

#include <array>
#include <optional>

namespace {

struct SystemEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// System colour numbers in the order the colour references count them; the roles follow how Qt
// itself fills a palette from those system colours.
std::optional<SystemEntry> SystemEntryFor(unsigned number) {
    using P = QPalette;
    static const std::array<std::optional<SystemEntry>, 31> entries = {{
        SystemEntry{P::Active, P::Midlight},        // 0 scroll bar
        SystemEntry{P::Active, P::Window},          // 1 desktop
        SystemEntry{P::Active, P::Highlight},       // 2 active caption
        SystemEntry{P::Inactive, P::Mid},           // 3 inactive caption
        SystemEntry{P::Active, P::Window},          // 4 menu
        SystemEntry{P::Active, P::Base},            // 5 window
        SystemEntry{P::Active, P::Shadow},          // 6 window frame
        SystemEntry{P::Active, P::WindowText},      // 7 menu text
        SystemEntry{P::Active, P::WindowText},      // 8 window text
        SystemEntry{P::Active, P::HighlightedText}, // 9 caption text
        SystemEntry{P::Active, P::Button},          // 10 active border
        SystemEntry{P::Inactive, P::Button},        // 11 inactive border
        SystemEntry{P::Active, P::Dark},            // 12 application workspace
        SystemEntry{P::Active, P::Highlight},       // 13 highlight
        SystemEntry{P::Active, P::HighlightedText}, // 14 highlighted text
        SystemEntry{P::Active, P::Button},          // 15 button face
        SystemEntry{P::Active, P::Dark},            // 16 button shadow
        SystemEntry{P::Disabled, P::Text},          // 17 grey text
        SystemEntry{P::Active, P::ButtonText},      // 18 button text
        SystemEntry{P::Disabled, P::WindowText},    // 19 inactive caption text
        SystemEntry{P::Active, P::Light},           // 20 3-D highlight
        SystemEntry{P::Active, P::Shadow},          // 21 3-D dark shadow
        SystemEntry{P::Active, P::Midlight},        // 22 3-D light
        SystemEntry{P::Active, P::ToolTipText},     // 23 tooltip text
        SystemEntry{P::Active, P::ToolTipBase},     // 24 tooltip background
        std::nullopt,                               // 25 not a system colour
        SystemEntry{P::Active, P::Link},            // 26 hot-tracked item
        SystemEntry{P::Active, P::Highlight},       // 27 active caption gradient
        SystemEntry{P::Inactive, P::Mid},           // 28 inactive caption gradient
        SystemEntry{P::Active, P::Highlight},       // 29 menu highlight
        SystemEntry{P::Active, P::Window},          // 30 menu bar
    }};
    return number < entries.size() ? entries[number] : std::nullopt;
}

} // namespace

QColor TranslateColour(ColourValue colour, const QPalette& palette) {
    if (Colours::IsSystem(colour)) {
        const auto entry = SystemEntryFor(Colours::SystemNumber(colour));
        if (!entry) {
            return QColor(0, 0, 0);
        }
        QColor system = palette.color(entry->group, entry->role);
        system.setAlpha(255);
        return system;
    }
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

ColourValue ColourValueOf(const QColor& colour) {
    const QRgb rgb = colour.rgb();
    return static_cast<ColourValue>(qRed(rgb)) | (static_cast<ColourValue>(qGreen(rgb)) << 8) |
           (static_cast<ColourValue>(qBlue(rgb)) << 16);
}
