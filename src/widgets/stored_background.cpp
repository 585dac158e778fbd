/*
 * Finds the stored background's path and hands one loaded picture to the panels given.
 */
#include "widgets/stored_background.h"

#include "data/background_file.h"
#include "data/program_files.h"
#include "widgets/background_panel.h"
#include "widgets/window_context.h"

#include <QPixmap>

void ShowPicture(const QPixmap& picture, const QList<BackgroundPanel*>& panels)
{
    for (BackgroundPanel* panel : panels)
        panel->setPicture(picture);
}

void ApplyStoredBackground(WindowContext& context, const QList<BackgroundPanel*>& panels)
{
    // An empty path leaves the panels as they are. Loading comes before the first panel changes,
    // so a failure alters none.
    if (const QString picturePath = ReadBackgroundFile(context.filePath(ProgramFiles::Background));
        !picturePath.isEmpty())
        ShowPicture(context.picture(picturePath), panels);
}
