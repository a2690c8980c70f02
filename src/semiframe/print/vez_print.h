#pragma once
// What the semi-frame prints compute apart from the printer: titles, sizes and page counts.
#include <QString>

namespace semiframe {

// The plan print's title block: "<" & the floor name & "階>準躯体壁伏図".
QString VezPlan_PrintTitle(const QString& kaiName);
// The printed size of the wall numbers in points: (11 − ZuScale / 100) × 0.5.
float VezPlan_NumberSize(float zuScale);

} // namespace semiframe
