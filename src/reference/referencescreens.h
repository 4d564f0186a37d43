#pragma once

#include <QString>

#include <functional>

// The reference screens the category menu opens by name.
namespace ReferenceScreens {

using Opener = std::function<void()>;

void add(const QString& name, Opener opener);
// Shows the named screen; false when the program has no such screen.
bool open(const QString& name);

}  // namespace ReferenceScreens
