#pragma once
// Jw_cad's older JWC drawing files and its symbol files: an 800-byte text head (signature, memo
// and three blocks of comma-separated values) and binary sections of single-precision sheet
// units from a corner of the paper, turned into the document's millimetres from the sheet's
// centre. Read from a bounded byte view, written into bytes.
#include "cadpick/doc/jww_document.h"
#include "cadpick/files/jww_bytes.h"

#include <QByteArray>
#include <QString>

namespace cadpick {

inline const QByteArray kJwcSignatureSingle = QByteArrayLiteral("jw_cad(c)data.......a.f.m...............");
inline const QByteArray kJwcSignatureWord = QByteArrayLiteral("jw_cad(c)data.......a...m...............");
inline const QByteArray kJwsSignature = QByteArrayLiteral("jw_cad(c)sym") + QByteArray(27, '.') + QByteArray(1, '\0');
inline const QString kJwcBadVersion = QStringLiteral("対応しているバージョンのファイルではありません");
inline const QString kJwcBadData = QStringLiteral("データに不具合があります。");

// What one read has found so far; the later sections depend on it.
struct JWCReadState {
    QByteArray fileSignature;
    double scale = 0;                  // millimetres per sheet unit
    float halfWidth = 0, halfHeight = 0;
    int16_t tempPointCount = 0;
    uint32_t textAreaStart = 0, textAreaEnd = 0;
    double symbolScale = 0;
};

int32_t JWCPaper_Width(int32_t paperCode);
int32_t JWCPaper_Height(int32_t paperCode);
// The next value of a value block (the text is shortened by it).
QString JWCValue_Next(QString& text);
// The decimal number at the start of a value, 0 when there is none.
double JWCValue_Number(const QString& value);
QString JWCFixText_Read(JwwBytes& in, size_t n);

// A drawing file into the document: "" when read, kJwcBadVersion for another kind of file (the
// document's data set emptied), or the fault that stopped the read (what was read stays).
QString JWCFile_Read(const QByteArray& file, JwwDocument& doc, const QString& fontName, JWCReadState& state);
QString JWCFile_Read(const QString& path, JwwDocument& doc, const QString& fontName);
// A symbol file added to the document, read against the document's paper, scaled by the
// symbol's scale about the origin.
QString JWSFile_Read(const QByteArray& file, JwwDocument& doc, const QString& fontName, JWCReadState& state);

// The document as a JWC file, its inserts expanded and its dimensions broken up; solids and
// block definitions are not written. "" and the bytes, or what the format cannot hold.
QString JWCFile_Write(const JwwDocument& doc, QByteArray& out);
// Written whole or not at all; the document's file name set to the path.
QString JWCFile_Write(const QString& path, JwwDocument& doc);
// The text in exactly n bytes: cut, NUL-filled, a double-byte character that does not fit as a
// space.
QByteArray JWCFixText_Write(const QString& text, size_t n);

}  // namespace cadpick
