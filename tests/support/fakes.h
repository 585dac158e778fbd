#pragma once

// Stand-ins for the program's seams: scripted answers, and a record of everything asked.

#include "platform/process_control.h"
#include "platform/prompts.h"
#include "platform/sound.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class FakePrompts final : public Prompts {
public:
    QMessageBox::StandardButton message(QWidget* parent, const MessageRequest& request) override;
    std::optional<QFont> font(QWidget* parent) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter) override;

    // Answers, taken in order; a message with no answer left gets its default (or OK).
    QList<QMessageBox::StandardButton> nextButtons;
    QList<std::optional<QFont>> nextFonts;
    QStringList nextFileNames;
    // The answer of a file dialog once nextFileNames is used up.
    QString defaultFileName;

    // What was asked.
    QList<MessageRequest> messages;
    int fontDialogs = 0;
    QStringList fileDialogTitles;
    QStringList fileDialogFilters;
    // Which file dialog was asked ("open" or "save"), and over which window.
    QStringList fileDialogKinds;
    QList<QWidget*> fileDialogParents;

private:
    QString fileDialog(const char* kind, QWidget* parent, const QString& title, const QString& filter);
};

class FakeSound final : public Sound {
public:
    void playToEnd(const QString& path) override
    {
        played << path;
        if (duringPlay)
            duringPlay();
    }
    QStringList played;
    // Runs while the sound plays, as events that arrive during the wait would.
    std::function<void()> duringPlay;
};

class FakeProcessControl final : public ProcessControl {
public:
    void endProcess() override { ++ended; }
    int ended = 0;
};
