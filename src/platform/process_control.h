#pragma once

class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    // Ends the program at once: no window is asked to close and nothing else runs.
    virtual void endProcess() = 0;
};

class RealProcessControl final : public ProcessControl {
public:
    [[noreturn]] void endProcess() override;
};
