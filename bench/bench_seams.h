#pragma once

// Silent seams for the benchmarks: no dialog, no sound, the process never ends. A message is
// answered with its default button, else Yes when it offers Yes, else OK; the open-file dialog
// answers with openFilePath.

#include "platform/process_control.h"
#include "platform/prompts.h"
#include "platform/sound.h"

class BenchPrompts final : public Prompts {
public:
    QMessageBox::StandardButton message(QWidget*, const MessageRequest& request) override
    {
        ++messages;
        if (request.defaultButton != QMessageBox::NoButton)
            return request.defaultButton;
        return request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    }
    std::optional<QFont> font(QWidget*) override { return std::nullopt; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return openFilePath; }
    QString saveFileName(QWidget*, const QString&, const QString&) override { return {}; }

    int messages = 0;
    QString openFilePath;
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
