#pragma once

// The program's own text files: Windows-1251, one value per line, every line ended by CR LF, blanks
// around a value not part of it, numbers written as a blank, the digits and a blank. Reading loads the
// whole file at once; writing builds the whole text and replaces the file atomically.
//
// Two rules make a file that was read and written again hold the same values on its same lines:
// - A line ends at LF; one CR right before the LF belongs to the line end. Any other CR is part of the
//   value, and the writer writes it back as it is.
// - Every one of the 256 bytes reads as one character and writes back as that byte, through Qt's
//   converter (as tables written from it at build time). 0x98, which Windows-1251 leaves undefined, stands for U+0098
//   both ways.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace LineFile {

// The file beside path with its name and another suffix: "База.uid" for "datebase/База.Datebase".
QString pathBeside(const QString& path, QStringView suffix);

// The whole file as text, line ends as they are. Throws as Reader does.
QString readText(const QString& path);
// The whole file as it is on disk. Throws as Reader does.
QByteArray readBytes(const QString& path);

// A file the user names, which may be anything a name can stand for. Only a regular file (or a link
// to one) of at most limit bytes is read; anything else is refused before a byte of it is read, so
// that a FIFO cannot block and a device cannot fill the memory.
struct UserFile {
    enum class Refusal { None, Folder, Fifo, Device, Socket, NotRegular, TooLarge };
    Refusal refusal = Refusal::None;
    // The file's bytes when it was not refused.
    QByteArray bytes;
};
// Throws as Reader does when the file cannot be opened or read.
UserFile readUserFile(const QString& path, qint64 limit);

class Reader {
public:
    // Throws 53 or 76 when the file or its folder is missing, 77 when a folder stands at its path, an
    // access code when it cannot be read.
    explicit Reader(const QString& path);

    // The next value, blanks trimmed. Throws 62 past the last line.
    QString readLine();
    bool atEnd() const { return pos_ >= text_.size(); }

    // The file read, as it was named.
    const QString& path() const { return path_; }

private:
    QString path_;
    QString text_;
    qsizetype pos_ = 0;
};

// A line read as a number: blanks around it ignored, an optional sign, decimal digits only.
// Returns false for anything else (empty, fractional, letters) and for values outside qint64.
bool parseNumber(const QString& value, qint64& out);

class Writer {
public:
    // A value on a line of its own. An LF inside it would split it in two on reading, so it is written
    // as a blank; no value read from a file holds one.
    void writeLine(const QString& value);
    // A blank, the decimal digits, a blank.
    void writeNumber(qint64 value);

    // The Windows-1251 bytes of everything written. Each value is encoded as it is written, so that
    // no text of the whole file is held beside its bytes.
    QByteArray bytes() const;

private:
    QByteArray bytes_;
};

// Windows-1251 bytes of text: encode(decode(b)) == b for any bytes b. A character the code page has no
// byte for is written as "?".
QByteArray encode(QStringView text);
QString decode(const QByteArray& bytes);
// The characters of text that encode writes as "?", each once, in the order they first appear.
QStringList unencodableCharacters(QStringView text);

// The program's code for the errno of a failed file operation: 61 disk full, 70 access denied, 76 no
// folder, 57 device error, 75 for anything else.
int failureCodeOf(int savedErrno);

// Flushes the folder's own entries to the disk. A file's flush does not cover its name: after a power
// cut, a rename into a folder that was not flushed can bring back the old file or none. Throws for the
// file just renamed into it (57, 61) when the disk failed to keep the folder; a folder that cannot be
// opened or a file system that cannot flush one leaves the rename as it is.
void syncFolder(int folderDescriptor, const QString& file);
void syncFolder(const QString& folder, const QString& file);

// Writes all of bytes into an open device, checking every write and the flush.
// Throws the write failure's code (disk full, access denied, device error).
void writeAll(QIODevice& device, const QByteArray& bytes);

// Replaces the file at path with bytes so that a failure at any point leaves the old file whole.
// Throws 76 when the folder is missing, 77 when a folder stands at path, otherwise the code of the
// failure. The new file and then its folder are flushed to the disk before it returns (see syncFolder).
// A save interrupted at the wrong moment can leave its temporary copy beside the file; a
// successful save removes those of the same file (see isTemporaryCopyName).
enum class FileAccess {
    // The program's own files, which hold other people's addresses and the owner's numbers: 0600,
    // whatever mode a file it replaces had.
    Private,
    // A document saved into a folder of the user's: the mode any editor's file gets, from the umask
    // for a new file, the old file's for one it replaces.
    Document,
};
void replaceFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Private);

// Whether name is the name of a temporary copy that saving fileName makes: fileName, a dot and six
// ASCII letters in mixed case, as QSaveFile names it in Qt 6. Six letters that read as a word in one
// case or capitalised ("backup", "BACKUP", "Backup") are taken for the user's own file and kept; a
// leftover of that shape (about 1 in 20) stays until the user removes it.
bool isTemporaryCopyName(QStringView name, QStringView fileName);

} // namespace LineFile
