#pragma once

// Tables of contacts as spreadsheets, contact services and mail programs export them (RFC 4180:
// quoted cells may hold separators, line breaks and doubled quotes; a line break in a cell is read as
// CR LF whatever the file's line ends are, as the book stores one). The encoding is UTF-8 with or
// without its byte order mark, else Windows-1251; the separator is the one of ";", tab and "," that
// the header line holds most of. Columns are known by their header, in Russian or in English; a
// contact service's numbered columns ("Phone 1 - Value") may join several values with " ::: ".

#include "data/contact.h"

#include <QByteArray>
#include <QStringList>

ContactList ReadCsvContacts(QByteArray bytes);

// A few of the headers the reader knows, to name when a table has none of them: the spreadsheet's
// Russian ones, then a mail program's and a contact service's.
QStringList CsvHeaderExamples();
