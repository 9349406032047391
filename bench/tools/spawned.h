#pragma once

#include <sys/types.h>

// Starts argv[0] with argv, searched on PATH; exits with a message when it cannot.
pid_t spawnOrExit(char** argv);
// Waits for `pid` to end; true when it exited with 0.
bool endedWell(pid_t pid);
