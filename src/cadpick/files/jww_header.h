#pragma once
// The header of a JWW file (signature, version, memo and the drawing's settings), read from a
// bounded byte view and written into a buffer by one table of its fields; and the whole file read.
#include "cadpick/doc/jww_document.h"
#include "cadpick/files/jww_bytes.h"
#include "cadpick/files/jww_out.h"

namespace cadpick {

inline const QString kJwwNotJww = QStringLiteral("Ｊｗｗ形式のファイルではありません");
inline const QString kJwwBadVersion = QStringLiteral("対応しているバージョンのファイルではありません");
inline const QString kJwwBadHead = QStringLiteral("ヘッド情報読み込みエラーです。");

// The signature into the header; 0 when it is not "JwwData.", else the version (memo read too;
// a memo that runs out leaves the reader at the end).
int32_t JwwHeader_ReadSignature(JwwBytes& in, JwwHeader& header);
// The settings after the memo; 0, or the position reached when the data ran out.
size_t JwwHeader_Read(JwwBytes& in, JwwHeader& header);
// Signature, the version given, memo and settings as that version has them.
void JwwHeader_Write(JwwOut& out, const JwwHeader& header, int32_t version);
// A whole JWW file into the document: "" or the message for the user. The header is read into
// the document's as far as it goes.
QString JwwFile_Read(const QByteArray& file, JwwDocument& doc);
// The JWW file at the path: its name into the document's fileName, then as above; a file that
// cannot be opened gives the reason and reads nothing.
QString JwwFile_Read(const QString& path, JwwDocument& doc);

}  // namespace cadpick
