#pragma once

#include <thread>

// Reads the desktop's font configuration and font caches on a thread of its own while the
// application object connects to the display: the first caption measured then finds them
// read instead of parsing a hundred configuration files on the window's thread. Qt uses the
// same process-wide configuration, so nothing is read twice.
class FontConfigWarmup
{
public:
    FontConfigWarmup();
    ~FontConfigWarmup();
    FontConfigWarmup(const FontConfigWarmup &) = delete;
    FontConfigWarmup &operator=(const FontConfigWarmup &) = delete;

    // Returns once the configuration is read; called before the first font is asked for,
    // so that the two threads never build it side by side.
    void wait();

private:
    std::thread m_thread;
};
