#pragma once

// Qt's own texts in Turkish: the buttons of message boxes and questions ("Tamam", "Evet",
// "Hayır"), the print dialog, the context menus of text fields. The translations come from the
// system's Qt translations folder; without them the platform texts stay English.
namespace QtTurkish {

// Installs the translation on the running application; false when it could not be loaded.
bool install();

} // namespace QtTurkish
