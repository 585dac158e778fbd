#pragma once

// Silent seams for the benchmarks: no dialog, no sound, the process never ends.

#include "platform/process_control.h"
#include "platform/prompts.h"
#include "platform/sound.h"

class BenchPrompts final : public Prompts {
public:
    QMessageBox::StandardButton message(QWidget*, const MessageRequest& request) override
    {
        ++messages;
        return request.defaultButton != QMessageBox::NoButton ? request.defaultButton : QMessageBox::Ok;
    }
    std::optional<QFont> font(QWidget*) override { return std::nullopt; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&) override { return {}; }

    int messages = 0;
};

class BenchSound final : public Sound {
public:
    void playToEnd(const QString&) override {}
};

class BenchProcessControl final : public ProcessControl {
public:
    void endProcess() override { ++ended; }
    int ended = 0;
};
