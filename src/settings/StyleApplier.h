#pragma once

struct StyleLook;
class QString;

// Puts one of the named looks on the whole application: Fusion with the look's palette and style
// sheet, or for "Windows" the platform's own style and palette.
namespace StyleApplier {

// Does nothing when the application wears that look already: restyling costs a pass over every widget.
void apply(const StyleLook &look);
// The look the style file names, applied before any window exists, so that the main window is
// built in its final look instead of being restyled once built. A file that cannot be read is
// left to the main window's creation, which reads it again and reports the fault.
void applyStoredLook();
// The name of the look applied last; empty before the first.
QString currentName();

} // namespace StyleApplier
