#include "data/line_file.h"
#include "data/program_files.h"
#include "data/settings_files.h"
#include "main_window/main_window.h"
#include "platform/process_control.h"
#include "platform/sound.h"
#include "widgets/design.h"

// Named, not included: the program's registry of windows knows their classes.
class ClientCard;

using namespace Qt::StringLiterals;

namespace {
constexpr int kTickMs = 60000;
constexpr int kLongestIntervalMs = 15 * kTickMs;
} // namespace

bool MainWindow::ExitProgram()
{
    // The closing sound waits in an event loop of its own; nothing may run inside the exit meanwhile.
    if (exiting_)
        return false;
    exiting_ = true;
    finishSyncBeforeExit();
    const bool ended = trapped([&] {
        database_.Save(table_, SaveStyle::Marked);
        WriteViewSettings(context_.filePath(ProgramFiles::ViewSettings), currentViewSettings());
        // From here on no autosave may write over the exit's save.
        ui_.autosaveTimer->stop();
        // Everything is on disk: nothing on screen waits for the sound.
        context_.hideWindows();
        if (!sessionEnding_)
            context_.seams().sound.playToEnd(context_.filePath(ProgramFiles::ClosingSound));
        context_.seams().process.endProcess();
    });
    exiting_ = false;
    return ended;
}

bool MainWindow::closeAndExit(bool sessionEnding)
{
    if (exiting_)
        return false;
    context_.closeIfOpen(WindowOf<ClientCard>);
    sessionEnding_ = sessionEnding;
    const bool ended = ExitProgram();
    sessionEnding_ = false;
    return ended;
}

void MainWindow::EndOfSession()
{
    // The exit waits for a synchronisation: it is given up, and the exit saves and ends at once.
    if (exiting_ && synchronising()) {
        sessionEnding_ = true;
        finishSyncBeforeExit();
        return;
    }
    if (exiting_) {
        context_.seams().process.endProcess();
        return;
    }
    closeAndExit(true);
}

void MainWindow::exitByCommand()
{
    ExitProgram();
}

ViewSettings MainWindow::currentViewSettings() const
{
    const QFont font = ui_.surnameEdit->font();
    return {
        .ExtraToolbar = ui_.showExtraToolbarAction->isChecked(),
        .Bold = font.bold(),
        .Italic = font.italic(),
        .FontFace = FaceName(font),
        .RecordLabel = ui_.showRecordLabelAction->isChecked(),
    };
}

void MainWindow::countAutosaveMinute()
{
    if (exiting_)
        return;
    trapped([&] {
        AutosaveElapsed += kTickMs;
        // A fractional interval is a number that never matches; anything else is no number at all.
        bool number = false;
        const double minutes = ui_.autosaveMinutesEdit->text().trimmed().toDouble(&number);
        if (!number)
            throw AppError(ErrorCode::TypeMismatch, u"autosave interval \"%1\""_s.arg(ui_.autosaveMinutesEdit->text()));
        if (minutes * kTickMs == AutosaveElapsed) {
            AutosaveElapsed = 0;
            Autosave();
        }
        if (AutosaveElapsed == kLongestIntervalMs)
            AutosaveElapsed = 0;
    });
}

void MainWindow::Autosave()
{
    trapped([&] { database_.Save(table_, SaveStyle::Plain); });
}

void MainWindow::applyAutosaveMinutes(int minutes)
{
    if (minutes == 0) {
        ui_.autosaveTimer->stop();
        return;
    }
    ui_.autosaveMinutesEdit->setText(QString::number(minutes));
    if (!ui_.autosaveTimer->isActive()) // a running clock keeps its count
        ui_.autosaveTimer->start();
}
