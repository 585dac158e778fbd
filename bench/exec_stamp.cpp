// Starts a program with the monotonic time of the moment just before exec in its environment
// (LISTOVED_EXEC_NS), so that the program can count from the exec on: the loading of its libraries
// and their constructors, which run before main, are then part of what is measured.
//
//   exec_stamp <program> [arguments...]

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: exec_stamp <program> [arguments...]\n");
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%lld", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    setenv("LISTOVED_EXEC_NS", stamp, 1);
    execv(argv[1], argv + 1);
    std::fprintf(stderr, "exec_stamp: cannot start %s: %s\n", argv[1], std::strerror(errno));
    return 127;
}
