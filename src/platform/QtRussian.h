#pragma once

class QCoreApplication;

// Qt's own texts (standard buttons, the line edit's menu) in Russian, from the
// translations Qt installs; nothing happens where they are not installed.
namespace QtRussian {
bool install(QCoreApplication *app);
}
