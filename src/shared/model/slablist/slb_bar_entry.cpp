/*
 * Turns typed bar entries into the texts a slab mark stores and applies them to the mark. An entry
 * is parsed before anything is written, so a refused one leaves the mark as it was.
 * `SlbBarCell_Enter` handles a single cell; when it takes the first diameter of a blank mark it
 * answers Continuous, and the following entries go to `SlbBarCell_Continue`, which walks the cells
 * through a state the caller keeps. Both gather the touched cells in the result for redrawing, and
 * the classification is run when the bars are complete.
 */
#include "shared/model/slablist/slb_bar_entry.h"

#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rebar_dia.h"
#include "shared/model/slablist/slb_complete.h"

#include <cmath>

namespace qrt95 {

namespace {

const QString kZero = QStringLiteral("0");
const QString kDiaMessage =
    QStringLiteral("鉄筋径は 10 13 16 19 22 25 29 32 35 38 41 のどれかです（2種の交互は 10+13 の形）");
const QString kVoidMessage = QStringLiteral("ボイドスラブの鉄筋は 本数(1～9)-径 の形です（例 3-10、3-10+1-13）");

// Its value written back passes the list of diameters ("13"; "013" and "13.0" do not).
bool listedValue(const QString& t) { return ListBarDia_Listed(SlbNumText(SlbValue(t))); }

SlbBarText refused(const QString& message) { return {true, QString(), message}; }
SlbBarText stored(const QString& text) { return {false, text, QString()}; }

// A count of 1 to 9 and a diameter: "3-10" -> "3D10". `strict` takes the diameters to D35 only.
bool voidPart(const QString& part, bool strict, QString& out)
{
    // A position below 1 covers a missing "-" as well as a missing count, so "10" and "-10" both
    // fail.
    const qsizetype minus = part.indexOf(QLatin1Char('-'));
    if (minus < 1)
        return false;
    const QString count = part.left(minus), dia = part.mid(minus + 1);
    for (QChar c : count)
        if (c < u'0' || c > u'9')
            return false;
    // Leading zeros vanish through the number: "03-10" becomes "3D10". "12-10" fails on the range.
    // The diameter, in contrast, is kept as typed.
    const int n = count.toInt();
    if (n < 1 || n > 9)
        return false;
    if (!(strict ? IsRebarDia(dia) == 1 : ListBarDia_Listed(dia)))
        return false;
    out = QString::number(n) + QLatin1Char('D') + dia;
    return true;
}

// Two listed diameters around a "+", each as its value: "10+13".
SlbBarText diaPair(const QString& e, qsizetype plus)
{
    const QString first = SlbNumText(SlbValue(e.left(plus))), second = SlbNumText(SlbValue(e.mid(plus + 1)));
    if (!ListBarDia_Listed(first) || !ListBarDia_Listed(second))
        return refused(kDiaMessage);
    return stored(first + QLatin1Char('+') + second);
}

SlbBarText oneDia(const QString& e)
{
    // The length test turns away longer spellings of a listed value, such as "013" or "13.0".
    if (e.size() != 2 || !listedValue(e))
        return refused(kDiaMessage);
    return stored(SlbNumText(SlbValue(e)));
}

// Cells 1 to 6. In a pipe void slab these take only counts with diameters, while cells 7 to 12
// also take plain diameters.
bool shortSide(int cell) { return cell >= 1 && cell <= 6; }

// Digits, points, signs and blanks only: a stray letter never reads as "no bars".
bool numberCharacters(const QString& e)
{
    for (QChar c : e)
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u' '))
            return false;
    return true;
}

} // namespace

std::optional<SlbBarCellRef> SlbItemName_BarCell(const QString& itemName)
{
    if (itemName.size() != 5 || !itemName.endsWith(QStringLiteral("入力")))
        return std::nullopt;
    const QChar kind = itemName[0];
    if (kind != u'径' && kind != u'間')
        return std::nullopt;
    bool ok = false;
    const int cell = itemName.mid(1, 2).toInt(&ok);
    // `toInt` alone would accept a sign or a blank, as in "径+5入力", so both characters are also
    // tested as digits.
    if (!ok || cell < 1 || cell > kSlbBarCells || !QStringLiteral("0123456789").contains(itemName[1])
        || !QStringLiteral("0123456789").contains(itemName[2]))
        return std::nullopt;
    return SlbBarCellRef{kind == u'径', cell};
}

QString SlbBarCell_ItemName(SlbBarCellRef c)
{
    // The cell number is padded to two digits because `SlbItemName_BarCell` accepts names of
    // exactly five characters.
    return (c.kei ? QStringLiteral("径") : QStringLiteral("間")) + QStringLiteral("%1").arg(c.cell, 2, 10, QLatin1Char('0'))
        + QStringLiteral("入力");
}

SlbEntryVoid SlbEntryVoid_Of(const QString& markName)
{
    const SlbVoid v = SlbVoid_Of(markName);
    SlbEntryVoid e;
    e.isVoid = v.isVoid();
    e.pipe = e.isVoid && markName.contains(QLatin1Char('-'));
    e.cushion = e.isVoid && markName.contains(QLatin1Char('+'));
    e.pitch = v.pitch;
    return e;
}

SlbBarText SlbKei_Parse(const QString& e, int cell, const SlbEntryVoid& v)
{
    if (!numberCharacters(e))
        return refused(v.isVoid ? kVoidMessage : kDiaMessage);
    const double val = SlbValue(e);
    const qsizetype plus = e.indexOf(QLatin1Char('+'));
    // Without voids a "+" must stand at index 2, behind a two-digit diameter: "10+13" is read as a
    // pair, while "9+13" has it at index 1 and empties the cell without a message.
    if (!v.isVoid) {
        if (plus < 0)
            return val > 0 ? oneDia(e) : stored(QString());
        if (plus != 2)
            return stored(QString());
        return diaPair(e, plus);
    }
    if (plus < 0) {
        if (!(val > 0))
            return stored(QString());
        // Cells 7 to 12 of a pipe void slab: the "-" decides between a plain diameter ("13") and a
        // count with a diameter ("3-10").
        if (v.pipe && !shortSide(cell)) {
            if (!e.contains(QLatin1Char('-')))
                return oneDia(e);
            QString t;
            return voidPart(e, false, t) ? stored(t) : refused(kVoidMessage);
        }
        QString t;
        return voidPart(e, true, t) ? stored(t) : refused(kVoidMessage);
    }
    // Only a leading "+" gets here, as a missing one was dealt with above; it empties the cell.
    if (plus < 1)
        return stored(QString());
    if (v.pipe && !shortSide(cell)) {
        // The length tells the two forms apart: "10+13" has five characters, "3-10+1-13" has nine.
        if (e.size() <= 5)
            return diaPair(e, plus);
        QString a, b;
        if (!voidPart(e.left(plus), false, a) || !voidPart(e.mid(plus + 1), false, b))
            return refused(kVoidMessage);
        return stored(a + QLatin1Char('+') + b);
    }
    // The split is at the first "+": "3-10+1-13" gives the parts "3-10" and "1-13". If either part
    // fails, the whole entry is refused.
    QString a, b;
    if (!voidPart(e.left(plus), true, a) || !voidPart(e.mid(plus + 1), true, b))
        return refused(kVoidMessage);
    return stored(a + QLatin1Char('+') + b);
}

SlbBarText SlbKei_ParseContinuous(const QString& e, int cell, const SlbEntryVoid& v)
{
    const double val = SlbValue(e);
    // A negative value is refused here, whereas direct entry would empty the cell with it.
    if (val < 0 || !numberCharacters(e))
        return refused(kDiaMessage);
    const qsizetype plus = e.indexOf(QLatin1Char('+'));
    // Zero must become "0" and not "", because `SlbBars_AllFilled` counts an empty text as a
    // missing cell.
    if (plus < 0 && val == 0)
        return stored(kZero);
    if (v.isVoid)
        return SlbKei_Parse(e, cell, v);
    if (plus < 0)
        return oneDia(e);
    return plus == 2 ? diaPair(e, plus) : stored(QString());
}

QString SlbKan_Parse(const QString& entry) { return SlbNumText(SlbValue(entry)).left(5); }

QString SlbKeiCaption(const QString& text, bool voidSlab)
{
    if (text.isEmpty())
        return QStringLiteral("D??");
    // as the calculation counts the bars: a value in a form no entry writes ("1e3") is none; "D"
    // joins a void slab's count to its diameter ("3D10")
    if (!(ListField_Number(text, DMark::Joins) > 0))
        return QStringLiteral("-- ");
    const bool plus = text.contains(QLatin1Char('+'));
    // A void slab can also hold a plain diameter, in cells 7 to 12 of a pipe slab; that one still
    // needs its "D", while "3D10" brings its own.
    if (voidSlab)
        return plus || text.contains(QLatin1Char('D')) ? text : QStringLiteral("D") + text;
    return plus ? text : QStringLiteral("D") + text;
}

QString SlbKanCaption(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("@???");
    return ListField_Number(text) > 0 ? QStringLiteral("@") + text : QStringLiteral(" --");
}

QString SlbVoidBar_ToEntry(int voidKind, const QString& text)
{
    // A text without "D", or with "D" in front as no count precedes it, is returned unchanged.
    const qsizetype d = text.indexOf(QLatin1Char('D'));
    if (voidKind <= 0 || d < 1)
        return text;
    const qsizetype plus = text.indexOf(QLatin1Char('+'));
    if (plus < 0)
        return text.left(d) + QLatin1Char('-') + text.right(2);
    // Cut by position, which relies on one-digit counts and two-digit diameters. For "3D10+1D13",
    // d is 1 and plus is 4: "3", then "10" from index 2, "1" from index 5, and "13" from the end.
    return text.left(d) + QLatin1Char('-') + text.mid(d + 1, 2) + QLatin1Char('+') + text.mid(plus + 1, 1)
        + QLatin1Char('-') + text.right(2);
}

QList<int> SlbVoidSpacings_Fill(SlbListRec& m)
{
    QList<int> changed;
    const SlbVoid v = SlbVoid_Of(m.SlbName);
    if (v.kind == SlbVoid::None)
        return changed;
    // A spacing that already has a value is kept; only those that count as 0 take the pitch.
    for (int n = 1; n <= kSlbBarCells; ++n)
        if (ListField_Number(m.kan(n)) == 0) {
            m.kan(n) = PlainText(std::fabs(v.pitch));   // the pitch to its single precision
            changed << n;
        }
    return changed;
}

namespace {

using Outcome = SlbBarEntryResult::Outcome;

// Writes a cell and records it for redrawing. A cell may be recorded twice, for instance when a
// clear is followed by the store of the entry itself.
void setCell(SlbListRec& m, SlbBarEntryResult& r, SlbBarCellRef c, const QString& text)
{
    (c.kei ? m.kei(c.cell) : m.kan(c.cell)) = text;
    r.changed << c;
}

void clearCells(SlbListRec& m, SlbBarEntryResult& r, std::initializer_list<int> cells)
{
    // The cells get "0" rather than "", so that they count as filled and the mark can still be
    // classified.
    for (int n : cells) {
        setCell(m, r, {true, n}, kZero);
        setCell(m, r, {false, n}, kZero);
    }
}

void clearBottom(SlbListRec& m, SlbBarEntryResult& r) { clearCells(m, r, {4, 5, 6, 10, 11, 12}); }
void clearAll(SlbListRec& m, SlbBarEntryResult& r) { clearCells(m, r, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}); }

// While a text is missing, `r.type` stays unset, which tells the caller that no classification
// took place.
void classifyWhenFilled(SlbListRec& m, SlbBarEntryResult& r)
{
    if (SlbBars_AllFilled(m))
        r.type = SlbReinfType_Apply(m);
}

// The void pitch into every spacing cell whose value is 0, after a two-part void entry.
void fillVoidPitch(SlbListRec& m, SlbBarEntryResult& r)
{
    // `SlbVoidSpacings_Fill` has already written the texts; only the record of changed cells is
    // added here.
    for (int n : SlbVoidSpacings_Fill(m))
        r.changed << SlbBarCellRef{false, n};
    r.sheetRedraw = true;
}

// Leaves out cells 7 to 12 of a pipe void slab, where a "+" does not set off the filling of
// spacings.
bool twoPartVoid(const SlbEntryVoid& v, int cell, const QString& text)
{
    return v.isVoid && !(v.pipe && !shortSide(cell)) && text.contains(QLatin1Char('+'));
}

void commitSpacing(SlbListRec& m, SlbBarEntryResult& r, int cell, const QString& e)
{
    const QString kan = SlbKan_Parse(e);
    r.hideCalculator = true;
    // A spacing of 0 is stored too, but it enters neither the history nor the text offered next.
    if (SlbValue(e) > 0) {
        r.history = e;
        r.kanShow = kan;
    }
    setCell(m, r, {false, cell}, kan);
    classifyWhenFilled(m, r);
    r.outcome = Outcome::Committed;
}

} // namespace

SlbBarEntryResult SlbBarCell_Enter(SlbListRec& m, SlbBarCellRef cell, const QString& e)
{
    SlbBarEntryResult r;
    const SlbEntryVoid v = SlbEntryVoid_Of(m.SlbName);
    const int nn = cell.cell;
    const double val = SlbValue(e);
    // Taken before any write: the first stored text can end the blank state, and the branches
    // below depend on how the mark stood at the start.
    const bool blank = SlbBars_Blank(m);
    if (!cell.kei) {
        // A blank mark has to begin with the diameter of cell 1, so its first spacing is not
        // accepted yet.
        if (blank && nn == 1)
            return r;
        commitSpacing(m, r, nn, e);
        return r;
    }
    if (blank && (nn == 4 || nn == 10) && e == kZero) {
        clearBottom(m, r);
        r.hideCalculator = true;
        r.outcome = Outcome::Committed;
        return r;
    }
    // First diameter of a blank mark: "0" declares the whole mark to be without bars, any other
    // value not above 0 changes nothing, and the rest goes on to be parsed.
    if (blank && nn == 1) {
        if (e == kZero) {
            clearAll(m, r);
            r.type = SlbReinfType_Apply(m);
            r.hideCalculator = true;
            r.outcome = Outcome::Committed;
            return r;
        }
        if (!(val > 0))
            return r;
    }
    const SlbBarText kei = SlbKei_Parse(e, nn, v);
    if (kei.refused) {
        r.outcome = Outcome::Refused;
        r.message = kei.message;
        return r;
    }
    r.hideCalculator = true;
    if (val > 0)
        r.history = e;
    if (blank && nn == 1) {
        setCell(m, r, cell, kei.text);
        // For a void slab the typed form is offered again ("3-10"), since the stored "3D10" holds
        // a letter that the parser refuses.
        r.keiShow = v.isVoid ? e : kei.text;
        if (twoPartVoid(v, nn, kei.text))
            fillVoidPitch(m, r);
        // Only the result names the next cell. The caller must bring its `SlbContinuousState` to
        // spacing 1 itself, as `SlbBarCell_Continue` does nothing for an idle state.
        r.next = SlbBarCellRef{false, 1};
        r.outcome = Outcome::Continuous;
        return r;
    }
    QString text = kei.text;
    if (blank && nn == 2 && SlbValue(m.kei(2)) == 0 && val != 0)
        setCell(m, r, {false, 2}, kZero);
    // "0": no bars at all (cell 1), none mid-span on top (2, 8), no bottom layer (4, 10).
    if (val == 0) {
        // For a value of 0 the parser returned "", so the text is set to "0" as well; otherwise
        // the store below would empty the cell just set to zero. In the remaining cells, such as 3
        // or 5, the text stays "" and the mark is not classified.
        if (nn == 2 || nn == 8) {
            setCell(m, r, {false, nn}, kZero);
            text = kZero;
        } else if (!blank && nn == 1) {
            clearAll(m, r);
            text = kZero;
        } else if (!blank && (nn == 4 || nn == 10)) {
            clearBottom(m, r);
            text = kZero;
        }
    }
    if (val > 0)
        r.keiShow = v.isVoid ? e : text;
    setCell(m, r, cell, text);
    // The pitch goes in before the classification, because filling the empty spacings can be what
    // completes the mark.
    if (!text.isEmpty() && twoPartVoid(v, nn, text))
        fillVoidPitch(m, r);
    classifyWhenFilled(m, r);
    r.outcome = Outcome::Committed;
    return r;
}

SlbBarEntryResult SlbBarCell_Continue(SlbListRec& m, SlbContinuousState& state, const QString& t)
{
    SlbBarEntryResult r;
    const int n = state.cell;
    // The idle state and diameter 1 are turned away: the first diameter is taken by direct entry.
    if (n < 1 || n > kSlbBarCells || (n == 1 && state.kei))
        return r;
    const SlbEntryVoid v = SlbEntryVoid_Of(m.SlbName);
    QString text;
    if (state.kei) {
        const SlbBarText kei = SlbKei_ParseContinuous(t, n, v);
        if (kei.refused) {
            r.outcome = Outcome::Refused;
            r.message = kei.message;
            return r;
        }
        text = kei.text;
        r.hideCalculator = true;
    } else {
        text = SlbKan_Parse(t);
        r.hideCalculator = !t.isEmpty();
    }
    if (!t.isEmpty())
        r.history = t;
    setCell(m, r, {state.kei, n}, text);

    // Moves the state and the announced next cell together, so that the caller opens the cell the
    // next entry will fill.
    auto open = [&](bool kei, int cell) {
        state = {cell, kei};
        r.next = SlbBarCellRef{kei, cell};
        r.outcome = Outcome::Continuous;
    };
    auto end = [&]() {
        r.type = SlbReinfType_Apply(m);
        state = {};
        r.outcome = Outcome::Ended;
    };
    const bool zero = SlbValue(text) == 0;
    // After a diameter normally comes the spacing of the same cell. A zero skips what has no
    // meaning without bars: 2 leads to diameter 3, 8 to diameter 9, and 4 clears the bottom cells
    // and leads to diameter 7.
    if (state.kei) {
        if ((n == 2 || n == 8) && zero) {
            setCell(m, r, {false, n}, kZero);
            open(true, n + 1);
        } else if (n == 4 && zero) {
            clearBottom(m, r);
            open(true, 7);
        } else {
            open(false, n);
        }
        return r;
    }
    // With diameter 4 at zero there is no bottom layer, so the entry ends after spacing 9 with
    // cells 10 to 12 set to "0". Otherwise it runs on to spacing 12.
    if (n == 9 && SlbValue(m.kei(4)) == 0) {
        clearBottom(m, r);
        end();
    } else if (n == kSlbBarCells) {
        end();
    } else {
        open(true, n + 1);
    }
    return r;
}

} // namespace qrt95
