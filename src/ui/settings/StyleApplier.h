#pragma once

struct StyleLook;
class QString;

// Puts one of the named looks on the whole application: Fusion with the look's palette, and its
// style sheet on every push button and menu bar; or for "Windows" the platform's own style and palette.
namespace StyleApplier {

void apply(const StyleLook &look);
// The name of the look applied last; empty before the first.
QString currentName();

} // namespace StyleApplier
