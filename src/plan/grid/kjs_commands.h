#pragma once
// The grid-line window's command names, as its menus start them and the command label shows them.
#include <QString>

namespace plan {

inline const QString kCmdScaleSetting = QStringLiteral("縮尺設定");
inline const QString kCmdFutuuHeiko = QStringLiteral("普通平行線");     // parallel lines
inline const QString kCmdRyotanHeiko = QStringLiteral("両端平行線");    // parallel lines between two ends
inline const QString kCmdKakudoSen = QStringLiteral("角度線");          // angle line
inline const QString kCmdNitenEnko = QStringLiteral("２点円弧");        // arc through two points

} // namespace plan
