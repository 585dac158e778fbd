#pragma once

// Drives the shown main window the way a user does: commands by their actions, keys and clicks on
// the list, typing into fields.

#include "main_window/main_window.h"

#include <QStringList>

// A book of records with the given surnames; record i has the telephone "i0".
QByteArray bookOf(const QStringList& surnames);

// Runs one step: "F" (Forward), "B" (Back), "key" (down arrow in the list), "click N" (list line N),
// "set Text1=..." (any entry field by its objectName, RichTextBox1 included, "\n" for a line break), the record
// operations "above", "below", "delete", "sortA", "sortD", and "find TEXT" (search from the panel).
void runStep(MainWindow& form, const QString& step);
