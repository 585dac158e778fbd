#pragma once

// The program's own text files: Windows-1251, one value per line, every line ended by CR LF, blanks
// around a value not part of it, numbers written as a blank, the digits and a blank. Reading loads the
// whole file at once; writing builds the whole text and replaces the file atomically.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace LineFile {

// The whole file as text, line ends as they are. Throws as Reader does.
QString readText(const QString& path);

class Reader {
public:
    // Throws 53 or 76 when the file or its folder is missing, an access code when it cannot be read.
    explicit Reader(const QString& path);

    // The next value, blanks trimmed. Throws 62 past the last line.
    QString readLine();
    bool atEnd() const { return pos_ >= text_.size(); }

private:
    QString text_;
    qsizetype pos_ = 0;
};

// A line read as a number: blanks around it ignored, an optional sign, decimal digits only.
// Returns false for anything else (empty, fractional, letters) and for values outside qint64.
bool parseNumber(const QString& value, qint64& out);

class Writer {
public:
    // A value on a line of its own. A line break inside it would split the value in two on reading,
    // so it is written as a blank.
    void writeLine(const QString& value);
    // A blank, the decimal digits, a blank.
    void writeNumber(qint64 value);

    // The Windows-1251 bytes of everything written, encoded in one pass.
    QByteArray bytes() const;

private:
    QString text_;
};

// Windows-1251 bytes of text. A character the code page has no byte for is written as "?".
QByteArray encode(QStringView text);
QString decode(const QByteArray& bytes);

// Writes all of bytes into an open device, checking every write and the flush.
// Throws the write failure's code (disk full, access denied, device error).
void writeAll(QIODevice& device, const QByteArray& bytes);

// Replaces the file at path with bytes so that a failure at any point leaves the old file whole.
// Throws 76 when the folder is missing, otherwise the code of the failure.
void replaceFile(const QString& path, const QByteArray& bytes);

} // namespace LineFile
