#pragma once
// What the main-bar rows of a beam ask of the beam's ends, looked up once a beam, and the
// rows of a beam's main bars kept by everything else they are made of.
#include "calc/beamcalc/beam_plan_key.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/rebar/beam_plan.h"
#include "shared/model/rebar/beam_main_bars.h"
#include "shared/model/rebar/beam_pass_counts.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace calc {

// One look-up at a beam's ends: what was asked (the kind and, for the column look-ups, the
// two end codes) and the answer. Kept with rows, an end code that was the beam's own at the
// start of its rows stands for whichever code that beam has (own, the text left empty).
// Lengths compare by their bits.
struct BeamEndAnswer {
    enum Kind : int8_t { WallColumns, TopColumns, MechStart, MechEnd, WallBelowStart, WallBelowEnd };
    Kind kind = WallColumns;
    QString code1, code2;
    bool own1 = false, own2 = false;
    int16_t flag = 0;              // an end on a wall column; a wall below
    float first = 0, second = 0;   // m
    bool operator==(const BeamEndAnswer& o) const
    {
        return kind == o.kind && flag == o.flag && std::bit_cast<uint32_t>(first) == std::bit_cast<uint32_t>(o.first)
               && std::bit_cast<uint32_t>(second) == std::bit_cast<uint32_t>(o.second) && code1 == o.code1
               && code2 == o.code2 && own1 == o.own1 && own2 == o.own2;
    }
};

// The answers a beam's look-ups gave; while `asked` is set every look-up is appended to it,
// in the kept form for the beam's own codes own1 and own2.
struct BeamEndAnswers {
    std::vector<BeamEndAnswer> known;
    std::vector<BeamEndAnswer>* asked = nullptr;
    QString own1, own2;
};

// What the main-bar rows read of an end code besides its look-ups: whether it is "A", "",
// "J" or "j", its text before the first "№" and whether it holds "/2№" (which make its
// continuation term); the beam beyond a pass code names is not read.
struct BeamEndCodeForm {
    int8_t kind;
    bool half;
    QString head;
    bool operator==(const BeamEndCodeForm&) const = default;
};

// A list entry as the main-bar rows read it: its layers and its depth at the end (a
// cantilever's tip).
struct BeamBarsEntry {
    qrt95::MixedSplit layers;
    QString endDepth;
    bool operator==(const BeamBarsEntry&) const = default;
    friend size_t qHash(const BeamBarsEntry& e, size_t seed = 0)
    {
        return qHashMulti(seed, e.layers.dia1, e.layers.first[0], e.layers.first[1], e.endDepth);
    }
};

// The floor's texts the main-bar rows read: its anchorage lengths and the settings.
struct BeamBarsFloorTexts {
    qrt95::SheetDimension L1, L2, L3;
    QString wallBeamSw;
    QString jobL2, jobL3, jobWallBeamSw, jobSD390Dia;   // of the job settings the bar texts read
    bool operator==(const BeamBarsFloorTexts&) const = default;
};

// Equal code units, as QString's == (a null text equals an empty one).
inline bool BeamText_Same(const QString& a, const QString& b)
{
    return a.size() == b.size() &&
           (a.constData() == b.constData() || std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0);
}
// The same of formulas.
inline bool BeamText_Same(const qrt95::SheetFormula& a, const qrt95::SheetFormula& b) { return BeamText_Same(a.text(), b.text()); }
// Equal texts (or formulas) one by one, as QVector's ==.
template <class Text>
bool BeamTexts_Same(const QVector<Text>& a, const QVector<Text>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!BeamText_Same(a[i], b[i]))
            return false;
    return true;
}
// A hash of a text's code units (FNV-1a) after h.
inline size_t BeamText_Hash(const QString& t, size_t h)
{
    const QChar* p = t.constData();
    for (qsizetype i = 0; i < t.size(); ++i)
        h = (h ^ p[i].unicode()) * 0x100000001b3ull;
    return h;
}

struct BeamMainBarsKey;
// The parts of a BeamMainBarsKey where they are: the rows are looked up without copying them
// (a qrt95::KeyProbe).
struct BeamMainBarsProbe {
    int entry, floorTexts;
    const QString& name;
    const BeamEndCodeForm& code1;
    const BeamEndCodeForm& code2;
    bool ancStart, ancEnd;
    bool firstRows;
    uint32_t span, mechStart, mechEnd;
    const qrt95::PassCounts& pass;
    const QString& firstSpanText;
    const QString& L;
    const QString& S;
    static BeamMainBarsProbe of(const BeamMainBarsKey& k);
    // few keys differ in the rest alone
    size_t hash() const
    {
        size_t h = 0xcbf29ce484222325ull ^ (size_t(uint32_t(entry)) << 32 | uint32_t(floorTexts));
        h = BeamText_Hash(name, h * 0x100000001b3ull);
        const size_t flags = size_t(uint8_t(code1.kind)) | size_t(code1.half) << 8 | size_t(uint8_t(code2.kind)) << 16 |
                             size_t(code2.half) << 24 | size_t(firstRows) << 32;
        return ((h ^ flags) * 0x100000001b3ull ^ span) * 0x100000001b3ull;
    }
    bool sameAs(const BeamMainBarsKey& k) const;
    BeamMainBarsKey key() const;
};

// Everything a plain beam's main-bar rows read but the look-ups at its ends.
struct BeamMainBarsKey {
    int entry, floorTexts;   // their numbers in the run (BeamRunKept)
    QString name;
    BeamEndCodeForm code1, code2;
    bool ancStart, ancEnd;   // mechanical anchorage asked at an end
    bool firstRows;          // the beam has no rows yet
    uint32_t span, mechStart, mechEnd;   // bits
    qrt95::PassCounts pass;
    QString firstSpanText, L, S;
    bool operator==(const BeamMainBarsKey&) const = default;
    friend size_t qHash(const BeamMainBarsKey& k, size_t seed = 0) { return BeamMainBarsProbe::of(k).hash() ^ seed; }
};

inline BeamMainBarsProbe BeamMainBarsProbe::of(const BeamMainBarsKey& k)
{
    return {k.entry, k.floorTexts, k.name,      k.code1, k.code2, k.ancStart, k.ancEnd, k.firstRows,
            k.span,  k.mechStart,  k.mechEnd,   k.pass,  k.firstSpanText,     k.L,      k.S};
}

inline bool BeamMainBarsProbe::sameAs(const BeamMainBarsKey& k) const
{
    const auto sameForm = [](const BeamEndCodeForm& a, const BeamEndCodeForm& b) {
        return a.kind == b.kind && a.half == b.half && BeamText_Same(a.head, b.head);
    };
    const auto sameTexts = [](const std::array<qrt95::SheetCount, 2>& a, const std::array<qrt95::SheetCount, 2>& b) {
        return BeamText_Same(a[0].text(), b[0].text()) && BeamText_Same(a[1].text(), b[1].text());
    };
    return entry == k.entry && floorTexts == k.floorTexts && ancStart == k.ancStart && ancEnd == k.ancEnd &&
           firstRows == k.firstRows && span == k.span && mechStart == k.mechStart && mechEnd == k.mechEnd &&
           sameForm(code1, k.code1) && sameForm(code2, k.code2) && BeamText_Same(name, k.name) &&
           sameTexts(pass.topFirst, k.pass.topFirst) && sameTexts(pass.topSecond, k.pass.topSecond) &&
           sameTexts(pass.botFirst, k.pass.botFirst) && sameTexts(pass.botSecond, k.pass.botSecond) &&
           BeamText_Same(firstSpanText, k.firstSpanText) && BeamText_Same(L, k.L) && BeamText_Same(S, k.S);
}

inline BeamMainBarsKey BeamMainBarsProbe::key() const
{
    return {entry, floorTexts, name, code1, code2, ancStart, ancEnd, firstRows, span, mechStart, mechEnd, pass,
            firstSpanText, L, S};
}

// What the rows leave besides themselves.
struct BeamMainBarsLeft {
    bool anchored1 = false, anchored2 = false;   // the end's code became "A"
    float mechStart = 0, mechEnd = 0;
    qrt95::BeamEndTerms lastEnds;
    QString firstSpanText;
};

// A list entry as the stirrup, web-bar, spacer and downturn rows read it.
struct BeamStirrupsEntry {
    using Mark = qrt95::BeamMarkRecord;
    static constexpr std::array<qrt95::BemText, 17> kTexts{
        &Mark::LstrpType, &Mark::MstrpType, &Mark::RstrpType, &Mark::LstrpKei,  &Mark::MstrpKei,  &Mark::RstrpKei,
        &Mark::LstrpKan,  &Mark::MstrpKan,  &Mark::RstrpKan,  &Mark::BodyHon,   &Mark::BodyKei,   &Mark::HBtomeKei,
        &Mark::HBtomeKan, &Mark::RkSkKei,   &Mark::RkSkHon,   &Mark::RkStrpKei, &Mark::RkStrpKan};
    std::array<QString, 17> texts;   // by kTexts
    static BeamStirrupsEntry of(const Mark& m)
    {
        BeamStirrupsEntry e;
        for (size_t k = 0; k < kTexts.size(); ++k)
            e.texts[k] = m.*kTexts[k];
        return e;
    }
    // A hash of the mark's texts in place, and whether this is the mark's entry.
    static size_t hashOf(const Mark& m)
    {
        size_t h = 0xcbf29ce484222325ull;
        for (const qrt95::BemText t : kTexts)
            h = BeamText_Hash(m.*t, h * 0x100000001b3ull);
        return h;
    }
    bool isOf(const Mark& m) const
    {
        for (size_t k = 0; k < kTexts.size(); ++k)
            if (!BeamText_Same(texts[k], m.*kTexts[k]))
                return false;
        return true;
    }
};

struct BeamStirrupsKey;
// The parts of a BeamStirrupsKey where they are (a qrt95::KeyProbe).
struct BeamStirrupsProbe {
    int entry;
    const QString& name;
    const QString& W;
    const QString& Dt;
    const QString& S;
    const qrt95::SheetDimension& L2;
    const QString& hookSpec;
    const QString& SD390Dia;
    bool wallStart, wallEnd;
    static BeamStirrupsProbe of(const BeamStirrupsKey& k);
    // a name has few widths and depths
    size_t hash() const
    {
        size_t h = BeamText_Hash(name, (0xcbf29ce484222325ull ^ uint32_t(entry)) * 0x100000001b3ull);
        h = BeamText_Hash(S, (h ^ (size_t(wallStart) | size_t(wallEnd) << 1)) * 0x100000001b3ull);
        return h;
    }
    bool sameAs(const BeamStirrupsKey& k) const;
    BeamStirrupsKey key() const;
};

// Everything a plain beam's stirrup, web-bar, spacer and downturn rows read.
struct BeamStirrupsKey {
    int entry;   // its number in the run (BeamRunKept)
    QString name, W, Dt, S;
    qrt95::SheetDimension L2;
    QString hookSpec, SD390Dia;   // of the job settings
    bool wallStart, wallEnd;
    bool operator==(const BeamStirrupsKey&) const = default;
    friend size_t qHash(const BeamStirrupsKey& k, size_t seed = 0) { return BeamStirrupsProbe::of(k).hash() ^ seed; }
};

inline BeamStirrupsProbe BeamStirrupsProbe::of(const BeamStirrupsKey& k)
{
    return {k.entry, k.name, k.W, k.Dt, k.S, k.L2, k.hookSpec, k.SD390Dia, k.wallStart, k.wallEnd};
}

inline bool BeamStirrupsProbe::sameAs(const BeamStirrupsKey& k) const
{
    return entry == k.entry && wallStart == k.wallStart && wallEnd == k.wallEnd && BeamText_Same(name, k.name) &&
           BeamText_Same(W, k.W) && BeamText_Same(Dt, k.Dt) && BeamText_Same(S, k.S) && BeamText_Same(L2.text(), k.L2.text()) &&
           BeamText_Same(hookSpec, k.hookSpec) && BeamText_Same(SD390Dia, k.SD390Dia);
}

inline BeamStirrupsKey BeamStirrupsProbe::key() const
{
    return {entry, name, W, Dt, S, L2, hookSpec, SD390Dia, wallStart, wallEnd};
}

using BeamMainBarsMemo = qrt95::CheckedBarRowsMemo<BeamMainBarsKey, BeamEndAnswer, BeamMainBarsLeft>;

// What the geometric searches found of each beam of a floor: its main-bar end codes, its
// ends' lengths in wall columns by the codes asked, and its ends' support kinds.
struct BeamPlanAnswers {
    struct WallColumns {
        QString code1, code2;
        int16_t flag = 0;
        float first = 0, second = 0;
    };
    struct Beam {
        int8_t foundation = -1;   // Beam_IsFoundation of its name, -1 not yet known
        // Element_Length of its centre line, and its metres as Fmt2dec writes them
        std::optional<qrt95::SheetLength> length;
        qrt95::SheetFormula lengthText;
        // its list mark by its name in the marks' main bars of serial markSerial (0 none yet)
        int mark = 0;
        quint64 markSerial = 0;
        bool codesFound = false;
        QString code1, code2;
        bool codePass[2] = {false, false};   // whether each is a pass code,
        int codePosition[2] = {0, 0};        // and the position of the beam it names
        std::vector<WallColumns> wallColumns;
        bool kindsFound = false;
        QString kind1, kind2;
        // the forms of the main-bar end codes last read, by their texts
        bool formsFound[2] = {false, false};
        QString formCodes[2];
        BeamEndCodeForm forms[2] = {};
        // what the main-bar end codes last read name of the beams beyond, by their texts
        bool beyondFound[2] = {false, false};
        QString beyondCodes[2];
        qrt95::PassBeyond beyond[2];
        // the counts those name (PassBeyond_Counts) by the codes' texts, of the marks' main
        // bars of serial passMarks (BeamRunKept::markBarsSerial; 0 none yet)
        quint64 passMarks = 0;
        QString passCodes[2];
        qrt95::PassCounts pass;
        int passMarkOf[2] = {0, 0};   // the marks beyond they were read of, 0 none
    };
    std::vector<Beam> beams;   // by position in the beam file
};

// The kept row sets (their serials, in order) a beam's bar rows are all made of.
struct BeamRowSetsKey {
    std::array<quint64, 2> sets;
    int count;
    bool operator==(const BeamRowSetsKey&) const = default;
    friend size_t qHash(const BeamRowSetsKey& k, size_t seed = 0) { return qHashMulti(seed, k.sets[0], k.sets[1], k.count); }
};

// A beam's rows as the grouping takes them (joints in their one form), made of its kept bar
// row sets and its name, concrete and formwork rows, and whether they meet the type they made
// (CalcRowType_MeetsItsRows, of the rows alone).
struct BeamGroupedRows {
    QVector<QString> name;
    QVector<qrt95::SheetFormula> concrete, formwork;
    QVector<qrt95::CalcRow> rows;
    bool meetsItsType = false;
};

// What a run of the beam calculation keeps from floor to floor (or a floor for itself). A run
// goes up the floors: a floor not above the last one begins another run, and nothing is kept
// from before it.
class BeamRunKept {
public:
    BeamMainBarsMemo mainBarRows;
    qrt95::BarRowsMemo<BeamStirrupsKey> stirrupRows;
    void enterFloor(int16_t floor);
    // The numbers of list entry `mark` of the floor (read once a floor) and of the floor's
    // texts, the same for equal ones throughout the run.
    int entryNumber(int mark, const qrt95::MixedSplit& layers, const QString& endDepth);
    int floorTextsNumber(const BeamBarsFloorTexts& texts);
    // The number of list entry `mark` of the floor as the stirrup rows read it (read once a
    // floor), the same for equal ones throughout the run.
    int stirrupsEntryNumber(int mark, const qrt95::BeamMarkRecord& m);
    // The answers of the floor's plan: those of the floor before when its plan is equal,
    // else none yet, for as many beams as the floor has.
    BeamPlanAnswers& planAnswers(const std::vector<qrt95::BeamRec>& beams,
                                 const std::vector<qrt95::FloorColumn>& columns);
    // BeamPlan_FromRecords of the beams planAnswers was last given (of the plan's key alone).
    const qrt95::BeamPlan& beamPlan() const { return beamPlan_; }
    // The main bars of the list marks by mark: those of the floor before where the names,
    // diameters and counts of its marks are the same.
    const qrt95::BeamMarkBars& markBars(const std::vector<qrt95::BeamMarkRecord>& marks);
    // Tells the main bars markBars last gave apart from all others made in the process (never 0).
    quint64 markBarsSerial() const { return markBarsSerial_; }
    // What the beam list's parsers refuse of a list mark ("" nothing), by mark - 1, with the
    // values of the mark they read; kept from the floor that last asked.
    struct MarkRefusal {
        std::array<QString, 18> values;
        QString field;
    };
    std::vector<std::optional<MarkRefusal>> refusals;
    // The grouped rows of a beam whose bar rows are the sets of `key` and whose other rows are
    // those given, kept where they made a type; nullptr when none are kept.
    const BeamGroupedRows* groupedRows(const BeamRowSetsKey& key, const QVector<QString>& name,
                                 const QVector<qrt95::SheetFormula>& concrete, const QVector<qrt95::SheetFormula>& formwork);
    void keepGroupedRows(const BeamRowSetsKey& key, BeamGroupedRows rows);
    // Which texts the readings of kept rows counted as 0 (by the order of the builder's
    // qrt95::StoredZero_Watch), by the rows' serial: a beam that takes the rows tells its own
    // texts again. Nothing kept where nothing was counted so.
    void keepCounted(quint64 serial, const std::vector<uint16_t>& counted)
    {
        if (serial != 0 && !counted.empty())
            countedBySerial_.insert(serial, counted);
    }
    const std::vector<uint16_t>* countedOf(quint64 serial) const
    {
        if (countedBySerial_.isEmpty())
            return nullptr;
        const auto it = countedBySerial_.constFind(serial);
        return it == countedBySerial_.cend() ? nullptr : &*it;
    }

private:
    int16_t lastFloor_ = 0;
    BeamPlanKey plan_;
    BeamPlanAnswers planAnswers_;
    qrt95::BeamPlan beamPlan_{0};
    bool markBarsMade_ = false;
    quint64 markBarsSerial_ = 0;
    qrt95::BeamMarkBars markBars_{0};
    std::vector<std::array<QString, 13>> markBarTexts_;   // what markBars_ was made of
    QHash<BeamBarsEntry, int> entries_;
    std::vector<BeamBarsFloorTexts> floorTexts_;
    std::vector<int> floorEntries_;   // of the floor by list mark - 1, 0 until read
    int floorTextsNow_ = 0;           // the last number given, 0 none
    struct NumberedStirrups {
        BeamStirrupsEntry entry;
        int number;
    };
    qrt95::ProbedEntries<NumberedStirrups> stirrupsEntries_;
    std::vector<int> floorStirrupsEntries_;   // of the floor by list mark - 1, 0 until read
    QHash<BeamRowSetsKey, std::vector<BeamGroupedRows>> groupedRows_;
    QHash<quint64, std::vector<uint16_t>> countedBySerial_;
};

} // namespace calc
