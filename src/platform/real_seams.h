#pragma once

// The seams of a real run, built in one place for main() and the first-frame benchmark, as
// FakeSeams builds the stand-ins of a test.

#include "platform/clock.h"
#include "platform/printing.h"
#include "platform/process_control.h"
#include "platform/prompts.h"
#include "platform/registry.h"
#include "platform/serial_line.h"
#include "platform/sound.h"
#include "platform/url_opener.h"
#include "widgets/window_context.h"

struct RealSeams {
    DialogPrompts prompts;
    SoundEffectPlayer sound;
    RealProcessControl process;
    QtSerialLine serialLine;
    SystemRegistry registry;
    DetachedProgramStarter programStarter;
    DialogPrinting printing;
    SystemClock clock;
    DesktopUrlOpener urlOpener;

    Seams seams() { return {prompts, sound, process, serialLine, registry, programStarter, printing, clock, urlOpener}; }
};
