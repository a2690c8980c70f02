/*
 * Turns an element kind into its file key, its display name or, with a floor index, its sheet file
 * name; a number out of range gives an empty string.
 */
#include "shared/model/sheets/sheet_kinds.h"

#include "shared/model/jobfiles/job_files.h"

namespace qrt95 {

QString BuiKind_Key(int kind)
{
    // Indexed by BuiKind, so the order must follow the enum: 6 is COLM here and 柱 in BuiKind_Name.
    static const char* const keys[kBuiKindCount] = {"KISO", "KBEM", "KSLB", "DOMA", "KWAL", "KCLM", "COLM",
                                                    "BEAM", "SLAB", "WALL", "STEP", "ZAT1", "ZAT2", "ZAT3"};
    if (kind < 0 || kind >= kBuiKindCount)
        return {};
    return QString::fromLatin1(keys[kind]);
}

QString BuiKind_Name(int kind)
{
    // SheetPage_Title compares these texts literally, so a respelled 梁 or ｽﾗﾌﾞ would no longer
    // match there.
    static const char16_t* const names[kBuiKindCount] = {u"基礎", u"地中梁", u"耐圧版", u"土間", u"地中壁",
                                                         u"基礎柱", u"柱",   u"梁",   u"ｽﾗﾌﾞ", u"壁",
                                                         u"階段", u"雑①", u"雑②", u"雑③"};
    if (kind < 0 || kind >= kBuiKindCount)
        return {};
    return QString::fromUtf16(names[kind]);
}

QString SheetFile_Name(int kind, int kaiNo, bool workingCopy)
{
    const QString key = BuiKind_Key(kind);
    if (key.isEmpty() || kaiNo < 0 || kaiNo >= kSheetFloors)
        return {};
    return FloorFileName(key + (workingCopy ? QStringLiteral("_CTG_LST") : QStringLiteral("_CT")), kaiNo);
}

} // namespace qrt95
