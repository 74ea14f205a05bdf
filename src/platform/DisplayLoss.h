#pragma once

#include <functional>

// Notices that the connection to the X server broke (the server died or the session
// ended without telling the program). Qt then ends the process at once from within its
// event processing on the main thread, with no close event and no signal; the one thing
// that comes before the end is Qt's own warning about the broken connection. The action
// runs there, once, on the main thread, while the program's objects are still whole.
// Installing it also keeps a write to the dead connection from ending the process first.
namespace DisplayLoss {

void install(std::function<void()> onLost);
// Whether a message is Qt's word that the X connection broke.
bool isLossMessage(const char *message);

} // namespace DisplayLoss
