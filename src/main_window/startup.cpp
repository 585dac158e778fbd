#include "data/line_file.h"
#include "data/program_files.h"
#include "data/settings_files.h"
#include "errors/app_error.h"
#include "main_window/main_window.h"
#include "operations/birthdays.h"
#include "platform/clock.h"
#include "platform/twips.h"
#include "widgets/design.h"

using namespace Qt::StringLiterals;

void MainWindow::Form_Load()
{
    trapped([&] {
        AutosaveElapsed = 0;
        table_.ShowingLastRecord = false;
        table_.RecordCount = 0;
        table_.CurrentIndex = 0;
        LoadDatabase();
        if (table_.RecordCount > 0) {
            table_.CurrentIndex = 1;
            ShowRecord();
            SelectListLine(0);
            if (table_.RecordCount == 1)
                table_.ShowingLastRecord = true;
        } else {
            table_.CurrentIndex = 0;
            for (QLineEdit* field : {ui_.surnameEdit, ui_.telephoneEdit, ui_.firstNameEdit, ui_.addressEdit})
                field->clear();
        }
        ui_.backButton->setEnabled(false);
        ReadAutosaveSetting();
        ApplyViewSettings();
    });
}

void MainWindow::Form_Activate()
{
    ui_.surnameEdit->setFocus();
    if (table_.CurrentIndex == table_.RecordCount)
        setForwardPicture(ForwardPicture::NewRecord);
    UpdateRecordLabel();
}

bool MainWindow::Form_Unload()
{
    return closeAndExit(false);
}

void MainWindow::LoadDatabase()
{
    try {
        database_.Load(table_);
    } catch (AppError& e) {
        // The report of a book read only in part says where the file as it was is kept.
        database_.KeepDamagedFile(e);
        throw;
    }
    RefillList();
}

void MainWindow::ReadAutosaveSetting()
{
    const QString minutes = ::ReadAutosaveSetting(context_.filePath(ProgramFiles::AutosaveSetting));
    qint64 number = 0;
    if (LineFile::parseNumber(minutes, number) && number == 0)
        return;
    ui_.autosaveMinutesEdit->setText(minutes);
    if (!ui_.autosaveTimer->isActive())
        ui_.autosaveTimer->start();
}

void MainWindow::ApplyViewSettings()
{
    const QString path = context_.filePath(ProgramFiles::ViewSettings);
    const StoredViewSettings stored = ReadViewSettings(path);

    if (stored.ExtraToolbar) {
        ui_.showExtraToolbarAction->setChecked(*stored.ExtraToolbar);
        applyExtraToolbarOption();
    }
    if (stored.Bold == true)
        changeTextControlFonts([](QFont& f) { f.setBold(true); });
    if (stored.Italic == true)
        changeTextControlFonts([](QFont& f) { f.setItalic(true); });
    // A face written as a single blank reads back empty: the design face stays.
    if (stored.FontFace && !stored.FontFace->isEmpty())
        changeTextControlFonts([&](QFont& f) { SetUserFace(f, *stored.FontFace); });
    if (stored.RecordLabel) {
        ui_.showRecordLabelAction->setChecked(*stored.RecordLabel);
        applyRecordLabelOption();
    }
    // The lines before the end of a short file are applied; the report comes after them.
    if (!stored.complete())
        throw FileError(ErrorCode::InputPastEnd, path);
}

void MainWindow::changeTextControlFonts(const std::function<void(QFont&)>& change)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.surnameEdit, ui_.telephoneEdit, ui_.firstNameEdit,
                                                      ui_.addressEdit, ui_.personalDataEdit, ui_.recordList}) {
        QFont f = w->font();
        change(f);
        w->setFont(f);
    }
}

void MainWindow::TellBirthdaysAtStartUp()
{
    if (birthdaysTold_)
        return;
    birthdaysTold_ = true;
    const QDate today = context_.seams().clock.today();
    const QString dayFile = LineFile::pathBeside(context_.filePath(ProgramFiles::Database), u"birthday");
    const QByteArray todayText = today.toString(Qt::ISODate).toLatin1() + '\n';
    try {
        if (LineFile::readBytes(dayFile) == todayText)
            return;
    } catch (const AppError&) {
        // No day told yet, or a file that cannot be read: tell it.
    }
    QStringList todays, tomorrows;
    for (const Birthdays::Upcoming& b : Birthdays::Within(table_, today, 2)) {
        const Record& r = table_[b.slot];
        (b.date == today ? todays : tomorrows) << QStringList{r.Surname, r.FirstName}.join(u' ').trimmed();
    }
    if (todays.isEmpty() && tomorrows.isEmpty())
        return;
    QStringList said;
    if (!todays.isEmpty())
        said << tr("Сегодня день рождения: %1.").arg(todays.join(u", "_s));
    if (!tomorrows.isEmpty())
        said << (todays.isEmpty() ? tr("Завтра день рождения: %1.") : tr("Завтра: %1.")).arg(tomorrows.join(u", "_s));
    // The line is as wide as the window: a longer one is read whole in its tooltip.
    const QString message = said.join(u' ') + u" (Ctrl+B)"_s;
    ui_.statusLine->showMessage(message);
    ui_.statusLine->setToolTip(message);
    ui_.statusLine->show();
    setHeightTwips(heightTwips_);
    // A day that cannot be kept is told again at the next start: nothing worse comes of it.
    try {
        LineFile::replaceFile(dayFile, todayText);
    } catch (const AppError&) {
    }
}
