#pragma once

#include "errors/error_code.h"

#include <QString>

#include <exception>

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
