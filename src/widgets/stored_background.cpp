#include "widgets/stored_background.h"

#include "data/background_file.h"
#include "widgets/background_panel.h"
#include "widgets/picture_cache.h"

void ApplyStoredBackground(const QString& backgroundFile, std::initializer_list<BackgroundPanel*> panels)
{
    const QString picturePath = ReadBackgroundFile(backgroundFile);
    if (picturePath.isEmpty())
        return;
    const QPixmap picture = LoadPicture(picturePath);
    for (BackgroundPanel* panel : panels)
        panel->setPicture(picture);
}
