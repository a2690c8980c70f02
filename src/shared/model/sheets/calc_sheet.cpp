#include "shared/model/sheets/calc_sheet.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/formula/sheet_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

namespace qrt95 {

namespace {

const QString kMark = QStringLiteral("***");
constexpr QChar kSplit = u'・';

// A currency amount of a value; 0 for a value beyond the currency range (such a
// value has already been reported as an invalid formula).
vb::Currency toCur(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e14)
        return {};
    return vb::Currency::fromDouble(v);
}

vb::Currency mulCur(vb::Currency a, double b)
{
    return toCur(a.toDouble() * b);
}

int16_t toInt16(double v)
{
    if (!(v > -32768.5 && v < 32767.5))
        return 0;
    return vb::CInt(v);
}

// The text without its leading and trailing blanks, as vb::Trim leaves it.
QStringView trimmed(QStringView s)
{
    qsizetype end = s.size();
    while (end > 0 && s[end - 1] == QLatin1Char(' '))
        --end;
    qsizetype start = 0;
    while (start < end && s[start] == QLatin1Char(' '))
        ++start;
    return s.sliced(start, end - start);
}

// The label of a type's first row, "図NNN】", in a buffer of the caller's.
QStringView typeLabel(int typeNo, char16_t (&buf)[8], QString& longer)
{
    if (typeNo < 0 || typeNo > 999) {
        longer = QStringLiteral("図%1】").arg(typeNo, 3, 10, QLatin1Char('0'));
        return longer;
    }
    buf[0] = u'図';
    buf[1] = char16_t(u'0' + typeNo / 100);
    buf[2] = char16_t(u'0' + typeNo / 10 % 10);
    buf[3] = char16_t(u'0' + typeNo % 10);
    buf[4] = u'】';
    return QStringView(buf, 5);
}

// The label and element part of a first-row name: label & blanks & element in 30
// byte columns. `element` receives the part after "・" (or the whole name).
QString labelledName(QStringView label, QStringView name, QStringView& element)
{
    QStringView head;
    const qsizetype split = name.indexOf(kSplit);
    if (split >= 0) {
        head = name.left(split);
        element = trimmed(name.mid(split + 1).left(kFormulaKeep));
    } else {
        element = name;
    }
    const int w = StrByteWidth(label) + StrByteWidth(head) + StrByteWidth(element);
    const int blanks = w > kSheetNameWidth ? 0 : kSheetNameWidth - w;
    QString out;
    out.reserve(label.size() + head.size() + blanks + element.size());
    out.append(label);
    out.append(head);
    out.resize(out.size() + blanks, QLatin1Char(' '));
    out.append(element);
    return out;
}

// A bar row name wider than 30 byte columns: the text after its first blank moves to
// the right end, squeezed when needed; without a blank it is cut to 30 columns.
QString fittedBarName(const QString& name)
{
    if (StrByteWidth(name) <= kSheetNameWidth)
        return name;
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return Str_FitWidth(kSheetNameWidth, name);
    const QString head = name.left(blank);
    QString tail = vb::Trim(name.mid(blank + 1, kFormulaKeep));
    if (StrByteWidth(head + tail) > kSheetNameWidth)
        tail.remove(QLatin1Char(' '));
    const int w = StrByteWidth(head + tail);
    if (w >= kSheetNameWidth)
        return head + tail;
    return head + QString(kSheetNameWidth - w, QLatin1Char(' ')) + tail;
}

// What a sheet works out from a text and a small number with it, found by the text's units:
// open addressing on a hash taken eight bytes at a step. A sheet repeats the same few
// formulas and names in many rows. The table holds small slots pointing at the entries, so
// that growing it moves no texts; an entry stays where it is once kept.
template <typename V>
class TextMemo {
public:
    const V* find(const QString& text, int n = 0) const
    {
        if (slots_.empty())
            return nullptr;
        const size_t h = hashOf(text, n);
        const uint32_t tag = tagOf(h);
        for (size_t i = h & mask(); slots_[i].tag != 0; i = (i + 1) & mask()) {
            if (slots_[i].tag != tag)
                continue;
            const Entry& e = entries_[slots_[i].at];
            if (e.n == n && e.key.size() == text.size() &&
                (e.key.constData() == text.constData() ||
                 std::memcmp(e.key.constData(), text.constData(), size_t(text.size()) * sizeof(QChar)) == 0))
                return &e.value;
        }
        return nullptr;
    }

    // Keeps the value of a text not held yet.
    const V& insert(const QString& text, int n, V value)
    {
        if ((entries_.size() + 1) * 2 > slots_.size())
            grow();
        const size_t h = hashOf(text, n);
        place(h, uint32_t(entries_.size()));
        entries_.push_back(Entry{text, h, n, std::move(value)});
        return entries_.back().value;
    }

private:
    struct Entry {
        QString key;
        size_t hash = 0;
        int n = 0;
        V value{};
    };
    struct Slot {
        uint32_t tag = 0;   // 0: empty
        uint32_t at = 0;    // the entry
    };

    size_t mask() const { return slots_.size() - 1; }
    static uint32_t tagOf(size_t h) { return uint32_t(uint64_t(h) >> 32) | 1u; }

    void place(size_t h, uint32_t at)
    {
        size_t i = h & mask();
        while (slots_[i].tag != 0)
            i = (i + 1) & mask();
        slots_[i] = Slot{tagOf(h), at};
    }

    static size_t hashOf(const QString& text, int n)
    {
        const char* p = reinterpret_cast<const char*>(text.constData());
        size_t left = size_t(text.size()) * sizeof(QChar);
        uint64_t h = (uint64_t(uint32_t(n)) << 32 | left) * 0x9E3779B97F4A7C15ull;
        auto mix = [&h](uint64_t w) {
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 31;
        };
        for (; left >= 8; p += 8, left -= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            mix(w);
        }
        if (left > 0) {
            uint64_t w = 0;
            std::memcpy(&w, p, left);
            mix(w);
        }
        return size_t(h ^ (h >> 29));
    }

    Q_DECL_COLD_FUNCTION void grow()
    {
        slots_.assign(std::max<size_t>(64, slots_.size() * 2), Slot{});
        for (size_t k = 0; k < entries_.size(); ++k)
            place(entries_[k].hash, uint32_t(k));
    }

    std::vector<Slot> slots_;
    std::deque<Entry> entries_;
};

// A quantity rounded to 0.01 on its own decimal digits.
double rounded(double v)
{
    Round_ToUnit(0.01f, v);
    return v;
}

// Valid formulas met before on the sheet: the formula as evaluation leaves it, its value and
// that value rounded to 0.01.
struct KnownFormula {
    QString text;
    double value = 0;
    double rounded = 0;
    bool changed = true;   // evaluation left another text than it was given
};
using FormulaMemo = TextMemo<KnownFormula>;

// What a sheet repeats from row to row, each worked out once: the formulas, the formwork
// formulas by their text before the layout mark, the unit bar lengths by formula and diameter,
// and the names of the rows after a type's first.
struct SheetMemo {
    FormulaMemo formulas;
    FormulaMemo formwork;
    TextMemo<vb::Currency> lengths;
    TextMemo<QString> names, barNames;
};

// Where a row's formulas are: the floor and the element, joined only when one is evaluated.
struct RowPlace {
    const QString& floor;
    QStringView element;
    QString text() const { return floor + QStringLiteral("階･") + element.toString(); }
};

// A formula's value, the value rounded to 0.01, and whether the formula was valid.
struct Evaluated {
    double value = 0;
    double rounded = 0;
    bool valid = true;
};

// Evaluates a formula under its location tag (place & item) and row; the value read
// from the result. An invalid formula is evaluated, and recorded, every time.
Evaluated tagged(QString& formula, const RowPlace& place, const QString& item, int row, FormulaMemo& memo)
{
    if (const KnownFormula* known = memo.find(formula)) {
        if (known->changed)
            formula = known->text;
        return {known->value, known->rounded, true};
    }
    const QString given = formula;
    Formula_SetErrorPlace(place.text() + item, row);
    QString result;
    const bool ok = Formula_Eval(formula, result);
    Formula_SetErrorPlace(QString(), 0);
    const double value = LeadDecimal(result);
    const Evaluated e{value, rounded(value), ok};
    if (ok)
        memo.insert(given, 0, KnownFormula{formula, e.value, e.rounded, formula != given});
    return e;
}

// LeadDecimal of a text, most of which are empty; a cell holding a list field as entered in a
// form no entry writes ("1e999", "1e3", "3D3", "&H10", twenty digits) is no number, 0, not the
// digits before its exponent. A row's diameter is a field's as entered or the number its
// calculation read of a joined one ("22" of "22D19"): a "D" in a cell is an exponent.
double num(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // (nearly every cell: a few digits alone, the number they write, as an entry writes one)
    const qsizetype n = text.size();
    if (n <= kEntryWholeDigits) {
        const char16_t* const chars = QStringView(text).utf16();
        int whole = 0;
        qsizetype i = 0;
        for (; i < n && chars[i] >= u'0' && chars[i] <= u'9'; ++i)
            whole = whole * 10 + (chars[i] - u'0');
        if (i == n)
            return whole;
    }
    const double v = LeadDecimal(text);
    if (v == 0)
        return 0;
    if (StoredNumber_Damaged(text))
        return 0;
    return v;
}

// The text of a name (padded to the right end) or bar name of the rows after a type's first.
const QString& memoName(TextMemo<QString>& memo, const QString& given, QString (*make)(const QString&))
{
    if (const QString* known = memo.find(given))
        return *known;
    return memo.insert(given, 0, make(given));
}

// Thickness item: the thickness, then the area and volume when it is above 0.
void subBaseItem(SheetRow& r, const SubBaseLayer& layer, const QString& factor)
{
    const float t = float(num(factor));
    r.subBase(layer.thickness) = t;
    if (t > 0) {
        r.subBase(layer.area) = float(r.StGr_MensekiKei.toDouble());
        r.subBase(layer.volume) = float(r.StGr_MensekiKei.toDouble()) * t;
    }
}

QString paddedName(const QString& given) { return Str_PadLeftBytes(vb::Trim(given)); }
QString paddedBarName(const QString& given) { return fittedBarName(Str_PadLeftBytes(vb::Trim(given))); }

void makeRow(SheetRow& r, const CalcRowType& type, int typeNo, int k, int rowNo, const QString& floor,
             SheetMemo& sheet)
{
    FormulaMemo& memo = sheet.formulas;
    const CalcRow& c = type.rows[k];
    const int places = int(type.places.size());
    const bool first = k == 0;
    r.RowNo = int16_t(rowNo);
    r.deducts = c.deducts;

    // name
    char16_t labelBuf[8];
    QString longerLabel;
    QStringView label;
    if (first && type.places.front().elementNo > 0)
        label = typeLabel(typeNo, labelBuf, longerLabel);
    QStringView element;
    if (first)
        r.C_MeiSyo = labelledName(label, trimmed(c.col(1)), element);
    else
        r.C_MeiSyo = memoName(sheet.names, c.col(1), paddedName);
    const RowPlace tag{floor, element};

    // concrete
    r.C_ConcSiki = c.col(2);
    r.C_ConcTi = toCur(tagged(r.C_ConcSiki, tag, QStringLiteral("･ｺﾝｸﾘｰﾄ"), rowNo, memo).rounded);
    r.C_ConcKasyo = int16_t(r.C_ConcTi.raw() != 0 ? places : 0);
    r.C_ConcVol = mulCur(r.C_ConcTi, r.C_ConcKasyo);

    // formwork
    double formworkValue = 0;
    if (const KnownFormula* known = sheet.formwork.find(c.col(3))) {
        r.C_KataSiki = known->text;
        formworkValue = known->rounded;
    } else {
        r.C_KataSiki = c.col(3);
        if (!r.C_KataSiki.contains(kMark))
            r.C_KataSiki += kMark;
        const Evaluated e = tagged(r.C_KataSiki, tag, QStringLiteral("･型枠"), rowNo, memo);
        if (e.valid)
            sheet.formwork.insert(c.col(3), 0, KnownFormula{r.C_KataSiki, e.value, e.rounded, true});
        formworkValue = e.rounded;
    }
    r.C_KataTi = toCur(formworkValue);
    r.C_KataKasyo = int16_t(r.C_KataTi.raw() != 0 ? places : 0);
    const vb::Currency formwork = mulCur(r.C_KataTi, r.C_KataKasyo);
    if (r.C_KataSiki.contains(QLatin1String("DPL")))
        r.C_DeckKata = formwork;
    else if (r.C_KataSiki.contains(QLatin1Char('B')))
        r.C_KyokumenKata = formwork;
    else
        r.C_HeimenKata = formwork;

    r.StGr_MeiSyo = first ? r.C_MeiSyo : QString();

    // sub-base
    r.StGr_Siki = c.col(10);
    r.StGr_Menseki = float(tagged(r.StGr_Siki, tag, QStringLiteral("･捨ｺﾝ砂利"), rowNo, memo).rounded);
    r.StGr_Kasyo = int16_t(r.StGr_Menseki != 0 ? places : 0);
    r.StGr_MensekiKei = toCur(double(r.StGr_Menseki * float(r.StGr_Kasyo)));
    subBaseItem(r, kKisoSute, c.kiso[3]);
    subBaseItem(r, kKisoJari, c.kiso[4]);
    subBaseItem(r, kKisoDannetu, c.kiso[0]);
    subBaseItem(r, kKisoSuna, c.kiso[2]);
    subBaseItem(r, kDomaSute, c.col(14));
    subBaseItem(r, kDomaJari, c.col(15));
    subBaseItem(r, kDomaDannetu, c.col(11));
    subBaseItem(r, kDomaSuna, c.col(13));
    r.KisoBousituM2 = float(r.StGr_MensekiKei.toDouble()) * float(vb::Sgn(num(c.kiso[1])));
    r.DomaBousituM2 = float(r.StGr_MensekiKei.toDouble()) * float(vb::Sgn(num(c.col(12))));

    // bar row name
    if (first && !label.isEmpty()) {
        QStringView element2;
        r.T_MeiSyo = fittedBarName(labelledName(label, trimmed(c.col(4)), element2));
    } else if (first) {
        r.T_MeiSyo = fittedBarName(vb::Trim(c.col(4)));
    } else {
        r.T_MeiSyo = memoName(sheet.barNames, c.col(4), paddedBarName);
    }

    // bars
    r.T_Kei = toInt16(num(c.col(5)));
    r.T_NagaSiki = c.col(6);
    r.T_TugiteSu = float(num(c.col(7)));
    r.T_HonSiki = c.col(8);
    r.T_HonSu = toCur(tagged(r.T_HonSiki, tag, QStringLiteral("･鉄筋本数"), rowNo, memo).value);
    if (r.T_Kei == 0)
        r.T_HonSu = {};   // a bar without a diameter is no bar
    r.T_Kasyo = int16_t(r.T_HonSu.raw() != 0 ? places : 0);
    if (const vb::Currency* known = sheet.lengths.find(r.T_NagaSiki, r.T_Kei)) {
        r.T_TaniNaga = *known;
    } else {
        QString length = Formula_dToDia(QString::number(r.T_Kei), r.T_NagaSiki);
        const Evaluated e = tagged(length, tag, QStringLiteral("･鉄筋長さ"), rowNo, memo);
        r.T_TaniNaga = toCur(e.value);
        Round_ToUnit(0.01f, r.T_TaniNaga);
        if (e.valid)
            sheet.lengths.insert(r.T_NagaSiki, r.T_Kei, r.T_TaniNaga);
    }
    r.T_ZenNaga = mulCur(r.T_TaniNaga, r.T_HonSu.toDouble() * r.T_Kasyo);
    r.T_TugiteKasyo = toCur(double(r.T_TugiteSu) * r.T_HonSu.toDouble() * r.T_Kasyo);
}

} // namespace

QVector<SheetRow> CalcSheet_Rows(int kaiNo, const CalcRowGroups& groups, int* dropped)
{
    QVector<SheetRow> rows;
    int over = 0;
    const QString floor = KaiName_At(kaiNo);
    qsizetype total = 0;
    for (const CalcRowType& type : groups.types)
        total += type.places.isEmpty() ? 0 : type.rows.size();
    rows.reserve(std::min<qsizetype>(total, kSheetMaxRows));
    SheetMemo memo;
    for (int t = 0; t < groups.typeCount(); ++t) {
        const CalcRowType& type = groups.types[t];
        if (type.places.isEmpty())
            continue;
        for (int k = 0; k < type.rows.size(); ++k) {
            if (rows.size() >= kSheetMaxRows) {
                ++over;
                continue;
            }
            const int rowNo = int(rows.size()) + 1;
            makeRow(rows.emplace_back(), type, t + 1, k, rowNo, floor, memo);
        }
    }
    if (dropped)
        *dropped = over;
    return rows;
}

SheetWriteResult CalcSheet_Write(const QString& path, const CalcRowGroups& groups, const PlanLabelSink& label)
{
    SheetWriteResult res;
    const qsizetype ext = path.lastIndexOf(QLatin1String(".d8e"), -1, Qt::CaseInsensitive);
    const int kaiNo = int(LeadNum(ext >= 2 ? QStringView(path).mid(ext - 2, 2) : QStringView()));
    const QVector<SheetRow> rows = CalcSheet_Rows(kaiNo, groups, &res.droppedRows);
    if (label) {
        for (int t = 0; t < groups.typeCount(); ++t) {
            const QString text = QStringLiteral("【%1】").arg(t + 1);
            for (const CalcPlace& p : groups.types[t].places)
                if (p.elementNo > 0)
                    label(p.x, p.y, text);
        }
    }
    res.rows = int(rows.size());
    res.written = SheetFile_Write(path, rows, &res.error);
    return res;
}

} // namespace qrt95
