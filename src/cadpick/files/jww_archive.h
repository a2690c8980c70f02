#pragma once
// The data part of Jw_cad's JWW archive (the entity list and the block definitions), as a file
// and the "Jw_win" clipboard block carry it, read from a bounded byte view. Readers return ""
// or a message; what was read before a fault stays in the document.
#include "cadpick/doc/jww_document.h"
#include "cadpick/doc/jww_lists.h"
#include "cadpick/files/jww_bytes.h"

namespace cadpick {

inline const QString kJwwBadClass = QStringLiteral("データ形式が不正です。");
inline const QString kJwwBadTag = QStringLiteral("データに不具合があります。");
inline const QString kJwwBadListClass = QStringLiteral("データ形式が不正です。（ブロック定義データ）");
inline const QString kJwwBadListTag = QStringLiteral("ブロック定義データに不具合があります。");
inline const QString kJwwCut = QStringLiteral("データが途中で切れています。");

// Block numbers above this are not indexed (their inserts find no definition).
inline constexpr int32_t kBlockNumberMax = 1 << 20;

// The archive's running numbers while one archive is read.
struct JwwArchiveState {
    JwwClassTag counter = JwwTag_Initial();
    JwwClassTable table = JwwClassTable_Init();
};

// Entity kind 1 to 7 of a read tag (with its big tag when the tag is 0x7FFF), or 0.
int JwwClass_Kind(const JwwClassTable& table, uint16_t tag, uint32_t bigTag);
QString JwwString_Read(JwwBytes& in);
QByteArray JwwClassName_Read(JwwBytes& in);

CDataSen JwwSen_Read(JwwBytes& in);
CDataEnko JwwEnko_Read(JwwBytes& in);
CDataTen JwwTen_Read(JwwBytes& in);
CDataMoji JwwMoji_Read(JwwBytes& in);
CDataSolid JwwSolid_Read(JwwBytes& in);
CDataSunpou JwwSunpou_Read(JwwBytes& in, int32_t version);
CDataBlock JwwBlock_Read(JwwBytes& in);

// One archived entity list into `lists` (emptied first).
QString JwwList_Read(JwwBytes& in, JwwArchiveState& state, int32_t version, JwwEntityLists& lists);
// The entity list and the block definitions into the document's data, read as the header's
// version.
QString JwwData_Read(JwwBytes& in, JwwDocument& doc);

}  // namespace cadpick
