#pragma once

// What the main window shows, read off its controls, for comparing in one go.

#include "main_window/main_window.h"

#include <QStringList>

inline QStringList listLines(const MainWindow& form)
{
    QStringList lines;
    for (int i = 0; i < form.controls().recordList->count(); ++i)
        lines << form.controls().recordList->item(i)->text();
    return lines;
}

inline int selectedLine(const MainWindow& form)
{
    const auto selected = form.controls().recordList->selectedItems();
    return selected.isEmpty() ? -1 : form.controls().recordList->row(selected.first());
}

// Surname, first name, address, telephone and personal data as the entry fields show them.
inline QStringList shownFields(const MainWindow& form)
{
    return {form.controls().surnameEdit->text(), form.controls().firstNameEdit->text(),
            form.controls().addressEdit->text(), form.controls().telephoneEdit->text(),
            form.controls().personalDataEdit->toPlainText()};
}

inline QStringList surnamesOf(const RecordTable& t)
{
    QStringList out;
    for (int i = 1; i <= t.RecordCount; ++i)
        out << t[i].Surname;
    return out;
}

// The list lines the table calls for, to compare with listLines().
inline QStringList listLinesOf(const RecordTable& t)
{
    QStringList out;
    for (int i = 1; i <= t.RecordCount; ++i)
        out << t.ListLine(i);
    return out;
}
