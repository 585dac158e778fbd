#pragma once

// Stand-ins for the program's seams: scripted answers, and a record of everything asked.

#include "platform/process_control.h"
#include "platform/prompts.h"
#include "platform/sound.h"

#include <QList>
#include <QStringList>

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

    // What was asked.
    QList<MessageRequest> messages;
    int fontDialogs = 0;
    QStringList fileDialogTitles;
    QStringList fileDialogFilters;
};

class FakeSound final : public Sound {
public:
    void playToEnd(const QString& path) override { played << path; }
    QStringList played;
};

class FakeProcessControl final : public ProcessControl {
public:
    void endProcess() override { ++ended; }
    int ended = 0;
};
