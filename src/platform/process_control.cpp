/*
 * Ends the process without running destructors or exit handlers.
 */
#include "platform/process_control.h"

#include <cstdio>
#include <cstdlib>

void RealProcessControl::endProcess()
{
    if (beforeEnd)
        beforeEnd();
    // _Exit may drop buffered output, so it is written out first.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}
