#include "rules/GameError.h"

namespace qn {

QString StandardErrorText(int number)
{
    switch (number) {
    case err::InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case err::Overflow: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case err::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case 11: return QStringLiteral("Division by zero");
    case err::TypeMismatch: return QStringLiteral("Type mismatch");
    case err::BadFileName: return QStringLiteral("Bad file name or number");
    case err::FileNotFound: return QStringLiteral("File not found");
    case 55: return QStringLiteral("File already open");
    case err::DeviceIoError: return QStringLiteral("Device I/O error");
    case err::DiskFull: return QStringLiteral("Disk full");
    case err::InputPastEndOfFile: return QStringLiteral("Input past end of file");
    case err::PermissionDenied: return QStringLiteral("Permission denied");
    case err::PathFileAccessError: return QStringLiteral("Path/File access error");
    case err::PathNotFound: return QStringLiteral("Path not found");
    case err::ResourceNotFound: return QStringLiteral("Resource with this identifier not found");
    case err::PrinterError: return QStringLiteral("Printer error");
    case err::PrinterDriverError:
        return QStringLiteral("Problem getting printer information from the system. "
                              "Make sure the printer is set up correctly");
    case err::Cancelled: return QStringLiteral("Cancel was selected.");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

GameError::GameError(int number) : GameError(number, StandardErrorText(number)) {}

GameError::GameError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{
}

int ErrorNumberForFileError(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError: return 0;
    case QFileDevice::ReadError: return err::InputPastEndOfFile;
    case QFileDevice::WriteError: return err::DiskFull;
    case QFileDevice::OpenError: return err::PathFileAccessError;
    case QFileDevice::PermissionsError: return err::PermissionDenied;
    case QFileDevice::ResourceError: return err::DiskFull;
    case QFileDevice::RemoveError:
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
    case QFileDevice::PositionError:
    case QFileDevice::ResizeError:
    case QFileDevice::AbortError:
    case QFileDevice::TimeOutError:
    case QFileDevice::UnspecifiedError:
        return err::PathFileAccessError;
    case QFileDevice::FatalError: return err::DeviceIoError;
    }
    return err::PathFileAccessError;
}

}  // namespace qn
