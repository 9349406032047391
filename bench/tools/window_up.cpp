// Starts a program and measures it on the display: the milliseconds from exec
// to its first top-level window mapped, and its resident set size in KiB half
// a second later, once the window has drawn. Prints "MS KIB" and ends the
// program.
#include "spawned.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSettle = std::chrono::milliseconds(500);
constexpr int kPollMs = 20;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "talvo-bench-window-up: %s\n", what);
    std::exit(1);
}

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    fail("no resident size");
}

bool isTopLevelMap(const xcb_generic_event_t* event) {
    return (event->response_type & ~0x80) == XCB_MAP_NOTIFY &&
           !reinterpret_cast<const xcb_map_notify_event_t*>(event)->override_redirect;
}

// Waits for a window that is no popup to be mapped on the root; fails when the
// program ends first.
void waitForMap(xcb_connection_t* x, pid_t pid) {
    pollfd connection{.fd = xcb_get_file_descriptor(x), .events = POLLIN, .revents = 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped = isTopLevelMap(event);
            std::free(event);
            if (mapped)
                return;
        }
        if (xcb_connection_has_error(x))
            fail("the display connection broke");
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail("the program ended before its window was mapped");
        poll(&connection, 1, kPollMs);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: talvo-bench-window-up PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        fail("cannot reach the display named by DISPLAY");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* error = xcb_request_check(
            x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &events))) {
        std::free(error);
        fail("cannot watch the display");
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = spawnOrExit(argv + 1);
    waitForMap(x, pid);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    std::this_thread::sleep_for(kSettle);
    const long kib = residentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    std::printf("%.1f %ld\n", ms, kib);
}
