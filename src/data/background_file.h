#pragma once

// "bkground/bkground.file" names the background picture of the windows: one line holding the
// picture's absolute path as it was chosen, or an empty line when no background is in force.

#include <QString>

// The stored path, blanks around it trimmed; empty for none, and for an empty file, as earlier versions
// shipped it. Throws 53/76 when the file or its folder is missing.
QString ReadBackgroundFile(const QString& path);
// Replaces the file with one line, the picture's path unchanged (an empty line for none).
void WriteBackgroundFile(const QString& path, const QString& picturePath);
