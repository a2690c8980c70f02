#pragma once
// The joined texts of the column list file: the main hoop diameter and spacing carry
// the values of the two joint zones ("13T10B10", "100T150普B150普"), and the diamond
// type may carry the two diamond counts ("2diaVH3"). Every reader of "CLMlist" splits
// them the same way after ClmList_Read.
#include <QString>

namespace qrt95 {

// main & "T" & head & "B" & foot.
QString ClmHoop_Join(const QString& main, const QString& head, const QString& foot);

struct ClmHoopValues {
    QString HPkei, HPkan;        // main hoop diameter and spacing
    QString TopHPkei, TopHPkan;  // head joint
    QString BotHPkei, BotHPkan;  // foot joint; a spacing may end in "普"
    bool operator==(const ClmHoopValues&) const = default;
};

// Splits items 13 and 14 of a mark line. With "T" in item 13 the parts are taken between
// the markers, so diameters of any length come back as written; a spacing part becomes
// the text of its leading number (with its "普"); an empty part stays empty. An older
// item 13 without "T" gives the joints the main diameter and, from the job's joint-hoop
// factor hoopRitu (empty counts as "1.5"), the main spacing or 1.5 times it; another factor
// leaves the joint spacings empty.
ClmHoopValues ClmHoop_Split(const QString& item13, const QString& item14, const QString& hoopRitu);

// The hoops as the calculations read them: split as ClmHoop_Split splits them, each diameter one
// whole diameter or none (BarDia_RowText). A part that gives no bar is cut from item 13, so a
// run names item 13 as the field counted as 0.
ClmHoopValues ClmHoop_Read(const QString& item13, const QString& item14, const QString& hoopRitu);
// The same of hoops already split from the stored text `item13` (a split kept for marks sharing it).
ClmHoopValues ClmHoop_Read(ClmHoopValues split, const QString& item13);

// Items 13 and 14 for the hoop values: the main hoop joined with the joint hoops. Values of
// an older file whose joined texts would not split back as they are (a spacing such as
// "1T5") keep the older form they were read from.
struct ClmHoopItems {
    QString dia, pitch;
};
ClmHoopItems ClmHoop_Items(const ClmHoopValues& v, const QString& hoopRitu);

// The diamond counts inside a diamond type "V diaVH H"; both empty for other types.
void ClmDiaCounts_Split(const QString& dhpTyp, QString& vdiaHon, QString& hdiaHon);

} // namespace qrt95
