#pragma once

// Qt's own texts in Turkish: the buttons of message boxes and questions ("Tamam", "Evet",
// "Hayır"), the print dialog, the context menus of text fields, and the dates and sizes Qt's
// widgets write (the file dialogs' "13.12.2026 11:04", "36,00 KiB"). The translations come from the
// system's Qt translations folder; without them the platform texts stay English.
namespace QtTurkish {

// Makes Turkish the program's locale and installs the translation on the running application;
// false when the translation could not be loaded (the locale is Turkish all the same).
bool install();

} // namespace QtTurkish
