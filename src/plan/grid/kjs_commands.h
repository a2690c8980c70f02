#pragma once
// The grid-line window's command names, as its menus start them and the command label shows them.
#include <QString>

namespace plan {

inline const QString kCmdScaleSetting = QStringLiteral("縮尺設定");
inline const QString kCmdFutuuHeiko = QStringLiteral("普通平行線");     // parallel lines
inline const QString kCmdRyotanHeiko = QStringLiteral("両端平行線");    // parallel lines between two ends
inline const QString kCmdKakudoSen = QStringLiteral("角度線");          // angle line
inline const QString kCmdNitenEnko = QStringLiteral("２点円弧");        // arc through two points
inline const QString kCmdTandokuTen = QStringLiteral("単独点");         // single point
inline const QString kCmdSoutaiTen = QStringLiteral("相対点");          // point at offsets from a base
inline const QString kCmdDivideTen = QStringLiteral("分割点");          // division points
inline const QString kCmdSenjyoTen = QStringLiteral("線上点");          // points at an interval on a line
inline const QString kCmdHankeiEn = QStringLiteral("半径円");           // circle of a radius
inline const QString kCmdEnko3Ten = QStringLiteral("３点円弧");         // arc through three points
inline const QString kCmdEnko2Sen = QStringLiteral("２直円弧");         // fillet of two lines

} // namespace plan
