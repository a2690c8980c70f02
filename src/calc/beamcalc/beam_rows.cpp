/*
 * Makes the texts of the beam calculation's rows and gathers the rows themselves. Concrete rows
 * are added one by one, while kept bar rows are only pointed to by pend and copied into `bars` by
 * settle. The filled buffer is then laid out as CalcRows for grouping, either copied or with its
 * texts moved out. Pending rows must be settled before `bars` is read, and the order of the pend
 * calls is the order of the rows.
 */
#include "calc/beamcalc/beam_floor.h"

#include "calc/beamcalc/beam_work.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/beamlist/bem_entry.h"
#include "shared/model/beamlist/bem_sections.h"
#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/rebar/beam_supports.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/formula/number_reading.h"

#include <QHash>
#include <QStringBuilder>
#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

using namespace qrt95;

namespace calc {

QString BeamCalc_Title() { return QStringLiteral("梁計算"); }
QString BeamNameError_Title() { return QStringLiteral("梁名称エラー"); }
QString BeamNameError_Text(const QString& beamName)
{
    return QStringLiteral("処理できない梁<") + beamName + QStringLiteral(">があります。");
}

BeamAnchorLengths BeamAnchor_Lengths(const JobSettings& s, int16_t floor)
{
    // An index outside the array gives an empty text instead of a subscript error, and so leads to
    // the fallback below.
    const auto perFloor = [&](const vb::Array1<QString>& a, int i) {
        return i >= a.LBound() && i <= a.UBound() ? a(i) : QString();
    };
    QString L1, L2;
    // Floor index 1 takes the Syoki lengths, a higher one the entry one below its index: floor 3
    // reads KaiL1(2). L1 and L2 each fall back to entry 1 when they read as 0; L3 is the same for
    // every floor and has no fallback.
    if (floor <= 1) {
        L1 = s.Syoki_L1;
        L2 = s.Syoki_L2;
    } else {
        L1 = perFloor(s.KaiL1, floor - 1);
        L2 = perFloor(s.KaiL2, floor - 1);
    }
    // a length in a form no entry writes counts as 0, so falls back as an empty one does, and is
    // written into the formulas as that 0
    if (!(qrt95::CalcField_Entered(L1).orZero() != 0))
        L1 = perFloor(s.KaiL1, 1);
    if (!(qrt95::CalcField_Entered(L2).orZero() != 0))
        L2 = perFloor(s.KaiL2, 1);
    return {qrt95::CalcField_AsEntered(L1), qrt95::CalcField_AsEntered(L2), qrt95::CalcField_AsEntered(s.Syoki_L3)};
}

QString BeamJoint_Text(const QString& joints)
{
    // a floor's rows hold few distinct counts; a blank one is never kept
    static QHash<QString, QString> known;
    if (const auto it = known.constFind(joints); it != known.cend())
        return *it;
    if (joints.trimmed().isEmpty())
        return {};
    const QString text = vb::Str(qrt95::CalcField_Entered(joints).orOverflow());
    // Bounds the table. Emptying it loses nothing, as a text that is asked for again is worked out
    // again.
    if (known.size() > 1024)
        known.clear();
    known.insert(joints, text);
    return text;
}

QString BeamJoints_BySpan(float span, const QString& dia, const QString& formula)
{
    // The limits differ in kind: 5 belongs to the band above it, 10 and 15 to the band below. So
    // 4.9 gives 0.5, 5 and 10 give 1, 10.5 and 15 give 2, and only a longer span is counted from
    // its diameter and formula.
    if (span < 5)
        return vb::Str(0.5);
    if (span <= 10)
        return vb::Str(1.0);
    if (span <= 15)
        return vb::Str(2.0);
    QString j;
    Joint_Count_Text(dia, formula, j);
    return j;
}

// The name, concrete and formwork lists grow together, so one index means the same row in all
// three. The returned reference holds only until the next row is added, since the list may then
// move.
SheetFormula& BeamRowBuffer::addConcrete(const QString& rowName)
{
    name.append(rowName);
    concrete.append(SheetFormula());
    formwork.append(SheetFormula());
    return concrete.last();
}

// Keeps a pointer and no copy, so `kept` must stay alive and in place until settle or clear. A
// full list is settled first, which keeps the rows in order.
void BeamRowBuffer::pend(const KeptBarRows& kept)
{
    if (pendingCount_ == int(pending_.size()))
        settle();
    pending_[size_t(pendingCount_++)] = &kept;
    pendingRows_ += kept.size();
}

void BeamRowBuffer::settle()
{
    for (int i = 0; i < pendingCount_; ++i)
        if (!pending_[size_t(i)]->appendTo(bars))
            throw vb::Error(vb::ErrSubscript);   // each was taken where it fits
    pendingCount_ = pendingRows_ = 0;
}

// Pending rows are dropped here without being appended.
void BeamRowBuffer::clear()
{
    pendingCount_ = pendingRows_ = 0;
    name.clear();
    concrete.clear();
    formwork.clear();
    // rows are written at the counter only: those beyond the next are empty already
    const int used = std::min(bars.capacity(), bars.Rows + 1);
    for (auto* c : {&bars.Name, &bars.Dia, &bars.Joint})
        std::for_each(c->begin(), c->begin() + std::max(used, 0), [](QString& t) { t.clear(); });
    std::fill(bars.Count.begin(), bars.Count.begin() + std::max(used, 0), qrt95::SheetCount());
    std::fill(bars.Formula.begin(), bars.Formula.begin() + std::max(used, 0), qrt95::SheetFormula());
    bars.Rows = 0;
}

// Concrete and bar rows stand side by side on the same sheet rows, so the longer list decides: 3
// concrete and 7 bar rows need 7.
int BeamRowBuffer::rowCount() const { return std::max<int>(int(name.size()), barRows()); }

namespace {

// Writes the buffer's rows over `out`: of a const buffer copies of its texts, else the texts
// themselves, leaving the buffer's to be cleared.
template <class Buffer>
void rowsForGrouping(Buffer& b, QVector<CalcRow>& out)
{
    // Chosen by type when compiled: a count gives its text, any other value is copied from a const
    // buffer and moved from one that may be emptied.
    const auto put = [](QString& to, auto& from) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(from)>, qrt95::SheetCount>) {
            if constexpr (std::is_const_v<Buffer>)
                to = from.text();
            else
                to = std::move(from).takeText();
        } else if constexpr (std::is_const_v<Buffer>) {
            to = from;
        } else {
            to = std::move(from);
        }
    };
    // room made once, for this many rows, without moving the rows about to be written over
    const int rows = b.rowCount();
    if (out.capacity() < rows) {
        out = {};
        out.reserve(rows);
    }
    out.resize(rows);
    // a bar column from its row 1 on, after a range test of its first and last rows read
    const auto barColumn = [&b](auto& column) -> decltype(&column(1)) {
        // With no bar rows the pointer is null; the loop reads it only where i < bars.Rows.
        // Otherwise it points at row 1, so names[0] is row 1 of the bars.
        if (b.bars.Rows <= 0)
            return nullptr;
        (void)column(b.bars.Rows);
        return &column(1);
    };
    const auto names = barColumn(b.bars.Name), dias = barColumn(b.bars.Dia), joints = barColumn(b.bars.Joint);
    const auto counts = barColumn(b.bars.Count);
    const auto formulas = barColumn(b.bars.Formula);
    for (int i = 0; i < out.size(); ++i) {
        CalcRow& r = out[i];
        if (i < b.name.size()) {
            put(r.col(1), b.name[i]);
            if constexpr (std::is_const_v<Buffer>) {
                r.setConcrete(b.concrete[i]);
                r.setFormwork(b.formwork[i]);
            } else {
                r.setConcrete(std::move(b.concrete[i]));
                r.setFormwork(std::move(b.formwork[i]));
            }
        } else {
            // `out` may still hold the texts of an earlier use, so cells without a row in the
            // buffer are blanked one by one, here and for the bar columns below.
            r.col(1) = QString();
            r.setConcrete(SheetFormula());
            r.setFormwork(SheetFormula());
        }
        if (i < b.bars.Rows) {
            put(r.col(4), names[i]);
            put(r.col(5), dias[i]);
            put(r.col(7), joints[i]);
            if constexpr (std::is_const_v<Buffer>)
                r.setLength(formulas[i]);
            else
                r.setLength(std::move(formulas[i]));
            if constexpr (std::is_const_v<Buffer>)
                r.setCount(counts[i]);
            else
                r.setCount(std::move(counts[i]));
        } else {
            for (int c : {4, 5, 6, 7, 8})
                r.col(c) = QString();
        }
    }
}

} // namespace

QVector<CalcRow> BeamRowBuffer::forGrouping() const
{
    // A const buffer cannot settle itself, so the caller has to do it first; pending rows would be
    // missing from the result.
    Q_ASSERT(pendingCount_ == 0);
    QVector<CalcRow> out;
    rowsForGrouping(*this, out);
    return out;
}

void BeamRowBuffer::takeForGrouping(QVector<CalcRow>& out)
{
    settle();
    rowsForGrouping(*this, out);
}

// The drop in metres that a beam's name gives: up to 10 characters after the first H are read as a
// number in mm, and only a negative one counts. A name ending in H-250 gives 0.25; H300 or a name
// without an H gives 0.
float Beam_Downturn(const QString& name)
{
    const int h = name.indexOf(QLatin1Char('H'));
    if (h < 0)
        return 0;
    const double v = qrt95::CalcField_Read(name.mid(h + 1, 10)).orOverflow(QStringLiteral("名前の高さ"), name.mid(h + 1, 10));
    return v < 0 ? float(std::abs(v) / 1000) : 0.0f;
}

QString Beam_WidthText(float metres)
{
    const QString plain = PlainText(metres);
    const int dot = plain.indexOf(QLatin1Char('.'));
    // Counts the digits after the point: 0.125 has three and keeps them, while 0.25 or a whole
    // number is written by Fmt2dec.
    if (dot >= 0 && plain.size() - dot - 1 >= 3)
        return Fmt3dec(metres);
    return Fmt2dec(metres);
}

QString BeamBar_RowName(BeamWork& w, const QString& barName)
{
    // Only the first bar row carries the beam's name and length. The span is stored in
    // firstSpanText only while that reads as 0, so a length already set there is the one written.
    if (w.rows.bars.Rows == 0) {
        if (LeadDecimal(w.firstSpanText) == 0)
            w.firstSpanText = Fmt2dec(w.span);
        return QStringLiteral("梁・(") + w.b.BmName + QStringLiteral(")L=") + w.firstSpanText + barName;
    }
    return barName;
}

void BeamRows_NormaliseJoints(BarRows& bars)
{
    BeamJointForms forms;
    BeamRows_NormaliseJoints(bars, forms);
}

// `forms` carries the texts already looked up from one call to the next. A blank count that is not
// null becomes a null text, as BeamJoint_Text gives for it.
void BeamRows_NormaliseJoints(BarRows& bars, BeamJointForms& forms)
{
    // a floor's rows hold few counts: the first few are each looked up once
    using Seen = BeamJointForms::Seen;
    QVarLengthArray<Seen, 8>& seen = forms.seen;
    for (int r = 1; r <= bars.Rows; ++r) {
        QString& j = bars.Joint(r);
        if (j.isNull())   // no count: it stays so
            continue;
        // Texts that share their data are equal without a comparison of characters.
        const Seen* s = std::find_if(seen.cbegin(), seen.cend(),
                                     [&j](const Seen& k) { return k.from.size() == j.size() && (k.from.isSharedWith(j) || k.from == j); });
        if (s == seen.cend()) {
            const Seen made{j, BeamJoint_Text(j)};
            // A full list is not extended, so it stays in its inline room; a further distinct
            // count goes through BeamJoint_Text on each row that has it.
            if (seen.size() == seen.capacity()) {
                j = made.to;
                continue;
            }
            seen.append(made);
            s = &seen.back();
        }
        // Rows of equal counts come to share one text, and a row that has it already is left
        // untouched.
        if (!j.isSharedWith(s->to))
            j = s->to;
    }
}

} // namespace calc
