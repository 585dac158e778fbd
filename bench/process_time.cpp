// Runs a program once as a whole process and prints what it cost: the wall time from just before the
// fork to the end of its wait, and the user and system CPU time the kernel counted for it, in
// milliseconds. Its standard output and error go to /dev/null unless kept, so that a terminal's speed
// is not part of the figure.
//
//   process_time [--keep-output] <program> [arguments...]
// prints "wall W ms, user U ms, sys S ms, status N" on standard error (N: the exit status, or 128 plus
// the signal).

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

double Milliseconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

} // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    bool keep = false;
    if (argc > 1 && std::strcmp(argv[1], "--keep-output") == 0) {
        keep = true;
        first = 2;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: process_time [--keep-output] <program> [arguments...]\n");
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!keep) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[first], &actions, nullptr, argv + first, environ);
    if (failed != 0) {
        std::fprintf(stderr, "process_time: cannot start %s: %s\n", argv[first], std::strerror(failed));
        return 127;
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "process_time: %s\n", std::strerror(errno));
            return 127;
        }
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    const double wall =
        static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::fprintf(stderr, "wall %.3f ms, user %.3f ms, sys %.3f ms, status %d\n", wall, Milliseconds(usage.ru_utime),
                 Milliseconds(usage.ru_stime), code);
    return 0;
}
