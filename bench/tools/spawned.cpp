/*
 * Starts a command found on PATH with this process's environment and waits for it, for the bench
 * tools that time commands.
 */
#include "spawned.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

pid_t spawnOrExit(char** argv) {
    pid_t pid = 0;
    // posix_spawnp returns its error number instead of setting errno, so strerror takes that
    // result.
    if (const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ)) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(error));
        std::exit(1);
    }
    return pid;
}

bool endedWell(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
