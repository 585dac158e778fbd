#pragma once

// Stand-ins for the program's seams: scripted answers, and a record of everything asked.

#include "platform/clock.h"
#include "platform/printing.h"
#include "platform/process_control.h"
#include "platform/prompts.h"
#include "platform/registry.h"
#include "platform/serial_line.h"
#include "platform/sound.h"
#include "platform/url_opener.h"
#include "widgets/window_context.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class FakePrompts final : public Prompts {
public:
    QMessageBox::StandardButton message(QWidget* parent, const MessageRequest& request) override;
    std::optional<QFont> font(QWidget* parent) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         QString* chosenFilter = nullptr) override;

    // Answers, taken in order; a message with no answer left gets its default (or OK).
    QList<QMessageBox::StandardButton> nextButtons;
    QList<std::optional<QFont>> nextFonts;
    QStringList nextFileNames;
    // The answer of a file dialog once nextFileNames is used up.
    QString defaultFileName;
    // The filters a save dialog's user picks ("Name|pattern"), taken in order; once none is left the
    // dialog's first filter, which a file dialog shows until another is picked.
    QStringList nextChosenFilters;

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

// A serial line that records what it was asked and the bytes written, and fails where told to.
class FakeSerialLine final : public SerialLine {
public:
    bool isOpen() const override { return open_; }
    void setPort(int number) override;
    void setSettings(const QString& settings) override;
    void open() override;
    void close() override;
    void write(const QString& text) override;

    // "port 3", "settings 9600,N,8,1", "open", "write ATDT123\r", "close" (only when it was open).
    QStringList operations;
    // Every byte written, as the line would have carried it.
    QByteArray written;
    // When set, open() or write() throws SerialLineError with this message and leaves the line closed.
    QString openFailure;
    QString writeFailure;

private:
    bool open_ = false;
};

// A registry answering from a table keyed by RegistryKey().
class FakeRegistry final : public Registry {
public:
    static QString RegistryKey(RegistryRoot root, const QString& keyPath, const QString& valueName);

    bool GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName, QString& out) override;

    QHash<QString, QString> values;
    // The keys asked, in order.
    QStringList asked;
};

class FakeProgramStarter final : public ProgramStarter {
public:
    bool startDetached(const QString& path) override
    {
        started << path;
        return succeeds;
    }
    bool succeeds = true;
    QStringList started;
};

// The print dialog answered without showing it: with pdfFile set a confirmed print goes there as a
// PDF file; empty, the dialog is cancelled.
class FakePrinting final : public Printing {
public:
    bool print(QWidget* parent, const QTextDocument& document, const QString& footer = {}) override;

    QString pdfFile;
    int dialogs = 0;
    QList<QWidget*> parents;
};

// Today and now as a test sets them; the real date and time until then.
class FakeClock final : public Clock {
public:
    QDate today() const override { return date; }
    QDateTime now() const override { return moment.isValid() ? moment : QDateTime::currentDateTimeUtc(); }
    QDate date = QDate::currentDate();
    QDateTime moment;
};

// Records the links opened; no program starts.
class FakeUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override
    {
        opened << url.toString();
        return true;
    }
    QStringList opened;
};

// Every seam of a run, faked, for tests and benchmarks.
struct FakeSeams {
    FakePrompts prompts;
    FakeSound sound;
    FakeProcessControl process;
    FakeSerialLine serial;
    FakeRegistry registry;
    FakeProgramStarter starter;
    FakePrinting printing;
    FakeClock clock;
    FakeUrlOpener urlOpener;
    // The line the run dials on; a test may point it at a real port before the run is created.
    SerialLine* serialLine = &serial;

    Seams seams() { return {prompts, sound, process, *serialLine, registry, starter, printing, clock, urlOpener}; }
};
