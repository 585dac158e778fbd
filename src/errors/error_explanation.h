#pragma once

#include <QString>

// What the error window says under a code: what happened, what to do and what "Пропустить" and
// "Закрыть " do then, followed by the file that failed when one did. The advice depends on the file:
// only the book and the view settings are written again later by the program itself. programFolder
// tells the program's own files from a user's; both may be empty. Empty for codes the program does
// not report.
QString ErrorExplanation(int code, const QString& failedFile = {}, const QString& programFolder = {});
