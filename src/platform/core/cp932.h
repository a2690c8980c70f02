#pragma once
// Windows-31J (CP932: Shift_JIS with the NEC and IBM extensions) as Windows maps it.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace vb {

// Characters without a Windows-31J code become "?". Exceptions: a few characters
// take the code of a Japanese look-alike. For ¢ £ ¬ ¥ ¦ that is the code Windows
// gives them too; for U+301C "〜", U+2212 "−", U+2016 "‖", U+2014 "—" and U+203E "‾",
// which Windows turns into "?", it is our own choice, so that text typed or pasted
// with the Unicode forms keeps its meaning in the job files (～ － ∥ ― ~).
QByteArray toCp932(const QString& s);
// The same bytes appended to `out`; or written at `out`, which has room for two bytes a code
// unit, giving the count written.
void appendCp932(QByteArray& out, QStringView s);
qsizetype cp932Encode(QStringView s, char* out);
// Undecodable bytes become U+FFFD.
QString fromCp932(QByteArrayView bytes);

// Code of one character: 0..255 for a single byte, lead*256+trail for a double-byte
// character, -1 when the character has no code.
int cp932Code(QChar c);
// Character of a code as above (U+FFFD when the code is no character).
QChar cp932Char(int code);

// Builds the conversion tables now (they are otherwise built on first use); safe from any thread.
void cp932Prepare();
// Whether the tables, built with the system converter a row at a time, equal the tables built
// one code at a time (a check for tests; slow).
bool cp932BatchBuildMatches();

}  // namespace vb
