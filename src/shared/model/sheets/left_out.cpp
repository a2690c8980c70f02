#include "shared/model/sheets/left_out.h"

#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_file.h"

#include <QStringList>

#include <algorithm>
#include <set>
#include <utility>

namespace qrt95 {

QString LeftOut_NoHeight() { return QStringLiteral("階高が梁せい以下"); }

QString LeftOut_NoWallHeight() { return QStringLiteral("壁の高さが0以下"); }

QString LeftOut_NoColumnHeight() { return QStringLiteral("柱の高さが0以下"); }

QString LeftOut_ColumnNoHigherThanBeam() { return QStringLiteral("柱の高さが梁せい以下"); }

QString LeftOut_NoArea() { return QStringLiteral("面積が0"); }

QString LeftOut_HaunchesOverSpan() { return QStringLiteral("ハンチ長さの計がスパンを超える"); }

QString LeftOut_HaunchNoShape() { return QStringLiteral("ハンチ端部の断面から形を決められない"); }

QString LeftOut_NoColumnBaseHeight() { return QStringLiteral("柱脚の高さが0未満"); }

QString LeftOut_FieldBelowZero(const QString& caption) { return caption + QStringLiteral("が0未満"); }

double LeftOut_AtLeastZero(double v, QVector<LeftOutPart>& out, const QString& element, const QString& caption)
{
    if (!(v < 0))
        return v;
    LeftOut_Add(out, {0, element, LeftOut_FieldBelowZero(caption)});
    return 0;
}

QString LeftOut_BelowZero() { return QStringLiteral("数量が0未満"); }

QString LeftOut_OverDeducted() { return QStringLiteral("差引が数量を超える"); }

void LeftOut_Add(QVector<LeftOutPart>& out, const LeftOutPart& part)
{
    if (!out.contains(part))
        out.append(part);
}

void LeftOut_Add(QVector<LeftOutPart>& out, const QVector<LeftOutPart>& parts)
{
    for (const LeftOutPart& p : parts)
        LeftOut_Add(out, p);
}

QString LeftOutPart_Text(const LeftOutPart& p)
{
    const QString floor = p.floor > 0 ? KaiName_At(p.floor) + QStringLiteral("階の") : QString();
    return floor + p.element + QLatin1Char(' ') + p.reason;
}

QString LeftOut_Message(const QVector<LeftOutPart>& parts)
{
    if (parts.isEmpty())
        return {};
    QStringList lines{QStringLiteral("次の部分は数量を計上しませんでした。")};
    for (const LeftOutPart& p : parts)
        lines << LeftOutPart_Text(p);
    return lines.join(QLatin1Char('\r'));
}

namespace {

bool deductionForm(QStringView formula)
{
    for (const QChar c : formula) {
        if (c == QLatin1Char(' ') || c == QChar(0x3000))
            continue;
        return c == QLatin1Char('-') || c == QChar(0xFF0D) || c == QChar(0x25B2);
    }
    return false;
}

// The figure's sign against its part's: a deduction is not above 0, anything else not below.
template <class T> bool unsound(T value, bool deduction)
{
    if (!(value > 0) && !(value < 0))
        return false;
    return deduction == (value > 0);
}

// The element a row belongs to: its type's name (the text after the type's label on its first
// row: "図NNN】", or the foundation sheets' "図№N]" and "[№N]"), else the row's own name.
QString elementOf(const SheetRow& r)
{
    const QString& name = r.StGr_MeiSyo.isEmpty() ? (r.C_MeiSyo.trimmed().isEmpty() ? r.T_MeiSyo : r.C_MeiSyo) : r.StGr_MeiSyo;
    qsizetype label = name.indexOf(QStringLiteral("】"));
    if (label < 0 && (name.startsWith(QStringLiteral("図№")) || name.startsWith(QStringLiteral("[№"))))
        label = name.indexOf(QLatin1Char(']'));
    return (label >= 0 ? name.mid(label + 1) : name).simplified();
}

// The part named at the sheet's place.
LeftOutPart partOf(const SheetPlace& place, const QString& element, const QString& reason)
{
    return {place.floor, place.before + element, reason};
}

} // namespace

bool Formula_IsDeduction(const QString& formula) { return deductionForm(formula); }

unsigned SheetRow_DeductedParts(const SheetRow& r)
{
    if (!r.readFromFile)
        return r.deducts;
    unsigned parts = 0;
    if (deductionForm(r.C_ConcSiki))
        parts |= kRowConcrete;
    if (deductionForm(r.C_KataSiki))
        parts |= kRowFormwork;
    // a bar row's length and count are one part: a deduction where either is written as one
    if (deductionForm(r.T_NagaSiki) || deductionForm(r.T_HonSiki))
        parts |= kRowBars;
    if (deductionForm(r.StGr_Siki))
        parts |= kRowSubBase;
    return parts;
}

unsigned SheetRow_UnsoundParts(const SheetRow& r)
{
    const unsigned deducted = SheetRow_DeductedParts(r);
    // a part the calculation did not mark a deduction whose formula is written as one: a stored
    // negative at the formula's start, unsound whatever its figure's sign (by another value below
    // 0 it gives a figure above 0), as a row read back from the file would take it
    const auto storedNegative = [&](unsigned part, const QString& formula, bool figure) {
        return !r.readFromFile && !(deducted & part) && figure && deductionForm(formula);
    };
    unsigned parts = 0;
    // (a currency's sign is its raw value's)
    if (unsound(r.C_ConcTi.raw(), deducted & kRowConcrete) || storedNegative(kRowConcrete, r.C_ConcSiki, r.C_ConcTi.raw() != 0))
        parts |= kRowConcrete;
    if (unsound(r.C_KataTi.raw(), deducted & kRowFormwork) || storedNegative(kRowFormwork, r.C_KataSiki, r.C_KataTi.raw() != 0))
        parts |= kRowFormwork;
    if (storedNegative(kRowBars, r.T_NagaSiki, r.T_TaniNaga.raw() != 0) || storedNegative(kRowBars, r.T_HonSiki, r.T_HonSu.raw() != 0))
        parts |= kRowBars;
    if (storedNegative(kRowSubBase, r.StGr_Siki, r.StGr_Menseki != 0))
        parts |= kRowSubBase;
    // bars: a row read from a file by each formula's form; a deducted row's total not above 0 (a
    // length below 0 by a count above 0, or the other way round); any other's length and count
    // not below 0
    if (r.readFromFile ? unsound(r.T_TaniNaga.raw(), deductionForm(r.T_NagaSiki)) ||
                             unsound(r.T_HonSu.raw(), deductionForm(r.T_HonSiki))
        : (deducted & kRowBars) ? (r.T_TaniNaga.raw() > 0 && r.T_HonSu.raw() > 0) ||
                                      (r.T_TaniNaga.raw() < 0 && r.T_HonSu.raw() < 0)
                                : unsound(r.T_TaniNaga.raw(), false) || unsound(r.T_HonSu.raw(), false))
        parts |= kRowBars;
    // the layers' areas and volumes are of the sub-base area: none without it
    bool layers = false;
    if (r.StGr_MensekiKei.raw() != 0 && !(deducted & kRowSubBase))
        for (const float v : r.subBaseValues())
            layers = layers || v < 0;
    if (layers || unsound(r.StGr_Menseki, deducted & kRowSubBase))
        parts |= kRowSubBase;
    return parts;
}

void SheetRow_EmptyParts(SheetRow& r, unsigned parts)
{
    if (parts & kRowConcrete) {
        r.C_ConcSiki.clear();
        r.C_ConcTi = {};
        r.C_ConcKasyo = 0;
        r.C_ConcVol = {};
    }
    if (parts & kRowFormwork) {
        // the formwork cell of a row without formwork, with the formula's mark where it had one
        r.C_KataSiki = r.C_KataSiki.endsWith(QStringLiteral("***")) ? QStringLiteral("***") : QString();
        r.C_KataTi = {};
        r.C_KataKasyo = 0;
        r.C_HeimenKata = r.C_KyokumenKata = r.C_DeckKata = {};
    }
    if (parts & kRowBars) {
        r.T_Kei = 0;
        r.T_NagaSiki.clear();
        r.T_TaniNaga = {};
        r.T_TugiteSu = 0;
        r.T_HonSiki.clear();
        r.T_HonSu = {};
        r.T_Kasyo = 0;
        r.T_ZenNaga = r.T_TugiteKasyo = {};
    }
    if (parts & kRowSubBase) {
        r.StGr_Siki.clear();
        r.StGr_Menseki = 0;
        r.StGr_Kasyo = 0;
        r.StGr_MensekiKei = {};
        r.clearSubBase();
    }
}

void SheetRows_LeaveOutUnsound(QVector<SheetRow>& rows, QVector<LeftOutPart>& out, const SheetPlace& place)
{
    qsizetype named = -1;   // the row of the type's name
    for (qsizetype k = 0; k < rows.size(); ++k) {
        if (!rows[k].StGr_MeiSyo.isEmpty())
            named = k;
        const unsigned parts = SheetRow_UnsoundParts(rows[k]);
        if (parts == 0)
            continue;
        const QString element = elementOf(rows[named >= 0 ? named : k]);
        SheetRow_EmptyParts(rows[k], parts);
        LeftOut_Add(out, partOf(place, element, LeftOut_BelowZero()));
    }
}

void SheetRows_DeductFromWhatIsHeld(QVector<SheetRow>& rows, qsizetype held, QVector<LeftOutPart>& out,
                                    const SheetPlace& place)
{
    held = std::clamp<qsizetype>(held, 0, rows.size());
    if (held == rows.size())
        return;
    const auto holds = [](const QString& formula) {
        QStringView f(formula);
        if (f.endsWith(u"***"))
            f.chop(3);
        f = f.trimmed();
        return !f.isEmpty() && !deductionForm(f);
    };
    bool concrete = false, formwork = false, subBase = false;
    std::set<int> bars;   // the diameters held
    for (qsizetype k = 0; k < held; ++k) {
        const SheetRow& r = rows[k];
        concrete = concrete || holds(r.C_ConcSiki);
        formwork = formwork || holds(r.C_KataSiki);
        subBase = subBase || holds(r.StGr_Siki);
        if (holds(r.T_NagaSiki))
            bars.insert(r.T_Kei);
    }
    for (qsizetype k = held; k < rows.size(); ++k) {
        SheetRow& r = rows[k];
        unsigned parts = 0;
        if (!concrete && r.C_ConcVol.raw() < 0)
            parts |= kRowConcrete;
        if (!formwork && r.C_HeimenKata.raw() + r.C_KyokumenKata.raw() + r.C_DeckKata.raw() < 0)
            parts |= kRowFormwork;
        if (!subBase && r.StGr_MensekiKei.raw() < 0)
            parts |= kRowSubBase;
        if (!bars.count(r.T_Kei) && r.T_ZenNaga.raw() < 0)
            parts |= kRowBars;
        if (parts == 0)
            continue;
        SheetRow_EmptyParts(r, parts);
        LeftOut_Add(out, partOf(place, elementOf(r), LeftOut_OverDeducted()));
    }
}

std::vector<bool> Deductions_LeftOut(const std::vector<int64_t>& values)
{
    std::vector<bool> out(values.size(), false);
    int64_t total = 0;
    for (const int64_t v : values)
        total += v;
    if (total >= 0)
        return out;
    for (size_t k = values.size(); k-- > 0 && total < 0;)
        if (values[k] < 0) {
            out[k] = true;
            total -= values[k];
        }
    // a deduction left out that the total holds after all (one before it took more) stays
    for (size_t k = 0; k < values.size(); ++k)
        if (out[k] && total + values[k] >= 0) {
            out[k] = false;
            total += values[k];
        }
    return out;
}

void SheetRows_KeepTotalsSound(QVector<SheetRow>& rows, QVector<LeftOutPart>& out, const SheetPlace& place)
{
    // each of the sheet's totals (in the figures' ten-thousandths): concrete, the three formwork
    // areas, the sub-base area, and the bar length of each diameter; the parts each row loses
    std::vector<unsigned> parts;
    const auto keep = [&](unsigned part, const auto& value) {
        parts.resize(size_t(rows.size()), 0);
        std::vector<int64_t> values;
        values.reserve(size_t(rows.size()));
        for (const SheetRow& r : rows)
            values.push_back(value(r));
        const std::vector<bool> leftOut = Deductions_LeftOut(values);
        for (size_t k = 0; k < leftOut.size(); ++k)
            if (leftOut[k])
                parts[k] |= part;
    };
    // A quantity whose total is not below 0 loses nothing (Deductions_LeftOut), and nearly every
    // sheet has no deduction at all: the totals first, in one pass, and only those below 0 gone
    // through row by row.
    int64_t concrete = 0, heimen = 0, kyokumen = 0, deck = 0, subBase = 0;
    bool barDeduction = false;
    for (const SheetRow& r : std::as_const(rows)) {
        concrete += r.C_ConcVol.raw();
        heimen += r.C_HeimenKata.raw();
        kyokumen += r.C_KyokumenKata.raw();
        deck += r.C_DeckKata.raw();
        subBase += r.StGr_MensekiKei.raw();
        barDeduction = barDeduction || r.T_ZenNaga.raw() < 0;
    }
    if (concrete < 0)
        keep(kRowConcrete, [](const SheetRow& r) { return r.C_ConcVol.raw(); });
    if (heimen < 0)
        keep(kRowFormwork, [](const SheetRow& r) { return r.C_HeimenKata.raw(); });
    if (kyokumen < 0)
        keep(kRowFormwork, [](const SheetRow& r) { return r.C_KyokumenKata.raw(); });
    if (deck < 0)
        keep(kRowFormwork, [](const SheetRow& r) { return r.C_DeckKata.raw(); });
    if (subBase < 0)
        keep(kRowSubBase, [](const SheetRow& r) { return r.StGr_MensekiKei.raw(); });
    if (barDeduction) {
        std::set<int> diameters;
        for (const SheetRow& r : rows)
            if (r.T_ZenNaga.raw() != 0)
                diameters.insert(r.T_Kei);
        for (const int d : diameters)
            keep(kRowBars, [d](const SheetRow& r) { return r.T_Kei == d ? r.T_ZenNaga.raw() : int64_t(0); });
    }
    for (size_t k = 0; k < parts.size(); ++k) {
        if (parts[k] == 0)
            continue;
        SheetRow_EmptyParts(rows[qsizetype(k)], parts[k]);
        LeftOut_Add(out, partOf(place, elementOf(rows[qsizetype(k)]), LeftOut_OverDeducted()));
    }
}

} // namespace qrt95
