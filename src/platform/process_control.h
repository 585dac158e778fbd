#pragma once

#include <functional>

class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    // Ends the program at once: no window is asked to close and nothing else runs.
    virtual void endProcess() = 0;
};

class RealProcessControl final : public ProcessControl {
public:
    [[noreturn]] void endProcess() override;
    // Runs first, for what must not outlive the run (the program folder's lock).
    std::function<void()> beforeEnd;
};
