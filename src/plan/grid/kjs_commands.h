#pragma once
// The grid-line window's command names, as its menus start them and the command label shows them.
#include <QString>

namespace plan {

inline const QString kCmdScaleSetting = QStringLiteral("縮尺設定");
inline const QString kCmdFutuuHeiko = QStringLiteral("普通平行線");     // parallel lines
inline const QString kCmdRyotanHeiko = QStringLiteral("両端平行線");    // parallel lines between two ends
inline const QString kCmdKakudoSen = QStringLiteral("角度線");          // angle line
inline const QString kCmdNitenSen = QStringLiteral("２点線");           // line between two defined points
inline const QString kCmdSuiheiSen = QStringLiteral("水平線");          // horizontal line
inline const QString kCmdEntyokuSen = QStringLiteral("鉛直線");         // vertical line
inline const QString kCmdKjsYosoSakujyo = QStringLiteral("要素削除");      // delete of picked elements
inline const QString kCmdKjsWakuSakujyo = QStringLiteral("矩囲削除");      // delete of a box's elements
inline const QString kCmdHeikoIdoYoso = QStringLiteral("平行移動・要素");   // move, copy, rotation, mirror
inline const QString kCmdHeikoIdoWaku = QStringLiteral("平行移動・矩囲");   // of picked elements (・要素)
inline const QString kCmdKaitenIdoYoso = QStringLiteral("回転移動・要素");  // or of a box's (・矩囲)
inline const QString kCmdKaitenIdoWaku = QStringLiteral("回転移動・矩囲");
inline const QString kCmdHeikoCopyYoso = QStringLiteral("平行ｺﾋﾟｰ・要素");
inline const QString kCmdHeikoCopyWaku = QStringLiteral("平行ｺﾋﾟｰ・矩囲");
inline const QString kCmdKaitenCopyYoso = QStringLiteral("回転ｺﾋﾟｰ・要素");
inline const QString kCmdKaitenCopyWaku = QStringLiteral("回転ｺﾋﾟｰ・矩囲");
inline const QString kCmdTaisyoCopyYoso = QStringLiteral("対称ｺﾋﾟｰ・要素");
inline const QString kCmdTaisyoCopyWaku = QStringLiteral("対称ｺﾋﾟｰ・矩囲");
inline const QString kCmdNitenEnko = QStringLiteral("２点円弧");        // arc through two points
inline const QString kCmdTandokuTen = QStringLiteral("単独点");         // single point
inline const QString kCmdSoutaiTen = QStringLiteral("相対点");          // point at offsets from a base
inline const QString kCmdDivideTen = QStringLiteral("分割点");          // division points
inline const QString kCmdSenjyoTen = QStringLiteral("線上点");          // points at an interval on a line
inline const QString kCmdHankeiEn = QStringLiteral("半径円");           // circle of a radius
inline const QString kCmdEnko3Ten = QStringLiteral("３点円弧");         // arc through three points
inline const QString kCmdEnko2Sen = QStringLiteral("２直円弧");         // fillet of two lines
inline const QString kCmdSetudan = QStringLiteral("切断");              // cut
inline const QString kCmdSinsyuku = QStringLiteral("伸縮");             // stretch
inline const QString kCmdKotenSakujyo = QStringLiteral("交点削除");     // intersection delete
inline const QString kCmdYosoSnpo = QStringLiteral("要素寸法");         // element dimension
inline const QString kCmdTenkanSnpo = QStringLiteral("点間寸法");       // dimension between points
inline const QString kCmdSenkanSnpo = QStringLiteral("線間寸法");       // dimension across lines
inline const QString kCmdKakudoSnpo = QStringLiteral("角度寸法");       // angle dimension
inline const QString kCmdTorisin = QStringLiteral("通り芯");            // grid names

} // namespace plan
