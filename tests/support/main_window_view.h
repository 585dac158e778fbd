#pragma once

// What the main window shows, read off its controls, for comparing in one go.

#include "main_window/main_window.h"

#include <QStringList>

inline QStringList listLines(const MainWindow& form)
{
    QStringList lines;
    for (int i = 0; i < form.List1->count(); ++i)
        lines << form.List1->item(i)->text();
    return lines;
}

inline int selectedLine(const MainWindow& form)
{
    const auto selected = form.List1->selectedItems();
    return selected.isEmpty() ? -1 : form.List1->row(selected.first());
}

// Surname, first name, address, telephone and personal data as the entry fields show them.
inline QStringList shownFields(const MainWindow& form)
{
    return {form.Text1->text(), form.Text3->text(), form.Text4->text(), form.Text2->text(),
            form.RichTextBox1->toPlainText()};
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
