#pragma once
// Runtime errors of the VB runtime layer, carrying the VB error number.
#include <QByteArray>
#include <QString>
#include <exception>

namespace vb {

enum ErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrSubscript = 9,
    ErrDivByZero = 11,
    ErrTypeMismatch = 13,
    ErrBadFileName = 52,
    ErrFileNotFound = 53,
    ErrDeviceIO = 57,
    ErrFileExists = 58,
    ErrPastEnd = 62,
    ErrDeviceUnavailable = 68,
    ErrPermission = 70,
    ErrPathAccess = 75,
    ErrPathNotFound = 76,
};

struct Error : std::exception {
    int number = 0;
    QString text;

    // text defaults to the standard message of the number
    explicit Error(int number, const QString& text = QString());
    const char* what() const noexcept override;

    static QString standardText(int number);

private:
    QByteArray what_;
};

}  // namespace vb
