#pragma once
// The names of the semi-frame wall window's commands: each menu starts its command under one of
// these, each command registers under it, and the end buttons carry their captions from here.
#include <QString>

namespace semiframe {

inline const QString kCmdClmKanWall = QStringLiteral("柱間壁");
inline const QString kCmdSakuzuWall = QStringLiteral("作図壁");
inline const QString kCmdJituLine = QStringLiteral("壁実線作図");
inline const QString kCmdVezKaiko = QStringLiteral("準躯体開口");
inline const QString kCmdVezWallDelete = QStringLiteral("準躯壁要素削除");
inline const QString kCmdVezDoorDelete = QStringLiteral("建具要素削除");
inline const QString kCmdKuiDelete = QStringLiteral("矩囲削除");
inline const QString kCmdHeikoCopy = QStringLiteral("平行コピー");
inline const QString kCmdTaisyoCopy = QStringLiteral("対称コピー");
inline const QString kCmdWallSunpo = QStringLiteral("壁厚表示");
inline const QString kCmdWallHeight = QStringLiteral("壁高さ入力");
inline const QString kCmdVezPrint = QStringLiteral("準躯体画面印刷");
inline const QString kCmdVezTally = QStringLiteral("準躯体壁集計表");
// The steps of an opening being named and shaped on the keyboard panel.
inline const QString kCmdDoorNumber = QStringLiteral("建具番号");
inline const QString kCmdDoorType = QStringLiteral("建具タイプ");

// The captions of KariEndCom while provisional lines, then solid lines are drawn.
inline const QString kKariLinesEnd = QStringLiteral("壁仮線終了");
inline const QString kJituLinesEnd = QStringLiteral("壁実線終了");

} // namespace semiframe
