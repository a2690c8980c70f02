/*
 * Turns the text typed for one item of a footing mark into a stored value, or clears the item when
 * the text breaks that item's rule. DksCell_Commit picks the rule by the cell's field and runs it
 * on a Commit, which refers to the caller's entry text, mark and last values, so the rule changes
 * them in place. An empty entry can take over the last value, which the marks share and which then
 * passes the same checks as typed text. DksEntry_NextCell looks at the mark alone to find the cell
 * to open, so it has to run after the commit.
 */
#include "lists/footing/dks_list_entry.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/rebar/bar_specs.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/list_damaged_values.h"

#include <cmath>

namespace lists {

namespace {


// Two-digit sizes run together without separators, so a match counts only when it starts at an odd
// 1-based place: "13" is found at 3, while "01" is found at 2, across two sizes.
const QString kDiaTable = QStringLiteral("1013161922252932353841");

// 1-based position of the first c, 0 none.
int pos(const QString& s, QChar c)
{
    return int(s.indexOf(c)) + 1;
}

// 1-based substring; without a length it takes the rest. A start just past the end gives an empty
// text, so a "+" as the last character leaves an empty second part.
QString mid(const QString& s, int start, int length = -1)
{
    if (start < 1 || start > s.size())
        return {};
    return s.mid(start - 1, length);
}

bool atOddPlace(const QString& s)
{
    const int p = int(kDiaTable.indexOf(s)) + 1;
    return p > 0 && p % 2 == 1;
}

bool rebarDia(const QString& s)
{
    return qrt95::IsRebarDia(s) == 1;
}

// Even when taken to the nearest integer, halves to the even neighbour.
bool evenCount(double v)
{
    // The negated comparison turns NaN away as well. From 32767.5 on, rounding would give 32768,
    // which no longer fits VB's 16-bit Integer.
    if (!(v > 0) || v >= 32767.5)
        return false;
    // 2.5 goes to 2 and passes, 2.6 goes to 3 and does not.
    return vb::CInt(v) % 2 == 0;
}

} // namespace

QString Dks_PlainNumber(double v)
{
    // Fifteen significant digits hide the binary tail of a decimal. The sign is dropped, so -5
    // gives "5".
    QString t = QString::number(std::fabs(v), 'g', 15);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    return t;
}

// The table is built on the first call and lives as long as the program, so pointers to its rows,
// as DksEntry_NextCell returns them, stay valid. The rows of the horizontal bars name their
// vertical counterpart after the prompt; the others have 0 there.
const ListCellTable& DksCells_All()
{
    static const ListCellTable cells{
        {"LblDKSkb", "柱脚長", DKSkb, DksLevelGroup, " 柱脚長を入力して下さい ", 0, 0, DKSkb},
        {"LblDKSnr", "法面高", DKSnr, DksLevelGroup, " 法面高さを入力して下さい（無い場合は０[Ret]） ", 0, 0, DKSnr},
        {"LblDKSbs", "ベース高", DKSbs, DksLevelGroup, " ベース高さ入力して下さい（１５０以上） ", 0, 0, DKSbs},
        {"LblDKSsc", "捨ｺﾝ高", DKSsc, DksLevelGroup, " 捨コン厚さを入力して下さい（５０以上） ", 0, 0, DKSsc},
        {"LblDKSgr", "砂利高", DKSgr, DksLevelGroup, " 砂利高さを入力して下さい（５０以上） ", 0, 0, DKSgr},
        {"LblDKSVhon", "縦筋本数", DKSVhon, DksBaseBarGroup, " ﾍﾞｰｽ縦筋本数を入力(混合配筋 例→10＋8[Ret])", 0, 0, DKSVhon},
        {"LblDKSVkei", "縦筋径", DKSVkei, DksBaseBarGroup,
         " ベース縦筋径を入力して下さい(混合配筋の場合 例→13+19[Ret]", 0, 0, DKSVkei},
        {"LblDKSHhon", "横筋本数", DKSHhon, DksBaseBarGroup, " ﾍﾞｰｽ横筋本数を入力(混合配筋 例→10＋8[Ret]) ", DKSVhon, 0, DKSHhon},
        {"LblDKSHkei", "横筋径", DKSHkei, DksBaseBarGroup, " ベース横筋径を入力(混合配筋の場合 例→13+19[Ret] ",
         DKSVkei, 0, DKSHkei},
        {"LblDKSBhon", "斜筋本数", DKSBhon, DksBaseBarGroup, " ベース斜筋の本数を入力(2[Ret] 4[Ret] 6[Ret] →(偶数)) ",
         0, 0, DKSBhon},
        {"LblDKSBkei", "斜筋径", DKSBkei, DksBaseBarGroup, " ベース斜筋の径を入力して下さい（10,13,16,19など）", 0, 0, DKSBkei},
        {"LblDKSHakKei", "ﾊｶﾏ筋縦", DKSHakKei, DksSkirtGroup, " ﾊｶﾏ筋 縦方向の本数・径を入力(9-10 または 9-10+9-13)",
         0, 0, DKSHakKei},
        {"LblDKSHakKan", "ﾊｶﾏ筋横", DKSHakKan, DksSkirtGroup, " ﾊｶﾏ筋 横方向の本数・径を入力(9-10 または 9-10+9-13)",
         DKSHakKei, 0, DKSHakKan},
        {"LblDKSTanKei", "端筋径", DKSTanKei, DksSkirtGroup,
         " ﾊｶﾏ端径入力(さらに鉢巻ある場合→13+2-10《13㍉+2本-10㍉》)", 0, 0, DKSTanKei},
        {"LblDKSTatiag", "ﾍﾞｰｽ立上", DKSTatiag, DksSkirtGroup, " ﾍﾞｰｽ筋立上を15d･35dなどと入力(dは不要、０も可)", 0, 0, DKSTatiag},
    };
    return cells;
}

// Without a "+" after at least one character the entry is one count, above 0 and below 128;
// otherwise both parts must be above 0 and below 50. In the mixed form text stays empty until both
// parts have passed, but a refused single count still leaves its text, so ok has to be read first.
DksParsed DksBarCount_Parse(const QString& entry)
{
    DksParsed r;
    const int q = pos(entry, QLatin1Char('+'));
    if (q <= 1) {
        r.text = Dks_PlainNumber(qrt95::Entry_Number(entry));
        // The range is tested on the normalised text, the one that gets stored, so the test and
        // the stored value cannot differ.
        const double v = qrt95::Entry_Number(r.text);
        r.ok = v > 0 && v < 128;
        return r;
    }
    const QString a = Dks_PlainNumber(qrt95::Entry_Number(entry));
    if (!(qrt95::Entry_Number(a) > 0 && qrt95::Entry_Number(a) < 50))
        return r;
    const QString b = Dks_PlainNumber(qrt95::Entry_Number(mid(entry, q + 1, 10)));
    if (!(qrt95::Entry_Number(b) > 0 && qrt95::Entry_Number(b) < 50))
        return r;
    r.text = a + QLatin1Char('+') + b;
    r.ok = true;
    return r;
}

DksParsed DksBarDia_Check(const QString& entry, const QString& countText)
{
    DksParsed r;
    const int q = pos(entry, QLatin1Char('+'));
    // Only a "+" with two or more characters before it makes a mixed entry: in "13+19" it stands
    // at 3.
    const bool mixed = q >= 3;
    if (!mixed) {
        if (entry.size() != 2)
            return r;
        r.text = Dks_PlainNumber(qrt95::Entry_Number(entry));
        if (!atOddPlace(r.text))
            return r;
    } else {
        const QString a = Dks_PlainNumber(qrt95::Entry_Number(entry));
        const QString b = Dks_PlainNumber(qrt95::Entry_Number(mid(entry, q + 1, 10)));
        if (a.size() != 2 || !atOddPlace(a) || b.size() != 2 || !atOddPlace(b))
            return r;
        r.text = a + QLatin1Char('+') + b;
    }
    // Count and diameter must both be single or both be mixed: "13" fails against "10+8", and
    // "13+19" fails against "10". With no count yet the test is skipped, so the diameter may be
    // entered first; Commit::count compares the two when the count follows.
    if (!countText.isEmpty()) {
        const int cq = pos(countText, QLatin1Char('+'));
        if ((cq >= 2 && !mixed) || (cq == 0 && mixed))
            return r;
    }
    r.ok = true;
    return r;
}

namespace {

// The working state of one commit. The first three members refer to the caller's objects, so it
// must not outlive the call, and DksCell_Commit fills the members by position, so their order
// matters.
struct Commit {
    QString& entry;
    DksMark& m;
    DksLastValues& last;
    DksCommitResult r;

    // Adds its caption to those already in r, so a rule can push one label itself and finish with
    // this for a second. An empty label changes no caption.
    DksCommitResult accept(const QString& label, const QString& caption)
    {
        r.kind = DksCommitKind::Accepted;
        if (!label.isEmpty())
            r.captions.push_back({label, caption});
        return r;
    }
    DksCommitResult refuse(DksItem f)
    {
        m.v(f).clear();
        r.kind = DksCommitKind::Refused;
        return r;
    }
    // Also empties the caller's entry text, which refuse leaves as it is.
    DksCommitResult refuseAll(DksItem f)
    {
        entry.clear();
        return refuse(f);
    }

    // Stores the entry or the last value in the mark first and then tests the stored text, so a
    // remembered value has to meet the range too.
    DksCommitResult level(const ListCellDef& c)
    {
        const DksItem f = DksItem(c.field);
        QString& F = m.v(f);
        const QString& M = last[f];
        F = entry;
        switch (f) {
        // Here only an empty entry falls back, and only on a last value other than 0; a typed "0"
        // stays 0.
        case DKSkb:
            if (entry.isEmpty() && qrt95::Entry_Number(M) != 0)
                F = M;
            break;
        case DKSnr:
            if (entry.isEmpty() && !M.isEmpty())
                F = M;
            break;
        default:
            // For the remaining levels an entry that reads as 0 falls back as well: "0" for DKSbs
            // with the last value "300" stores "300".
            if (qrt95::Entry_Number(entry) == 0 && qrt95::Entry_Number(M) != 0)
                F = M;
            // A plain "0" is a real value for these two and undoes the fallback just made; "00"
            // does not match and keeps the last value.
            if ((f == DKSsc || f == DKSgr) && entry == QLatin1String("0"))
                F = QStringLiteral("0");
            break;
        }
        const double v = qrt95::Entry_Number(F);
        bool ok = false;
        // The limits differ in whether they belong to the range: DKSkb takes 9999 itself, while
        // DKSbs refuses 100. The default case is DKSgr, the one level item not named above it.
        switch (f) {
        case DKSkb: ok = v >= 0 && v <= 9999; break;
        case DKSnr: ok = v >= 0 && v < 1999; break;
        case DKSbs: ok = v > 100 && v < 6000; break;
        case DKSsc: ok = v >= 0 && v < 5000; break;
        default: ok = v >= 0 && v < 2000; break;
        }
        if (!ok)
            return refuse(f);
        // Reached only after the range test, so a refused value never becomes a later fallback.
        last[f] = F;
        return accept(QString::fromLatin1(c.label), F);
    }

    // Commits a bar count and then compares it with the diameter of the same direction. A text
    // that cannot be parsed empties both the entry and the item and ends as Invalid.
    DksCommitResult count(DksItem f, DksItem dia, const QString& diaLabel, const QString& label)
    {
        QString& F = m.v(f);
        if (entry.isEmpty() && !last[f].isEmpty())
            entry = last[f];
        F = entry;
        const DksParsed p = DksBarCount_Parse(entry);
        if (!p.ok) {
            entry.clear();
            F.clear();
            r.kind = DksCommitKind::Invalid;
            return r;
        }
        F = p.text;
        // Narrower than the parse, which lets a single count reach 127: "110" parses but is
        // refused here.
        if (!(qrt95::Entry_Number(F) > 0 && qrt95::Entry_Number(F) < 100))
            return refuse(f);
        last[f] = F;
        // Called for its caption; the kind it sets may still become Reopen below. The count is
        // stored and remembered by then, and only the diameter is asked for again, for example
        // when "10" meets "13+19" and the plus places are 0 and 3.
        accept(label, F + QLatin1Char('-'));
        const QString& d = m.v(dia);
        if (!d.isEmpty() && pos(F, QLatin1Char('+')) != pos(d, QLatin1Char('+'))) {
            r.kind = DksCommitKind::Reopen;
            r.reopenLabel = diaLabel;
        }
        return r;
    }

    DksCommitResult diameter(DksItem f, DksItem cnt, const QString& label)
    {
        QString& F = m.v(f);
        F = entry;
        // The last value may come from another mark, so it still goes through the check below: a
        // remembered "13" is Invalid when this mark's count is "10+8".
        if (qrt95::Entry_Number(entry) == 0 && qrt95::Entry_Number(last[f]) != 0)
            entry = last[f];
        const DksParsed p = DksBarDia_Check(entry, m.v(cnt));
        if (!p.ok) {
            F.clear();
            entry.clear();
            r.focusEntry = true;
            r.kind = DksCommitKind::Invalid;
            return r;
        }
        F = p.text;
        last[f] = F;
        return accept(label, QStringLiteral("D") + F);
    }

    DksCommitResult diagonalCount()
    {
        QString& F = m.v(DKSBhon);
        F = entry;
        if (entry.isEmpty() && !last[DKSBhon].isEmpty())
            entry = F = last[DKSBhon];
        // Tested before evenCount, which refuses 0. No diagonal bars settles count and diameter
        // together, in the mark and in the last values, so an empty entry in the next mark repeats
        // it.
        if (entry == QLatin1String("0")) {
            last[DKSBkei] = last[DKSBhon] = m.v(DKSBkei) = m.v(DKSBhon) = QStringLiteral("0");
            r.captions.push_back({QStringLiteral("LblDKSBkei"), QStringLiteral("斜筋")});
            return accept(QStringLiteral("LblDKSBhon"), QStringLiteral("-なし"));
        }
        if (!evenCount(qrt95::Entry_Number(F)))
            return refuse(DKSBhon);
        last[DKSBhon] = F;
        return accept(QStringLiteral("LblDKSBhon"), F + QLatin1Char('-'));
    }

    DksCommitResult diagonalDia()
    {
        QString& F = m.v(DKSBkei);
        F = entry;
        if (entry.isEmpty() && !last[DKSBkei].isEmpty())
            F = last[DKSBkei];
        if (!rebarDia(F))
            return refuseAll(DKSBkei);
        last[DKSBkei] = F;
        return accept(QStringLiteral("LblDKSBkei"), QStringLiteral("D") + F);
    }

    // Serves both skirt directions. The entry is a count and a diameter joined by "-", or two such
    // groups joined by "+".
    DksCommitResult skirt(DksItem f)
    {
        const bool vertical = f == DKSHakKei;
        const QString label = vertical ? QStringLiteral("LblDKSHakKei") : QStringLiteral("LblDKSHakKan");
        const QString prefix = vertical ? QStringLiteral("ﾊｶﾏ縦_") : QStringLiteral("ﾊｶﾏ横_");
        QString& F = m.v(f);
        F = entry;
        // The vertical fallback also fills entry, so a remembered "0" reaches the branch for no
        // skirt bars below. The horizontal one takes only a last value other than 0 and leaves
        // entry empty.
        if (vertical && entry.isEmpty() && !last[f].isEmpty())
            entry = F = last[f];
        else if (!vertical && entry.isEmpty() && qrt95::Entry_Number(last[f]) != 0)
            F = last[f];
        // A zero in either direction removes the whole skirt, end bar included, and hides the end
        // bar's label. The two captions read on from one label to the next.
        if (entry == QLatin1String("0")) {
            for (DksItem i : {DKSHakKei, DKSHakKan, DKSTanKei})
                m.v(i) = last[i] = QStringLiteral("0");
            r.hiddenLabels << QStringLiteral("LblDKSTanKei");
            r.captions.push_back({QStringLiteral("LblDKSHakKei"), QStringLiteral("ﾊｶﾏ筋-")});
            return accept(QStringLiteral("LblDKSHakKan"), QStringLiteral("なし"));
        }
        const int p = pos(F, QLatin1Char('-')), q = pos(F, QLatin1Char('+'));
        // One group of at most five characters, such as "9-10" or "12-10"; the last two are the
        // diameter.
        if (p > 0 && q == 0 && qrt95::Entry_Number(F) > 0 && rebarDia(F.right(2)) && F.size() < 6) {
            last[DKSHakKei] = m.v(DKSHakKei);
            last[DKSHakKan] = m.v(DKSHakKan);
            return accept(label, prefix + Dks_PlainNumber(qrt95::Entry_Number(F)) + QStringLiteral("-D") + F.right(2));
        }
        // In "9-10+9-13" the places are p = 2 and q = 5, so the diameters are characters 3 and 4
        // and the last two, and the caption ends in "9-D10+9-D13".
        if (p > 0 && q > 0 && rebarDia(mid(F, p + 1, 2)) && rebarDia(F.right(2)) && qrt95::Entry_Number(F) > 0 &&
            qrt95::Entry_Number(mid(F, p + 1, 2)) > 0)
            return accept(label, prefix + Dks_PlainNumber(qrt95::Entry_Number(F)) + QStringLiteral("-D") + mid(F, p + 1, 2) +
                                     QLatin1Char('+') + Dks_PlainNumber(qrt95::Entry_Number(mid(F, q + 1, 3))) +
                                     QStringLiteral("-D") + F.right(2));
        return refuseAll(f);
    }

    DksCommitResult endBar()
    {
        QString& F = m.v(DKSTanKei);
        F = entry;
        if (entry.isEmpty() && !last[DKSTanKei].isEmpty())
            entry = F = last[DKSTanKei];
        if (F.size() < 3 && rebarDia(F)) {
            last[DKSTanKei] = F;
            return accept(QStringLiteral("LblDKSTanKei"), QStringLiteral("D") + F);
        }
        const int q = pos(F, QLatin1Char('+'));
        // The form "13+2-10": the plus must stand at 3, and the last three characters must read as
        // a negative number, which proves the dash before the second diameter. This form changes
        // no caption.
        if (q == 3 && qrt95::Entry_Number(F.right(3)) < 0 && rebarDia(F.left(2)) && rebarDia(F.right(2)) &&
            qrt95::Entry_Number(mid(F, q + 1, 10)) > 0) {
            last[DKSTanKei] = F;
            return accept({}, {});
        }
        return refuseAll(DKSTanKei);
    }

    DksCommitResult rise()
    {
        QString& F = m.v(DKSTatiag);
        // Only entry is filled here, so a remembered mixed rise is tested against this mark's own
        // bars before it is stored.
        if (entry.isEmpty() && !last[DKSTatiag].isEmpty())
            entry = last[DKSTatiag];
        const int q = pos(entry, QLatin1Char('+'));
        if (q > 0) {
            // A mixed rise needs mixed counts in both directions. The result is Accepted although
            // the item is left empty, so the caller learns of the error from errorText.
            if (!m.v(DKSVhon).contains(QLatin1Char('+')) || !m.v(DKSHhon).contains(QLatin1Char('+'))) {
                r.errorTitle = QStringLiteral("基礎リストエラー");
                r.errorText = QStringLiteral("ベース縦・横筋が、混合配筋である必要があります") + QLatin1Char('\r') +
                              QStringLiteral("　") + QLatin1Char('\r') +
                              QStringLiteral("ベース縦・横筋の本数・径を混合配筋入力にして下さい。");
                F.clear();
                entry.clear();
                return accept({}, {});
            }
            if (!(qrt95::Entry_Number(entry) > 100))
                return refuse(DKSTatiag);
            // The second part must be above 0 and below 50. Otherwise the entry is emptied and
            // control goes on to the plain rise, where the last value can take its place.
            const double b = qrt95::Entry_Number(mid(entry, q + 1, 10));
            if (b > 0 && b < 50) {
                F = entry.endsWith(QLatin1Char('d')) ? entry : entry + QLatin1Char('d');
                last[DKSTatiag] = F;
                return accept({}, {});
            }
            F.clear();
            entry.clear();
        }
        F = entry;
        if (entry.isEmpty() && !last[DKSTatiag].isEmpty())
            entry = F = last[DKSTatiag];
        const double v = qrt95::Entry_Number(F);
        if (!(v >= 0 && v < 5000))
            return refuse(DKSTatiag);
        last[DKSTatiag] = F;
        return accept(QStringLiteral("LblDKSTatiag"), F + QLatin1Char('D'));
    }
};

} // namespace

// An id that is not in the table returns the result as initialised and changes nothing. A new item
// needs both a row in DksCells_All and a case here.
DksCommitResult DksCell_Commit(int id, QString& calcText, DksMark& m, DksLastValues& last)
{
    const ListCellDef* c = ListCell_ById(DksCells_All(), id);
    Commit k{calcText, m, last, {}};
    if (c == nullptr)
        return k.r;
    switch (DksItem(c->field)) {
    case DKSkb:
    case DKSnr:
    case DKSbs:
    case DKSsc:
    case DKSgr: return k.level(*c);
    case DKSVhon: return k.count(DKSVhon, DKSVkei, QStringLiteral("LblDKSVkei"), QStringLiteral("LblDKSVhon"));
    case DKSHhon: return k.count(DKSHhon, DKSHkei, QStringLiteral("LblDKSHkei"), QStringLiteral("LblDKSHhon"));
    case DKSVkei: return k.diameter(DKSVkei, DKSVhon, QStringLiteral("LblDKSVkei"));
    case DKSHkei: return k.diameter(DKSHkei, DKSHhon, QStringLiteral("LblDKSHkei"));
    case DKSBhon: return k.diagonalCount();
    case DKSBkei: return k.diagonalDia();
    case DKSHakKei:
    case DKSHakKan: return k.skirt(DksItem(c->field));
    case DKSTanKei: return k.endBar();
    case DKSTatiag: return k.rise();
    }
    return k.r;
}

// Keeps no state between calls: the search starts again at the first size, so an item emptied by a
// refused commit is found again.
const ListCellDef* DksEntry_NextCell(const DksMark& m, const QString& sw)
{
    auto cell = [](DksItem f) -> const ListCellDef* {
        for (const ListCellDef& c : DksCells_All())
            if (c.field == f)
                return &c;
        return nullptr;
    };
    for (DksItem f : {DKSkb, DKSnr, DKSbs, DKSsc, DKSgr})
        if (m.v(f).isEmpty())
            return cell(f);
    if (sw != QLatin1String("1"))
        return nullptr;
    // DKSBkei is missing from this list because it is needed only when the count of diagonal bars
    // is above 0, which is tested next.
    for (DksItem f : {DKSVhon, DKSVkei, DKSHhon, DKSHkei, DKSBhon})
        if (m.v(f).isEmpty())
            return cell(f);
    // the diagonal bars' diameter as the calculation reads its field ("4*5000" is no bar)
    const qrt95::DksListRec& rec = m;
    if (qrt95::ListField_Count(m.v(DKSBhon)) > 0 &&
        qrt95::ListField_BarDias(qrt95::DksList_ValueFields(), rec, rec.v(DKSBkei)).none())
        return cell(DKSBkei);
    if (m.v(DKSHakKei).isEmpty())
        return cell(DKSHakKei);
    // With "0" for the vertical bars this test and the next are passed over, and only the rise is
    // left to ask for.
    if (qrt95::ListField_Number(m.v(DKSHakKei)) > 0 && qrt95::ListField_Number(m.v(DKSHakKan)) == 0)
        return cell(DKSHakKan);
    // the end bars' diameter as the calculation reads it ("13.5" is no bar)
    if (qrt95::ListField_Number(m.v(DKSHakKei)) > 0 && !qrt95::DksEndBars_GiveBar(m.v(DKSTanKei)))
        return cell(DKSTanKei);
    if (m.v(DKSTatiag).isEmpty())
        return cell(DKSTatiag);
    return nullptr;
}

void DksMark_PlanValues(DksMark& m)
{
    // Replaces a slope that was already entered, too.
    if (m.Clm.empty())
        m.v(DKSnr) = QStringLiteral("0");
}

} // namespace lists
