#pragma once
// Errors carry the classic numbered error codes (53 File not found, 9 Subscript out of range, ...)
// so that every reporter can show "N: text" the way players and the manuals know them.
//
// How a failure travels: code that cannot do its job throws a GameError with the number; it does
// not return an error code or a success flag. The command the player started catches it at its
// own boundary, once: RunStep for a step after which the command goes on, a try block where the
// command stops or shows a message of its own (the printer message, the fatal game-type message).
// The catcher decides what the player sees; the thrower only says what went wrong. Functions whose
// answer is a yes or no about the world (IsValidGameFile) return bool; that is an answer, not a
// failure.

#include <QFileDevice>
#include <QString>
#include <stdexcept>

namespace qn {

namespace err {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIoError = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ResourceNotFound = 326;
inline constexpr int PrinterError = 482;
inline constexpr int PrinterDriverError = 484;
inline constexpr int Cancelled = 32755;
}  // namespace err

// The standard message text of a numbered error; an unknown number gives "Application-defined or
// object-defined error".
QString StandardErrorText(int number);

class GameError : public std::runtime_error {
public:
    explicit GameError(int number);
    GameError(int number, const QString& description);

    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

// Maps a Qt file error to the classic number (Qt reports none of its own).
int ErrorNumberForFileError(QFileDevice::FileError error);

}  // namespace qn
