#pragma once

#include "settings/PrinterChoice.h"

// Finds and loads the printing module once: beside the program (the build tree and a
// portable program folder), else where the package installs it.
namespace PrintModule {

// The module's entry, or null with the reason in `error`.
PrinterChoice::Entry entry(QString *error);

} // namespace PrintModule
