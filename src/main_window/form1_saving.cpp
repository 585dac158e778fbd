#include "data/program_files.h"
#include "data/settings_files.h"
#include "main_window/form1.h"
#include "main_window/form1_trap.h"
#include "platform/process_control.h"
#include "platform/sound.h"

bool Form1::ExitProgram()
{
    return trapped([&] {
        database_.Save(table_, SaveStyle::Marked);
        WriteViewSettings(program_.filePath(ProgramFiles::ViewSettings), currentViewSettings());
        program_.sound().playToEnd(program_.filePath(ProgramFiles::ClosingSound));
        program_.process().endProcess();
    });
}

ViewSettings Form1::currentViewSettings() const
{
    const QFont font = Text1->font();
    return {
        .ExtraToolbar = Показатьдополнительноеменю->isChecked(),
        .Bold = font.bold(),
        .Italic = font.italic(),
        .FontFace = font.family(),
        .RecordLabel = Показыватьномерзаписи->isChecked(),
    };
}
