#include "data/password_file.h"

#include "data/line_file.h"
#include "errors/app_error.h"

using namespace Qt::StringLiterals;

QString ReadPasswordFile(const QString& path)
{
    LineFile::Reader file(path);
    const QString line = file.readLine();
    // A damaged protected form is refused here, at start-up, where failures are reported; the check
    // of a typed password reports nothing.
    if (IsProtectedForm(line)) {
        try {
            ParseProtectedPassword(line);
        } catch (AppError& e) {
            e.setFilePath(path);
            throw;
        }
    }
    return line;
}

QString PasswordLineFor(const QString& boxText, int rounds)
{
    if (boxText.isEmpty() || boxText == u" "_s || boxText == u"  "_s || boxText == PasswordFile::NoPassword)
        return PasswordFile::NoPassword.toString();
    return ProtectPassword(boxText, rounds);
}

void WritePasswordFile(const QString& path, const QString& line)
{
    LineFile::Writer out;
    out.writeLine(line);
    LineFile::replaceFile(path, out.bytes());
}
