#include "widgets/stored_background.h"

#include "data/background_file.h"
#include "widgets/background_panel.h"
#include "widgets/picture_cache.h"

void ShowPicture(const QString& path, const QList<BackgroundPanel*>& panels)
{
    const QPixmap picture = LoadPicture(path);
    for (BackgroundPanel* panel : panels)
        panel->setPicture(picture);
}

void ApplyStoredBackground(const QString& backgroundFile, const QList<BackgroundPanel*>& panels)
{
    if (const QString picturePath = ReadBackgroundFile(backgroundFile); !picturePath.isEmpty())
        ShowPicture(picturePath, panels);
}
