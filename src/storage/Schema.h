#pragma once

#include <QStringList>

// The database layout: the four CREATE statements exactly as the program has always issued them,
// in creation order, and the version stamp kept in PRAGMA user_version for later upgrades.
namespace Schema {

inline constexpr int version = 1;

QStringList createStatements();

} // namespace Schema
