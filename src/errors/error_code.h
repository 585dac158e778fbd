#pragma once

// Error codes the program shows in its error window, by number (ErrorExplanation gives those that carry
// an explanation). They only have to stay stable. A plain enumeration in its namespace: a code reads
// ErrorCode::DiskFull and is the number AppError carries and the error window shows.
namespace ErrorCode {
enum Code : int {
    Overflow = 6,
    // An allocation failed: what was being built did not fit in memory and was given up whole.
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    TypeMismatch = 13,
    BadRecordCount = TypeMismatch,
    // The crypto library could not give random bytes or derive a key.
    InternalError = 51,
    FileNotFound = 53,
    DeviceIoError = 57,
    DiskFull = 61,
    InputPastEnd = 62,
    // A password line that carries the marker of the protected form but cannot be read as one.
    BadPasswordFile = 63,
    PermissionDenied = 70,
    FileAccessError = 75,
    PathNotFound = 76,
    // A folder stands where the program keeps one of its files, so that file can be neither read nor saved.
    FolderInPlaceOfFile = 77,
    // A setting given as text that cannot be read, such as a serial port's line settings.
    InvalidPropertyValue = 380,
    InvalidPicture = 481,
};
} // namespace ErrorCode
