#pragma once
// The JWW archive written into a buffer, in the layout its reader reads: the data part (entity
// list and block definitions, blocks renumbered 0, 1, 2 ... in the order of the definitions) and
// the whole file. Version 351 leaves out the SXF part of dimensions and the header's extension
// and maps the entities' colours to the nearest of colours 1 to 8 (in a copy: the document keeps
// its colours).
#include "cadpick/doc/jww_document.h"
#include "cadpick/files/jww_out.h"

namespace cadpick {

void JwwData_Write(JwwOut& out, const JwwDataSet& data, int32_t version);
QByteArray JwwFile_Write(const JwwDocument& doc, int32_t version);
// The file written whole under a temporary name and renamed into place (an old file is kept
// when that fails), and the document's file name set to the path. Returns "" or the reason.
QString JwwFile_Write(const QString& path, JwwDocument& doc, int32_t version);
// Bytes into a file, whole or not at all: "" or the reason.
QString Jww_SaveBytes(const QString& path, const QByteArray& bytes);
// The word that stands for a count: the count below 65535, else 0xFFFF (a DWORD follows).
uint16_t JwwCount_Word(uint32_t count);
// The colour number 1 to 8 whose screen colour is nearest to that of colour n.
int16_t JwwColor_Nearest8(const JwwHeader& header, int16_t n);
JwwDocument JwwDoc_To351Colors(const JwwDocument& doc);

}  // namespace cadpick
