#pragma once

// The family page as a screen reader meets it: the page is a list whose items are the persons' boxes,
// each one object saying the person's name and, as its description, his relation and his share as
// the result list writes it. The boxes are graphics items, which Qt's own accessibility does not see.
namespace FamilyAccessibility {

// Registers the page's and the boxes' accessible interfaces (once per program).
void install();

} // namespace FamilyAccessibility
