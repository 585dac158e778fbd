#pragma once

#include <QString>

#include <exception>

// Error codes the program shows in its error window (ErrorExplanation gives those that carry an
// explanation). They only have to stay stable.
namespace ErrorCode {
inline constexpr int Overflow = 6;
// An allocation failed: what was being built did not fit in memory and was given up whole.
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadRecordCount = TypeMismatch;
// The crypto library could not give random bytes or derive a key.
inline constexpr int InternalError = 51;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIoError = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
// A password line that carries the marker of the protected form but cannot be read as one.
inline constexpr int BadPasswordFile = 63;
inline constexpr int PermissionDenied = 70;
inline constexpr int FileAccessError = 75;
inline constexpr int PathNotFound = 76;
// A folder stands where the program keeps one of its files, so that file can be neither read nor saved.
inline constexpr int FolderInPlaceOfFile = 77;
// A setting given as text that cannot be read, such as a serial port's line settings.
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidPicture = 481;
} // namespace ErrorCode

// A run-time failure inside a handler. The handler's trap catches it and reports its code.
class AppError : public std::exception {
public:
    explicit AppError(int code, QString detail = {})
        : code_(code)
        , detail_(std::move(detail))
    {
    }

    int code() const noexcept { return code_; }
    // What failed, for diagnostics; the error window shows the code and the file (filePath), not this.
    const QString& detail() const noexcept { return detail_; }
    const char* what() const noexcept override { return "AppError"; }

    // The file that failed, as the program named it, for the error window; empty when no file failed.
    const QString& filePath() const noexcept { return filePath_; }
    void setFilePath(QString path) { filePath_ = std::move(path); }

    // A sentence for the error window's details, after the explanation of the code: what else
    // failed on the way.
    const QString& note() const noexcept { return note_; }
    void setNote(QString note) { note_ = std::move(note); }

private:
    int code_;
    QString detail_;
    QString note_;
    QString filePath_;
};

// A failure of the file at path: the path is both what failed and the file the error window names.
inline AppError FileError(int code, const QString& path)
{
    AppError e(code, path);
    e.setFilePath(path);
    return e;
}
