#include "app/FontConfigWarmup.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontConfigWarmup::FontConfigWarmup()
{
    // Without a thread to spare, Qt reads the configuration itself when a font is first
    // asked for, as it always could.
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
    }
}

FontConfigWarmup::~FontConfigWarmup()
{
    wait();
}

void FontConfigWarmup::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
