// maptime: starts a program and prints the milliseconds from its start to the moment the
// X server maps its first top-level window (under a window manager: the window's frame).
//   maptime [--timeout SECONDS] PROGRAM [ARGS...]
// Prints "MS PID" and leaves the program running; prints "timeout PID" when nothing maps.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    int first = 1;
    double timeout = 30;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        timeout = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fputs("usage: maptime [--timeout SECONDS] PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("maptime: no X display\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_get_input_focus_reply_t *sync =
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    std::free(sync); // the event mask is in force before the program starts

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(xcb_get_file_descriptor(c));
        // The program must not hold the caller's pipe open: "$(maptime ...)" returns when
        // maptime has printed, while the program runs on.
        if (const int null = open("/dev/null", O_WRONLY); null >= 0)
            dup2(null, STDOUT_FILENO);
        execvp(argv[first], argv + first);
        _exit(127);
    }
    const auto deadline = start + std::chrono::duration<double>(timeout);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t *>(e)->override_redirect;
            std::free(e);
            if (mapped) {
                const std::chrono::duration<double, std::milli> ms =
                    std::chrono::steady_clock::now() - start;
                std::printf("%.1f %d\n", ms.count(), int(pid));
                return 0;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c))
            break;
        poll(&fd, 1, int(left.count()));
    }
    std::printf("timeout %d\n", int(pid));
    return 1;
}
