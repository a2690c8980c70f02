#include "shared/model/stairlist/kdn_record.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <array>

namespace qrt95 {

double KdnVal(const QString& text) { return qrt95::ListField_Number(text); }

bool KdnDia_Bar(const QString& text, bool pair)
{
    return !qrt95::BarDias_Read(text, pair ? qrt95::BarDiaField::Pair : qrt95::BarDiaField::One).none();
}

QString KdnNum(const QString& text, int width) { return vb::LTrim(vb::Str(qrt95::ListField_Number(text))).left(width); }

bool KdnIsGround(const KdnListRec& r) { return r.KdnName.startsWith(QStringLiteral("KD")); }

namespace {

const char* marker(KdnBasePart p)
{
    switch (p) {
    case KdnBasePart::Blinding: return "Sc";
    case KdnBasePart::Foam: return "f";
    case KdnBasePart::Sheet: return "p";
    case KdnBasePart::Sand: return "s";
    }
    return "Sc";
}

// Position (0-based) after the part's marker in the code.
qsizetype afterMarker(const QString& code, KdnBasePart p)
{
    if (p == KdnBasePart::Blinding)
        return 2;
    const qsizetype at = code.indexOf(QLatin1String(marker(p)));
    return at < 0 ? 0 : at + 1;
}

const std::array<KdnBasePart, 4> kParts{KdnBasePart::Blinding, KdnBasePart::Foam, KdnBasePart::Sheet,
                                        KdnBasePart::Sand};

// A part in a form no entry writes ("1e3", as the stair calculation reads the ten characters
// there) as it stands up to the next marker; "" for any other part.
QString damagedPart(const QString& code, KdnBasePart p)
{
    const qsizetype at = afterMarker(code, p);
    if (code.isEmpty() || !StoredNumber_Damaged(QStringView(code).mid(at, 10)))
        return {};
    qsizetype end = at;
    while (end < code.size() && code[end] != QLatin1Char('f') && code[end] != QLatin1Char('p') && code[end] != QLatin1Char('s'))
        ++end;
    return code.mid(at, end - at);
}

} // namespace

QString KdnBase_Head(const QString& code, KdnBasePart part) { return code.mid(afterMarker(code, part), 2); }

QString KdnBase_Text(const QString& code, KdnBasePart part)
{
    const QString head = KdnBase_Head(code, part);
    if (code.isEmpty() || head.isEmpty() || head == QLatin1String("nl"))
        return QStringLiteral("nl");
    return KdnNum(code.mid(afterMarker(code, part), 10), 10);
}

QString KdnBase_With(const QString& code, KdnBasePart part, const QString& text)
{
    QString out;
    // the other parts as they are shown, but one no entry writes as the file holds it
    for (KdnBasePart p : kParts) {
        const QString kept = p == part ? QString() : damagedPart(code, p);
        out += QLatin1String(marker(p)) + (p == part ? text : !kept.isEmpty() ? kept : KdnBase_Text(code, p));
    }
    return out;
}

QString KdnBaseCode_Upgrade(const QString& code)
{
    // an empty code is one not entered yet: it stays so, and its layers are asked for
    // so does one in a form no entry writes ("1e3"), kept as the file holds it and counted as no layer
    if (code.isEmpty() || code.contains(QStringLiteral("Sc")) || code.contains(QLatin1Char('f')) || StoredNumber_Damaged(code))
        return code;
    return QStringLiteral("Sc") + KdnNum(code, 10) + QStringLiteral("f0p0s0");
}

bool KdnBars_On(const QString& tekkinInpSw) { return KdnVal(tekkinInpSw) > 0; }

bool KdnMark_IsComplete(const KdnListRec& r, const QString& tekkinInpSw)
{
    if (tekkinInpSw == QLatin1String("0") && KdnVal(r.KdnSyaAT) == 0)
        return false;
    if (!KdnBars_On(tekkinInpSw))
        return true;
    for (const QString* v : {&r.KdnSyaAT, &r.KdnDanHon, &r.KdnDanKei, &r.KdnInaZumaKei, &r.KdnInaZumaKan,
                             &r.KdnDanDneKei, &r.KdnSyaTyoDnKei, &r.KdnSyaTyoDnKan})
        if (KdnVal(*v) == 0)
            return false;
    if (r.KdnSyaTyoUpKei.isEmpty() || r.KdnSyaTyoUpKan.isEmpty())
        return false;
    if (KdnIsGround(r) && (KdnVal(r.KdnGRisi) == 0 || r.KdnBaseCode.isEmpty()))
        return false;
    return !(KdnVal(r.KdnSyaTyoUpKei) > 0 && KdnVal(r.KdnSyaTyoUpKan) == 0);
}

void KdnMark_SheetSettle(KdnListRec& r)
{
    if (r.KdnSyaTyoUpKei == QLatin1String("0"))
        r.KdnSyaTyoUpKan = QStringLiteral("0");
}

void KdnMark_Copy(const KdnListRec& from, KdnListRec& to)
{
    const QString name = to.KdnName, base = to.KdnBaseCode, gravel = to.KdnGRisi;
    to = from;
    to.KdnName = name;
    if (!KdnIsGround(to)) {
        to.KdnBaseCode = base;
        to.KdnGRisi = gravel;
    }
}

} // namespace qrt95
