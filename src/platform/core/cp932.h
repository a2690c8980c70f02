#pragma once
// Windows-31J (CP932: Shift_JIS with the NEC and IBM extensions) as Windows maps it.
#include <QByteArray>
#include <QString>

namespace vb {

// Characters without a Windows-31J code become "?" (a few look-alikes such as
// U+301C "〜" and U+2212 "−" take the code Windows gives them).
QByteArray toCp932(const QString& s);
// Undecodable bytes become U+FFFD.
QString fromCp932(const QByteArray& bytes);

// Code of one character: 0..255 for a single byte, lead*256+trail for a double-byte
// character, -1 when the character has no code.
int cp932Code(QChar c);
// Character of a code as above (U+FFFD when the code is no character).
QChar cp932Char(int code);

}  // namespace vb
