/*
 * Checks stair list entries one item at a time, writes accepted ones into the record and finds the
 * next item still to be asked for. KdnItem_Commit and KdnEntry_Next work together through the
 * record: a refused entry leaves or makes its field blank in most cases, and KdnEntry_Next then
 * returns that item again. The base parts of a ground stair share one code string, changed part by
 * part through KdnBase_With. The memo holds the last accepted text of each item, which an empty
 * entry falls back on.
 */
#include "shared/model/stairlist/kdn_entry.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/stairlist/kdn_record.h"

namespace qrt95 {

namespace {

using I = KdnItem;

// Two-digit bar diameters written without separators; the long list adds 38 and 41 to the short
// one.
const QString kShortDias = QStringLiteral("101316192225293235");
const QString kLongDias = QStringLiteral("1013161922252932353841");

bool isCode(const QString& list, const QString& code)
{
    if (code.size() != 2)
        return false;
    // Steps by two so that only whole codes match: "31" occurs across 13 and 16 but is not a
    // diameter.
    for (qsizetype i = 0; i + 1 < list.size(); i += 2)
        if (list.mid(i, 2) == code)
            return true;
    return false;
}

// Returns a reference into the record, so assigning to it changes the record. The base parts have
// no field of their own and fall to the shared KdnBaseCode.
QString& fieldOf(KdnListRec& r, I item)
{
    switch (item) {
    case I::SyaAT: return r.KdnSyaAT;
    case I::GRisi: return r.KdnGRisi;
    case I::DanHon: return r.KdnDanHon;
    case I::DanKei: return r.KdnDanKei;
    case I::InaZumaKei: return r.KdnInaZumaKei;
    case I::InaZumaKan: return r.KdnInaZumaKan;
    case I::DanDneKei: return r.KdnDanDneKei;
    case I::SyaTyoUpKei: return r.KdnSyaTyoUpKei;
    case I::SyaTyoUpKan: return r.KdnSyaTyoUpKan;
    case I::SyaTyoDnKei: return r.KdnSyaTyoDnKei;
    case I::SyaTyoDnKan: return r.KdnSyaTyoDnKan;
    default: return r.KdnBaseCode;
    }
}

// Meant for the items kept in the base code; any item not named here counts as blinding.
KdnBasePart partOf(I item)
{
    switch (item) {
    case I::Stylo: return KdnBasePart::Foam;
    case I::PolyFilm: return KdnBasePart::Sheet;
    case I::Suna: return KdnBasePart::Sand;
    default: return KdnBasePart::Blinding;
    }
}

// Both bounds are excluded, so whole numbers from 10 to 99 are tested with 9 and 100.
bool inRange(double v, double above, double below) { return v > above && v < below; }

} // namespace

// The order is part of the contract: KdnItem_Def takes the entry at the item's value less 1, so a
// new item must go in at the place its enum value gives. The last text of an entry states the
// range that KdnItem_Commit enforces and has to change with it. The sheet item has none because
// its entry is never refused.
const std::array<KdnItemDef, kKdnItems>& KdnItems_All()
{
    static const std::array<KdnItemDef, kKdnItems> items{{
        {I::SyaAT, "LblSyaAT", "斜版厚入力", "斜版厚さを入力", "斜版厚さは51以上です"},
        {I::STcon, "LblSTcon", "捨ｺﾝ厚さ入力", "捨ｺﾝ厚さを入力して下さい", "捨ｺﾝ厚さは0か10～99です"},
        {I::Stylo, "LBLStylo", "断熱ﾌｫｰﾑ厚さ入力", "断熱ﾌｫｰﾑ厚さを入力して下さい(無→０）", "断熱ﾌｫｰﾑ厚さは0か10～300です"},
        {I::PolyFilm, "LBLPolyFilm", "防湿ｼｰﾄ入力", "防湿ｼｰﾄの有無を入力して下さい(有→１無→０）", ""},
        {I::Suna, "LBLsuna", "砂敷き厚さ入力", "砂敷き厚さを入力して下さい(無→０）", "砂敷き厚さは0か10～199です"},
        {I::GRisi, "LblGRisi", "砂利厚さ入力", "砂利厚さを入力して下さい", "砂利厚さは21以上です"},
        {I::DanHon, "LblDanHon", "段筋本数入力", "段筋本数を入力", "段筋本数は1～3です"},
        {I::DanKei, "LblDanKei", "段筋径入力", "階段 段筋径を入力(例→10[Ret]  13[Ret] ", "段筋径は10,13,16,19,22,25,29,32,35です"},
        {I::InaZumaKei, "LblInaZumaKei", "稲妻筋径入力", "階段 稲妻筋径を入力(混合配筋の場合 例→10+13[Ret]",
         "稲妻筋径は10～41の径か 例→10+13 です"},
        {I::InaZumaKan, "LblInaZumaKan", "稲妻間隔入力", "階段 稲妻筋間隔を入力 ", "稲妻筋間隔は1～1000です"},
        {I::DanDneKei, "LblDanDneKei", "段下径入力", "階段 段下筋径を入力(例→10[Ret])", "段下筋径は10,13,16,19,22,25,29,32,35です"},
        {I::SyaTyoUpKei, "LblSyaTyoUpKei", "長上筋径入力", "階段 斜版長辺上筋径を入力(混合配筋の場合 例→10+13[Ret])",
         "斜長上筋径は0(上筋なし)か10～41の径か 例→10+13 です"},
        {I::SyaTyoUpKan, "LblSyaTyoUpKan", "長上筋間隔入力", "階段 長辺上筋間隔を入力 ", "斜長上筋間隔は1～1000です"},
        {I::SyaTyoDnKei, "LblSyaTyoDnKei", "長下筋径入力", "階段 斜版長辺下筋径を入力(混合配筋の場合 例→10+13[Ret])",
         "斜長下筋径は10～41の径か 例→10+13 です"},
        {I::SyaTyoDnKan, "LblSyaTyoDnKan", "長下筋間隔入力", "階段 長辺下筋間隔を入力 ", "斜長下筋間隔は1～1000です"},
    }};
    return items;
}

// The checked at() throws std::out_of_range for an item whose value has no place in the table.
const KdnItemDef& KdnItem_Def(KdnItem item) { return KdnItems_All().at(size_t(int(item) - 1)); }

bool KdnDia_IsShort(const QString& code) { return isCode(kShortDias, code); }
bool KdnDia_IsLong(const QString& code) { return isCode(kLongDias, code); }

// Takes one diameter or two joined by "+". "13" must be exactly two characters, while "10+13" is
// split at the plus and both halves must be in the long list.
bool KdnDiameter_Check(const QString& entry)
{
    // The search starts at the third character, since a plus before it leaves no room for a
    // two-digit diameter; "1+13" is therefore handled as a single diameter and fails on its
    // length.
    const qsizetype plus = entry.indexOf(QLatin1Char('+'), 2);
    if (plus < 0)
        return entry.size() == 2 && KdnDia_IsLong(KdnNum(entry, 2));
    const QString a = KdnNum(entry, 2);
    const QString b = KdnNum(entry.mid(entry.indexOf(QLatin1Char('+')) + 1), 2);
    return KdnDia_IsLong(a) && KdnDia_IsLong(b);
}

// Checks one entry and stores it when it is in range. The entry is changed in place: an empty one
// is filled from the memo, and some refusals blank it. On refusal accepted stays false and the
// memo keeps its earlier text, so that text can still be offered again.
KdnCommit KdnItem_Commit(KdnItem item, QString& entry, KdnListRec& r, KdnItemMemo& memo)
{
    KdnCommit c;
    if (item == I::None)
        return c;
    const QString& remembered = memo[item];
    const bool basePart = item == I::STcon || item == I::Stylo || item == I::Suna;
    // The sheet item is left out because it handles an empty entry in its own case. The filled-in
    // text still goes through the checks below.
    if (item != I::PolyFilm && entry.isEmpty() && !remembered.isEmpty())
        entry = basePart ? KdnNum(remembered, 10) : remembered;
    const double v = KdnVal(entry);
    QString& field = fieldOf(r, item);
    // Sets the result and the memo only; each case writes the record itself, after this call,
    // because many of them copy c.stored.
    auto store = [&](const QString& text) {
        c.accepted = true;
        c.stored = text;
        memo[item] = text;
    };
    switch (item) {
    case I::SyaAT:
        if (v > 50)
            store(entry), field = entry;
        else
            field.clear(), entry.clear();
        break;
    case I::STcon: {
        // Only a typed zero counts as no blinding; an empty entry goes on to the checks below.
        // Zero also sets the sand part to 0, so KdnEntry_Next need not ask for sand afterwards.
        if (!entry.isEmpty() && v == 0) {
            store(QStringLiteral("0"));
            field = KdnBase_With(KdnBase_With(field, KdnBasePart::Blinding, c.stored), KdnBasePart::Sand, c.stored);
        } else if (inRange(v, 9, 100)) {
            store(KdnNum(entry, 10));
            field = KdnBase_With(field, KdnBasePart::Blinding, c.stored);
        } else {
            field.clear(), entry.clear();
        }
        break;
    }
    case I::Stylo:
    case I::Suna: {
        // The upper bound is excluded, so foam is taken up to 300 and sand up to 199 in whole
        // numbers.
        const double top = item == I::Stylo ? 301 : 200;
        if ((!entry.isEmpty() && v == 0) || inRange(v, 9, top)) {
            store(KdnNum(entry, 10));
            field = KdnBase_With(field, partOf(item), c.stored);
        } else {
            // Unlike the other refusals, the base code is left alone here, so the parts already
            // entered survive.
            entry.clear();
        }
        break;
    }
    case I::PolyFilm: {
        QString t = entry;
        // An empty entry repeats the remembered choice, and with none remembered it becomes "0".
        if (t.isEmpty())
            t = KdnVal(remembered) > 0 ? QStringLiteral("1") : QStringLiteral("0");
        const double p = KdnVal(t);
        if (p > 0)
            t = QStringLiteral("1");
        else if (p == 0)
            t = QStringLiteral("0");
        store(t);
        field = KdnBase_With(field, KdnBasePart::Sheet, t);
        break;
    }
    case I::GRisi:
        if (v > 20)
            store(KdnNum(entry)), field = c.stored;
        else
            field.clear();
        break;
    case I::DanHon:
        if (inRange(v, 0, 4))
            store(KdnNum(entry)), field = c.stored;
        else
            field.clear();
        break;
    case I::DanKei:
    case I::DanDneKei:
        // These two items accept a single diameter of the short list, so neither 38 nor a pair
        // such as 10+13 passes.
        if (KdnDia_IsShort(KdnNum(entry)))
            store(KdnNum(entry)), field = c.stored;
        else
            field.clear();
        break;
    case I::InaZumaKei:
    case I::SyaTyoDnKei:
        if (KdnDiameter_Check(entry))
            store(entry), field = entry;
        else
            field.clear();
        break;
    case I::SyaTyoUpKei:
        // Only the upper bars may be "0", meaning that there are none; the lower and zigzag bars
        // need a diameter.
        if (entry == QLatin1String("0") || KdnDiameter_Check(entry))
            store(entry), field = entry;
        else
            field.clear();
        break;
    case I::InaZumaKan:
    case I::SyaTyoUpKan:
    case I::SyaTyoDnKan:
        // Spacings from 1 to 1000 pass in whole numbers, the bounds 0 and 1001 being excluded.
        if (inRange(v, 0, 1001))
            store(KdnNum(entry)), field = c.stored;
        else
            field.clear();
        break;
    case I::None: break;
    }
    return c;
}

// Returns the first item still missing, in the order of entry, or None when the record is
// complete. It is to be called again after each commit. The record is not const because an
// unusable step bar diameter is cleared on the way.
KdnItem KdnEntry_Next(KdnListRec& r, const QString& tekkinInpSw)
{
    if (r.KdnSyaAT.isEmpty())
        return I::SyaAT;
    if (KdnIsGround(r)) {
        // Base layers are asked for only when the stair stands on the ground.
        const QString& code = r.KdnBaseCode;
        const QString nl = QStringLiteral("nl");
        // Foam is tested for an empty head, whereas the other parts count as not entered when
        // their head reads "nl".
        if (KdnBase_Head(code, KdnBasePart::Foam).isEmpty())
            return I::Stylo;
        if (KdnBase_Head(code, KdnBasePart::Sheet) == nl)
            return I::PolyFilm;
        if (KdnBase_Head(code, KdnBasePart::Sand) == nl)
            return I::Suna;
        if (KdnBase_Head(code, KdnBasePart::Blinding) == nl)
            return I::STcon;
        if (r.KdnGRisi.isEmpty())
            return I::GRisi;
    }
    // The reinforcement items are asked for only when the switch is "1"; otherwise entry ends with
    // the thickness and base items.
    if (tekkinInpSw != QLatin1String("1"))
        return I::None;
    if (r.KdnDanHon.isEmpty())
        return I::DanHon;
    // Tests the code and not just emptiness, so a diameter outside the short list already in the
    // record is cleared and asked for again.
    if (!KdnDia_IsShort(r.KdnDanKei)) {
        r.KdnDanKei.clear();
        return I::DanKei;
    }
    if (!KdnDia_IsShort(r.KdnDanDneKei)) {
        r.KdnDanDneKei.clear();
        return I::DanDneKei;
    }
    // These items are tested for emptiness only, so a text already in the record is not checked
    // again. The array order is the order of asking, and it holds pointers to avoid copying the
    // strings.
    const std::pair<const QString*, I> rest[] = {
        {&r.KdnInaZumaKei, I::InaZumaKei},   {&r.KdnInaZumaKan, I::InaZumaKan},
        {&r.KdnSyaTyoUpKei, I::SyaTyoUpKei}, {&r.KdnSyaTyoUpKan, I::SyaTyoUpKan},
        {&r.KdnSyaTyoDnKei, I::SyaTyoDnKei}, {&r.KdnSyaTyoDnKan, I::SyaTyoDnKan},
    };
    for (const auto& [v, item] : rest)
        if (v->isEmpty())
            return item;
    return I::None;
}

} // namespace qrt95
