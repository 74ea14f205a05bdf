#pragma once

#include <QString>

// The note a newcomer finds on the main page at the very first start in a new program
// folder: what the right button and the main keys do and how to move the window. It is
// ordinary page text, deleted like any other.
namespace Welcome {

// A folder is new when it holds neither the settings file nor any page: a folder where
// the program ran before, or where pages were put by hand, gets no note.
bool isNewFolder(const QString &programFolder);

QString text();

} // namespace Welcome
