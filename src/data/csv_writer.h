#pragma once

// The book as a table a Russian spreadsheet opens with a double click: UTF-8 with its byte order mark,
// ";" between cells, CR LF after each row, the header "Фамилия;Имя;Адрес;Телефон;Личные данные".
// A cell holding a separator, a quote, a line break or blanks at its ends is quoted (RFC 4180).

#include "data/record_table.h"

#include <QByteArray>

QByteArray CsvBytes(const RecordTable& book);
