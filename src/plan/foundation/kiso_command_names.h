#pragma once
// The command names of the foundation window, shown in its command label and compared by its
// undo, help and menus.
#include <QString>

namespace plan {

inline const QString kCmdSakuzuKiso = QStringLiteral("作図基礎");
inline const QString kCmdKisoName = QStringLiteral("独立基礎名称");
inline const QString kCmdBeamCft = QStringLiteral("梁下布基礎");
inline const QString kCmdWallCft = QStringLiteral("壁下布基礎");
inline const QString kCmdRyoikiBeta = QStringLiteral("領域べた基礎");
inline const QString kCmdKyokaiBeta = QStringLiteral("境界線べた基礎");
inline const QString kCmdBetaName = QStringLiteral("べた基礎名称");
inline const QString kCmdCftEdge = QStringLiteral("布基礎端部処理");
inline const QString kCmdCftExtend = QStringLiteral("布基礎延長");
inline const QString kCmdKisoKaiten = QStringLiteral("基礎回転");
inline const QString kCmdHeikoCopy = QStringLiteral("平行コピー");
inline const QString kCmdTaisyoCopy = QStringLiteral("対称コピー");
inline const QString kCmdKobetuKill = QStringLiteral("個別削除");
inline const QString kCmdKuiKill = QStringLiteral("矩囲削除");
inline const QString kCmdAllKill = QStringLiteral("全削除");
inline const QString kCmdJwKiso = QStringLiteral("JW独基礎作図");

} // namespace plan
