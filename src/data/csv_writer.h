#pragma once

// The book as a table a Russian spreadsheet opens with a double click: UTF-8 with its byte order mark,
// ";" between cells, CR LF after each row, the header "Фамилия;Имя;Адрес;Телефон;Личные данные".
// The labelled lines at the head of the personal data (personal_data_lines.h) go into columns of
// their own after the five, one a label and a repeat ("Мобильный телефон", "Эл. почта", "Эл. почта 2",
// "День рождения", ...), only those some entry uses; the rest stays in "Личные данные".
// A cell holding a separator, a quote, a line break or blanks at its ends is quoted (RFC 4180).

#include "data/record_table.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

QByteArray CsvBytes(const RecordTable& book);

// A spreadsheet runs a cell that begins with "=", "+", "-", "@", a tab or a CR as a formula, and a
// formula can open links or start programs: a value from any address book that would be taken so is
// written behind an apostrophe, the spreadsheets' mark for "text". A telephone number ("+7 (495)
// 123-45-67") or a dash is no formula and stays as it is. A value that begins with apostrophes in
// front of such a start gets one more, so that reading takes exactly one off and the book comes back
// as it was exported.
bool CsvCellNeedsGuard(QStringView value);
QString GuardedCsvCell(const QString& value);
// The value of a cell as read: one apostrophe in front of a guarded value taken off.
QString UnguardedCsvCell(const QString& cell);
