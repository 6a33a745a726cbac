#pragma once

#include <QString>

// How the program introduces itself to Qt and the desktop: its names and version, the desktop
// entry that a Wayland compositor or task bar matches its windows to, and the window icon.
namespace ProgramIdentity {

// The icon drawn for the menu entry, kept in the program's resources for the windows.
QString iconResource();
// Sets the application's names, version, desktop entry and window icon (before any window exists).
void apply();

} // namespace ProgramIdentity
