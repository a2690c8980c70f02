/*
 * Turns the doors and walls of all floors into a sorted list of marks, and checks or tidies the
 * bar entries of those marks. DoorPlans_Read loads the floors and DoorMarks_Gather works on its
 * result: it counts the doors under each mark key, orders the marks by the number their keys
 * spell, attaches the saved entries and names those that exceed the capacity. The later functions
 * judge a mark through the position numbers of its opening type, which lead to its fields through
 * a table of member pointers. Apart from constant tables, nothing is held between calls.
 */
#include "shared/model/doorlist/door_marks.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/job_readers_walls.h"
#include "shared/model/rebar/wall_list_keys.h"
#include "shared/model/formula/number_reading.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>

namespace qrt95 {

// One report per floor is appended in floor order, and a list that already holds reports is not
// cleared. The walls are read without a report, so `reports` speaks for the door files only.
std::vector<DoorFloorPlan> DoorPlans_Read(int kaiSu, std::vector<ReadReport>* reports)
{
    std::vector<DoorFloorPlan> plans;
    for (int f = 1; f <= kaiSu + 1; ++f) {
        ReadReport report;
        plans.push_back({f, DoorFile_Read(f, kMaxDoors, reports ? &report : nullptr), Wall_Read(f)});
        if (reports)
            reports->push_back(std::move(report));
    }
    return plans;
}

QString DoorWall_Key(int floor, const WallRec& wall)
{
    QString key1, key2;
    // key1 only takes the first result; the caller gets the second key, uncut.
    WallName_SortKeys(int16_t(floor), wall.WallAtu, wall.WallZokusei, key1, key2);
    return key2;
}

QString DoorChar_Keys(const QString& threeChars)
{
    QString out;
    out.reserve(2 * threeChars.size());
    QString one(1, QChar());
    for (qsizetype i = 0; i < threeChars.size(); ++i) {
        one[0] = threeChars[i];
        // the last two decimal digits of the character's code
        const int code = std::abs(vb::Asc(one)) % 100;
        // Two digits are written even for a small remainder, so the key is twice as long as the
        // text: code 100 ("d") gives "00". The absolute value above matters because a negative
        // code would leave a negative remainder and characters below '0'.
        out += QLatin1Char(char('0' + code / 10));
        out += QLatin1Char(char('0' + code % 10));
    }
    return out;
}

namespace {

// The decimal number at the start of a key text: whole digits without leading zeros, and the
// fraction's digits without trailing ones.
struct KeyNumber {
    // Both parts are text because the joined keys can run to 20 digits: 484887, 484849 and
    // 01087001 make 48488748484901087001, past a 64-bit integer. Trimming the zeros makes equal
    // numbers equal texts, which sortsBefore relies on.
    std::string whole, fraction;
};

KeyNumber keyNumber(const QString& t)
{
    KeyNumber n;
    // Compares plain character codes, so a full-width digit ends the number as any other character
    // does.
    auto digit = [&](qsizetype i) { return i < t.size() && t[i].unicode() >= '0' && t[i].unicode() <= '9'; };
    qsizetype i = 0;
    while (digit(i) && t[i] == QLatin1Char('0'))
        ++i;
    for (; digit(i); ++i)
        n.whole += char(t[i].unicode());
    if (i < t.size() && t[i] == QLatin1Char('.'))
        for (++i; digit(i); ++i)
            n.fraction += char(t[i].unicode());
    while (!n.fraction.empty() && n.fraction.back() == '0')
        n.fraction.pop_back();
    return n;
}

// The text a mark sorts by: a DoorMark, or a mark the gathering found.
template <class Mark> QString sortText(const Mark& m) { return m.SymbolKey + m.NumberKey + m.WallKey; }

// The last three characters are kept: "7" becomes "007" and "1234" becomes "234".
QString threeDigits(const QString& number) { return (QStringLiteral("000") + number).right(3); }

// With leading zeros gone, more whole digits mean a larger number, so 99 sorts before 100.
// Fractions compare from the left instead, so .25 comes before .3.
bool sortsBefore(const KeyNumber& x, const KeyNumber& y)
{
    if (x.whole.size() != y.whole.size())
        return x.whole.size() < y.whole.size();
    if (const int c = x.whole.compare(y.whole))
        return c < 0;
    return x.fraction < y.fraction;
}

} // namespace

bool DoorMark_SortsBefore(const DoorMark& a, const DoorMark& b)
{
    return sortsBefore(keyNumber(sortText(a)), keyNumber(sortText(b)));
}

QString DoorGatherResult::leftOutText() const
{
    if (leftOut.isEmpty())
        return QString();
    // With 12 marks left out, the first 10 are named and "…ほか2符号" follows.
    QString names = leftOut.mid(0, 10).join(QStringLiteral("、"));
    if (leftOut.size() > 10)
        names += QStringLiteral("…ほか%1符号").arg(leftOut.size() - 10);
    // The names go in last, so a percent sign followed by a digit in a mark is not taken for a
    // place marker.
    return QStringLiteral("建具リストは%1符号までです。次の%2符号はリストに入っていません：%3")
        .arg(kMaxDoorListMarks)
        .arg(leftOut.size())
        .arg(names);
}

namespace {

// A mark as the gathering finds it: its identity only, the record made once the list's order
// and capacity are known (a whole mark is large and a full list holds hundreds).
struct FoundMark {
    QString Symbol, Number, WallKey, SymbolKey, NumberKey;
    int16_t Places = 0;
    QString markKey() const { return Symbol + Number + WallKey; }
};

} // namespace

// The steps depend on their order: gather by the symbol as drawn, pad it and build the sort keys,
// sort, strip the zeros, look up the saved entries, apply the capacity and only then build the
// full records.
DoorGatherResult DoorMarks_Gather(const std::vector<DoorFloorPlan>& plans, const std::vector<DoorMark>& saved)
{
    DoorGatherResult r;
    std::vector<FoundMark> marks;
    // Holds indexes rather than pointers, since `marks` may move its elements as it grows.
    QHash<QString, size_t> byKey;   // mark key as gathered: its mark
    for (const DoorFloorPlan& p : plans) {
        std::vector<MemberPiece> pieces;
        for (const WallRec& w : p.walls)
            pieces.push_back(w.piece());
        // each wall's key made when a door is first found on it
        std::vector<QString> wallKeys(p.walls.size());
        std::vector<bool> keyMade(p.walls.size(), false);
        auto wallKeyOf = [&](size_t k) -> const QString& {
            if (!keyMade[k]) {
                // Cut to 15 characters before it joins the mark key, so walls whose keys differ
                // only after that share their marks.
                wallKeys[k] = DoorWall_Key(p.floor, p.walls[k]).left(15);
                keyMade[k] = true;
            }
            return wallKeys[k];
        };
        const TwoSidedArrays sides = TwoSidedArrays::of(pieces, int(pieces.size()));
        for (const DoorRec& d : p.doors) {
            const int16_t wall = sides.count > 0
                                     ? Element_Find_AtPoint({d.WallX, d.WallY}, 0, sides.count, sides.ax1, sides.ay1,
                                                            sides.aR, sides.ax2, sides.ay2, sides.bx1, sides.by1,
                                                            sides.bR, sides.bx2, sides.by2)
                                     : int16_t(0);
            // The found wall number is 1-based, and anything below 1 means no wall. Such a door
            // gets an empty wall key, so doors without a wall that share symbol and number form
            // one mark across all floors.
            const QString wallKey = wall >= 1 ? wallKeyOf(size_t(wall - 1)) : QString();
            const QString number = threeDigits(d.Bango);
            const QString key = d.Kigo + number + wallKey;
            if (const auto it = byKey.constFind(key); it != byKey.cend()) {
                ++marks[*it].Places;
                continue;
            }
            byKey.insert(key, marks.size());
            FoundMark m;
            m.Symbol = d.Kigo;
            m.Number = number;
            m.WallKey = wallKey;
            m.Places = 1;
            marks.push_back(std::move(m));
        }
    }
    for (FoundMark& m : marks) {
        // Padding lets symbols of different lengths compare place by place: "W" becomes "00W". The
        // keys must be built while the zeros are still there.
        const QString padded = (QStringLiteral("000") + m.Symbol).right(3);
        m.SymbolKey = DoorChar_Keys(padded);
        m.NumberKey = DoorChar_Keys(m.Number);
        m.Symbol = padded;
    }
    // An exchange sort (the order of marks with equal keys is its own), over the ranks of the
    // marks' sort numbers: each number read once, ranked once, equal numbers one rank.
    std::vector<KeyNumber> numbers;
    numbers.reserve(marks.size());
    for (const FoundMark& m : marks)
        numbers.push_back(keyNumber(sortText(m)));
    std::vector<size_t> byNumber(marks.size());
    std::iota(byNumber.begin(), byNumber.end(), size_t(0));
    // The order std::sort leaves among equal numbers has no effect: they get one rank below, and
    // `order` is filled by gathering position.
    std::sort(byNumber.begin(), byNumber.end(),
              [&](size_t a, size_t b) { return sortsBefore(numbers[a], numbers[b]); });
    std::vector<std::pair<int, size_t>> order(marks.size());
    int rank = 0;
    for (size_t k = 0; k < byNumber.size(); ++k) {
        if (k > 0 && sortsBefore(numbers[byNumber[k - 1]], numbers[byNumber[k]]))
            ++rank;
        order[byNumber[k]] = {rank, byNumber[k]};
    }
    // Swapping over a distance can reverse marks of equal rank: a, b, c with ranks 1, 1, 0 end as
    // c, b, a, where a stable sort would give c, a, b. Another sort here would change the list for
    // equal keys.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        for (size_t j = i + 1; j < order.size(); ++j)
            if (order[j].first < order[i].first)
                std::swap(order[i], order[j]);
    std::vector<FoundMark> sorted;
    sorted.reserve(marks.size());
    for (const auto& o : order)
        sorted.push_back(std::move(marks[o.second]));
    marks = std::move(sorted);
    // Done before markKey is used below, so a saved entry is looked up under "W", not "00W".
    for (FoundMark& m : marks)
        m.Symbol.remove(QLatin1Char('0'));
    // the first saved entry of each mark, by the key as the list stores it
    QHash<QString, const DoorMark*> firstSaved;
    for (const DoorMark& s : saved)
        if (const QString k = s.markKey(); !firstSaved.contains(k))
            firstSaved.insert(k, &s);
    // Filled after the sort, so that index i means the same mark here, in `keep` and in the final
    // loop. The pointers refer into `saved`.
    std::vector<const DoorMark*> stored(marks.size(), nullptr);
    for (size_t i = 0; i < marks.size(); ++i)
        stored[i] = firstSaved.value(marks[i].markKey(), nullptr);
    // Past the capacity the marks with saved values are kept before new ones, so that the next
    // save keeps what the file held.
    std::vector<bool> keep(marks.size(), marks.size() <= size_t(kMaxDoorListMarks));
    if (marks.size() > size_t(kMaxDoorListMarks)) {
        int room = kMaxDoorListMarks;
        // Pass 0 takes the marks with a saved entry and pass 1 fills the remaining room with new
        // ones. With room for 3 and the marks new, new, saved, new, saved, numbers 3 and 5 are
        // kept first, then 1; the final loop still lists them as 1, 3, 5.
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < marks.size() && room > 0; ++i)
                if (!keep[i] && (pass == 1 || stored[i])) {
                    keep[i] = true;
                    --room;
                }
    }
    r.marks.reserve(size_t(std::count(keep.begin(), keep.end(), true)));
    for (size_t i = 0; i < marks.size(); ++i) {
        FoundMark& f = marks[i];
        if (!keep[i]) {
            r.leftOut << QStringLiteral("%1%2 (%3)").arg(f.Symbol, f.Number, f.WallKey);
            continue;
        }
        DoorMark& m = r.marks.emplace_back();
        m.Symbol = std::move(f.Symbol);
        m.Number = std::move(f.Number);
        m.Places = f.Places;
        m.SymbolKey = std::move(f.SymbolKey);
        m.NumberKey = std::move(f.NumberKey);
        m.WallKey = std::move(f.WallKey);
        if (const DoorMark* s = stored[i]) {
            // The places and the sort keys stay those just gathered from the plans; the entered
            // values and the spelling of symbol and number come from the saved entry.
            DoorMark_CopyValues(*s, m);
            m.Symbol = s->Symbol;
            m.Number = s->Number;
        }
    }
    return r;
}

const std::vector<int>& DoorType_Positions(const QString& type)
{
    // Static, so the returned reference stays valid after the call.
    static const std::vector<int> none, t1{1, 2, 3, 4, 13, 14, 15, 16}, t2{1, 2, 7, 8, 9, 11, 13, 14, 15, 17, 19},
        t3{2, 5, 6, 7, 8, 9, 10, 12, 14, 15, 17, 18, 19, 20};
    if (type == QLatin1String("1"))
        return t1;
    if (type == QLatin1String("2"))
        return t2;
    if (type == QLatin1String("3"))
        return t3;
    return none;
}

namespace {

// The position must lie in 1 to kDoorBarPositions; position 1 is entry 0. An entry holds member
// pointers, so `m.*bar(p).dia` is that position's diameter in mark m.
const DoorBar& bar(int position) { return kDoorBars[size_t(position - 1)]; }

} // namespace

// The needs grow with the type: "2" adds the right-hand sizes, "3" the left-hand ones as well. An
// unlisted type needs only its own text and the maximum sizes, as it has no bar positions. Only
// empty texts count as missing, so "0" passes.
bool DoorMark_IsComplete(const DoorMark& m, const QString& tekkinInpSw)
{
    const bool bars = tekkinInpSw == QLatin1String("1");
    if (!bars && tekkinInpSw != QLatin1String("0"))
        return true;
    if (m.OpeningType.isEmpty() || m.maxW.isEmpty() || m.maxH.isEmpty())
        return false;
    const QString& t = m.OpeningType;
    const bool right = t == QLatin1String("2") || t == QLatin1String("3");
    if (right && (m.wR.isEmpty() || m.hR.isEmpty()))
        return false;
    if (t == QLatin1String("3") && (m.wL.isEmpty() || m.hL.isEmpty()))
        return false;
    if (bars)
        for (int p : DoorType_Positions(t))
            if ((m.*bar(p).count).isEmpty() || (m.*bar(p).dia).isEmpty())
                return false;
    return true;
}

int DoorList_FirstIncomplete(const std::vector<DoorMark>& marks, const QString& tekkinInpSw)
{
    for (size_t i = 0; i < marks.size(); ++i)
        if (!DoorMark_IsComplete(marks[i], tekkinInpSw))
            return int(i) + 1;
    return 0;
}

bool DoorBarKei_Mismatch(const DoorMark& m)
{
    auto dia = [&](int p) -> const QString& { return m.*bar(p).dia; };
    auto set = [&](int p) { return qrt95::ListField_Number(dia(p)) > 0; };
    // both set and their texts differ
    auto pair = [&](int p, int q) { return set(p) && set(q) && dia(p) != dia(q); };
    // a set diameter that differs from the last set one
    auto diagonals = [&](std::initializer_list<int> ps) {
        // One set diameter is enough as reference, since all equal to it are equal to each other.
        // With "13", "" and "16" it is "16", and the "13" differs. With none set it stays null,
        // and the second loop never reads it.
        const QString* ref = nullptr;
        for (int p : ps)
            if (set(p))
                ref = &dia(p);
        for (int p : ps)
            if (set(p) && dia(p) != *ref)
                return true;
        return false;
    };
    const QString& t = m.OpeningType;
    if (t == QLatin1String("1")) {
        // Positions 1/3 and 2/4 compare as numbers, so two spellings of one number agree here,
        // while `pair` would report them.
        if (set(1) && set(3) && qrt95::ListField_Number(dia(1)) != qrt95::ListField_Number(dia(3)))
            return true;
        if (set(2) && set(4) && qrt95::ListField_Number(dia(2)) != qrt95::ListField_Number(dia(4)))
            return true;
        if (set(13) && set(14) && set(15) && set(16) &&
            (dia(13) != dia(14) || dia(14) != dia(15) || dia(15) != dia(16)))
            return true;
        if (set(13) && set(14) && set(15) && (dia(13) != dia(14) || dia(14) != dia(15)))
            return true;
        return pair(13, 14);
    }
    if (t == QLatin1String("2"))
        // the right verticals (7 above the notch, 8 at its side) after the left one with 7
        return pair(2, 11) || pair(1, 7) || pair(7, 8) || diagonals({13, 14, 15, 17, 19});
    if (t == QLatin1String("3"))
        return pair(2, 12) || pair(5, 7) || pair(9, 10) || pair(8, 6) || diagonals({20, 18, 14, 15, 17, 19});
    return false;
}

void DoorMark_EmptyUnused(DoorMark& m)
{
    const std::vector<int>& used = DoorType_Positions(m.OpeningType);
    // Without this return, a mark of no type or an unlisted one would lose the bars of every
    // position.
    if (used.empty())
        return;
    // For type "1" this empties positions 5 to 12 and 17 to 20.
    for (int p = 1; p <= kDoorBarPositions; ++p)
        if (std::find(used.begin(), used.end(), p) == used.end()) {
            (m.*bar(p).count).clear();
            (m.*bar(p).dia).clear();
        }
}

// A field outside kDoorItems keeps the target's value, so whatever else is wanted must be copied
// separately, as DoorMarks_Gather does with Symbol and Number.
void DoorMark_CopyValues(const DoorMark& source, DoorMark& target)
{
    target.OpeningType = source.OpeningType;
    for (const DoorItem& it : kDoorItems)
        target.*it.field = source.*it.field;
}

} // namespace qrt95
