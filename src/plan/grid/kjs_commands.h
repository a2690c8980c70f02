#pragma once
// The grid-line window's command names, as its menus start them and the command label shows them.
#include <QString>

namespace plan {

inline const QString kCmdScaleSetting = QStringLiteral("縮尺設定");
inline const QString kCmdFutuuHeiko = QStringLiteral("普通平行線");     // parallel lines
inline const QString kCmdRyotanHeiko = QStringLiteral("両端平行線");    // parallel lines between two ends
inline const QString kCmdKakudoSen = QStringLiteral("角度線");          // angle line
inline const QString kCmdNitenEnko = QStringLiteral("２点円弧");        // arc through two points
inline const QString kCmdSetudan = QStringLiteral("切断");              // cut
inline const QString kCmdSinsyuku = QStringLiteral("伸縮");             // stretch
inline const QString kCmdKotenSakujyo = QStringLiteral("交点削除");     // intersection delete
inline const QString kCmdYosoSnpo = QStringLiteral("要素寸法");         // element dimension
inline const QString kCmdTenkanSnpo = QStringLiteral("点間寸法");       // dimension between points
inline const QString kCmdSenkanSnpo = QStringLiteral("線間寸法");       // dimension across lines
inline const QString kCmdKakudoSnpo = QStringLiteral("角度寸法");       // angle dimension
inline const QString kCmdTorisin = QStringLiteral("通り芯");            // grid names

} // namespace plan
