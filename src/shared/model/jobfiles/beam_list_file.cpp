#include "shared/model/jobfiles/beam_list_file.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_lines.h"
#include "shared/model/state/job_context.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qrt95 {

namespace {

using R = BeamMarkRecord;

// The file order of the texts of lines 1 to 3; line 4 is SpareText1, SpareInt, then kLine4.
const std::array<BemText, 15> kLine1{&R::MarkName, &R::PlanWidth, &R::DanmenType, &R::UpLhon, &R::UpMhon,
                                     &R::UpRhon,   &R::UpLkei,    &R::UpMkei,     &R::UpRkei, &R::DnLhon,
                                     &R::DnMhon,   &R::DnRhon,    &R::DnLkei,     &R::DnMkei, &R::DnRkei};
const std::array<BemText, 13> kLine2{&R::LstrpType, &R::MstrpType, &R::RstrpType, &R::LstrpKei, &R::MstrpKei,
                                     &R::RstrpKei,  &R::LstrpKan,  &R::MstrpKan,  &R::RstrpKan, &R::BodyHon,
                                     &R::BodyKei,   &R::HBtomeKei, &R::HBtomeKan};
const std::array<BemText, 11> kLine3{&R::GLCL,  &R::Lhanti, &R::Rhanti, &R::Lwide, &R::Mwide, &R::Rwide,
                                     &R::Lheigt, &R::Mheigt, &R::Rheigt, &R::StCon, &R::Guri};
const std::array<BemText, 7> kLine4{&R::RkSkKei,    &R::RkSkHon,    &R::RkStrpKei, &R::RkStrpKan,
                                    &R::RkStrpAnkL, &R::SpareText8, &R::SpareText9};
constexpr int kLine4Values = 9;

// The texts the reading rules and the list's messages take from: read in every reading.
const std::array<BemText, 6> kRuleTexts{&R::MarkName, &R::DanmenType, &R::LstrpKei,
                                        &R::LstrpKan, &R::RkStrpKei,  &R::RkStrpAnkL};

// Which of a line's texts a reading takes: all, or those asked for and the rules' own.
template <size_t N> std::array<bool, N> textsTaken(const std::array<BemText, N>& fields, std::span<const BemText> only)
{
    std::array<bool, N> taken;
    for (size_t k = 0; k < N; ++k)
        taken[k] = only.empty() || std::find(only.begin(), only.end(), fields[k]) != only.end()
                   || std::find(kRuleTexts.begin(), kRuleTexts.end(), fields[k]) != kRuleTexts.end();
    return taken;
}

struct TakenTexts {
    std::array<bool, kLine1.size()> line1;
    std::array<bool, kLine2.size()> line2;
    std::array<bool, kLine3.size()> line3;
    std::array<bool, kLine4.size()> line4;
    bool spare1 = true;
    explicit TakenTexts(std::span<const BemText> only)
        : line1(textsTaken(kLine1, only)), line2(textsTaken(kLine2, only)), line3(textsTaken(kLine3, only)),
          line4(textsTaken(kLine4, only)),
          spare1(only.empty() || std::find(only.begin(), only.end(), &R::SpareText1) != only.end())
    {
        // an end's stirrup is the middle one's in a 全断 mark (BemMark_WriteCopy): taken with it
        if (line2[3] || line2[5] || line2[6] || line2[8])
            line1[2] = line2[4] = line2[7] = true;   // DanmenType, MstrpKei, MstrpKan
    }
};

// The values of a mark by their names, in file order.
const std::vector<QString>& bemFieldNames()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> n{QStringLiteral("符号"), QStringLiteral("平面の梁幅"), QStringLiteral("断面タイプ")};
        const QString at[] = {QStringLiteral("左端"), QStringLiteral("中央"), QStringLiteral("右端")};
        auto three = [&](const QString& what) {
            for (const QString& p : at)
                n.push_back(what + QLatin1Char(' ') + p);
        };
        three(QStringLiteral("上端筋本数"));
        three(QStringLiteral("上端筋径"));
        three(QStringLiteral("下端筋本数"));
        three(QStringLiteral("下端筋径"));
        three(QStringLiteral("ｽﾀﾗｯﾌﾟ種類"));
        three(QStringLiteral("ｽﾀﾗｯﾌﾟ径"));
        three(QStringLiteral("ｽﾀﾗｯﾌﾟ間隔"));
        n.insert(n.end(), {QStringLiteral("腹筋本数"), QStringLiteral("腹筋径"), QStringLiteral("幅止筋径"),
                           QStringLiteral("幅止筋間隔"), QStringLiteral("GL-CL"), QStringLiteral("ハンチ 左端"),
                           QStringLiteral("ハンチ 右端")});
        three(QStringLiteral("梁幅"));
        three(QStringLiteral("梁せい"));
        n.insert(n.end(), {QStringLiteral("捨ｺﾝ"), QStringLiteral("砂利"), QStringLiteral("予備 1"),
                           QStringLiteral("予備 2"), QStringLiteral("受筋径"), QStringLiteral("受筋本数"),
                           QStringLiteral("補強ｽﾀﾗｯﾌﾟ径"), QStringLiteral("補強ｽﾀﾗｯﾌﾟ間隔"),
                           QStringLiteral("補強ｽﾀﾗｯﾌﾟ定着"), QStringLiteral("予備 8"), QStringLiteral("予備 9")});
        return n;
    }();
    return names;
}

// A whole number of the value, halves to even; false beyond 32 bits.
bool rounded(double v, int64_t& out)
{
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<int32_t>::max()))
        return false;
    out = int64_t(std::nearbyint(v));
    return true;
}

// An anchorage in millimetres becomes its multiple of the stirrup diameter; a multiple over
// 100 would be taken for millimetres again at the next reading, so the text stays.
void anchorageFromMillimetres(BeamMarkRecord& m)
{
    const double len = LeadNum(m.RkStrpAnkL);
    if (!(len > 100))
        return;
    const double dia = LeadNum(m.RkStrpKei);
    int64_t l = 0, d = 0;
    if (!(dia > 0) || !rounded(len, l) || !rounded(dia, d) || d == 0)
        return;
    // (a length in a form no entry writes, "1e3", is kept as stored)
    const FieldNumber entered = CalcField_Entered(m.RkStrpAnkL);
    if (entered.damaged() || entered.tooLarge())
        return;
    const int64_t q = l / d;
    if (q <= 100)
        m.RkStrpAnkL = QString::number(q);
}

void line1Rules(BeamMarkRecord& m)
{
    if (m.DanmenType == QStringLiteral("内端中央外端"))
        m.DanmenType = QStringLiteral("始端中央終端");
}

void line2Rules(BeamMarkRecord& m)
{
    if (m.DanmenType == QStringLiteral("両端中央")) {
        m.RstrpKei = m.LstrpKei;
        m.RstrpKan = m.LstrpKan;
    }
}

// The targets of a line's fields (those taken), appended to `all`.
template <size_t N, size_t M>
void textTargets(BeamMarkRecord& m, const std::array<BemText, N>& fields, const std::array<bool, N>& taken,
                 std::array<QString*, M>& all, size_t& at)
{
    for (size_t k = 0; k < N; ++k)
        all[at++] = taken[k] ? &(m.*fields[k]) : nullptr;
}

constexpr int kSpareIntValue = int(kLine1.size() + kLine2.size() + kLine3.size()) + 1;

// One mark: its three or four lines, then the reading rules; the spare number of line 4 read by
// its leading number.
void readBeamMark(ListMarkReading& in, BeamMarkRecord& m, const TakenTexts& taken, bool four)
{
    static_assert(kLine4Values == 2 + kLine4.size());
    QString spareInt;
    std::array<QString*, kLine1.size() + kLine2.size() + kLine3.size() + size_t(kLine4Values)> all;
    size_t targets = 0;
    textTargets(m, kLine1, taken.line1, all, targets);
    textTargets(m, kLine2, taken.line2, all, targets);
    textTargets(m, kLine3, taken.line3, all, targets);
    if (four) {
        all[targets++] = taken.spare1 ? &m.SpareText1 : nullptr;
        all[targets++] = &spareInt;
        textTargets(m, kLine4, taken.line4, all, targets);
    }
    const std::span<QString* const> t(all.data(), targets);
    static constexpr int counts[] = {int(kLine1.size()), int(kLine2.size()), int(kLine3.size()), kLine4Values};
    in.laidOut(counts, true);
    size_t at = 0;
    bool lastRead = true;
    for (size_t n : {kLine1.size(), kLine2.size(), kLine3.size(), size_t(four ? kLine4Values : 0)}) {
        if (n == 0 || !lastRead)
            break;
        lastRead = in.line(t.subspan(at, n));
        at += n;
    }
    lastRead = in.asWholeLines(t) || lastRead;
    line1Rules(m);
    line2Rules(m);
    // a mark the write's copy changes is read as written, its lines kept as the file holds them
    // (a reading of some texts only copies none it did not take)
    if (taken.line2[4] && taken.line2[7] && BemMark_WriteCopy(m))   // MstrpKei, MstrpKan
        in.keepAsHeld();
    if (!four || !lastRead)
        return;
    try {
        m.SpareInt = vb::CInt(LeadNum(spareInt));
    } catch (const vb::Error&) {
        in.fieldDamaged(kSpareIntValue);
    }
    anchorageFromMillimetres(m);
}

template <size_t N> QString lineText(const BeamMarkRecord& m, const std::array<BemText, N>& fields)
{
    QStringList values;
    for (BemText f : fields)
        values << vb::Field(m.*f).writeText();
    return values.join(QLatin1Char(','));
}

// A mark's fourth line as its writer writes it.
QString line4Text(const BeamMarkRecord& m)
{
    return vb::Field(m.SpareText1).writeText() + QLatin1Char(',') + vb::Field(m.SpareInt).writeText()
           + QLatin1Char(',') + lineText(m, kLine4);
}

// The older layout when the line after the first mark's third line is missing or holds the
// fifteen values of a mark's first line; a line of another size is told by the line count (claimed;
// -1 where the count line does not read, and 0, which gives no marks to tell by: the newer layout
// then). The first mark's lines are taken as its reading takes them (a text cut by a line break
// one line).
// unsure: told from lines a damaged mark may have made so (the lines after the first mark's
// first three, or the count): the other layout may read the file with fewer marks damaged.
bool isOlderLayout(ListFileLines& lines, int claimed, bool& unsure)
{
    unsure = false;
    if (lines.size() < 2)
        return false;
    qsizetype i = 1;
    // the next line's values, as a line of up to `most` values (-1: the file has ended); as the
    // reading takes it, no text left open runs on over a whole line of either layout's
    static constexpr int counts[] = {int(kLine1.size()), int(kLine2.size()), int(kLine3.size()), kLine4Values};
    auto nextLine = [&](size_t most) -> qsizetype {
        while (i < lines.size() && lines.blank(i))
            ++i;
        if (i >= lines.size())
            return -1;
        const std::vector<QString*> counted(most, nullptr);
        const ListFileLines::MarkLine m = lines.markLine(i, counted, counts);
        i += m.lines;
        return m.values;
    };
    // the first mark's whole lines up to the values of three lines: all of a mark of the newer
    // layout where its lines are broken elsewhere than its writer breaks them
    constexpr qsizetype kThreeLines = qsizetype(kLine1.size() + kLine2.size() + kLine3.size());
    qsizetype values = 0;
    for (qsizetype n = 0; values < kThreeLines && (n = nextLine(size_t(kThreeLines + kLine4Values))) >= 0;)
        values += n;
    if (values == kThreeLines + kLine4Values)
        return false;
    i = 1;
    qsizetype third = 0;
    for (size_t most : {kLine1.size(), kLine2.size(), kLine3.size()})
        if ((third = nextLine(most)) < 0)
            return true;
    const qsizetype n = nextLine(kLine1.size());
    // (from here on told from lines a damaged line of either layout may stand for)
    unsure = true;
    // a third line of the nine values of a fourth before a first line: the newer layout, a line
    // of the first mark missing (an older third line holds eleven)
    if (third == kLine4Values && n == qsizetype(kLine1.size()))
        return false;
    if (n == qsizetype(kLine1.size())) {
        // a first line after three: the older layout, unless the second mark's fourth line
        // follows its third (the first mark's fourth line missing)
        for (size_t most : {kLine2.size(), kLine3.size()})
            if (nextLine(most) < 0)
                return true;
        return nextLine(kLine1.size()) != kLine4Values;
    }
    if (n < 0)
        return true;
    if (n == kLine4Values)
        return false;
    return claimed > 0 && lines.size() - 1 == 3 * qsizetype(claimed);
}

} // namespace

const BeamMarkRecord* BemMark_Find(const std::vector<BeamMarkRecord>& marks, const QString& name)
{
    for (const BeamMarkRecord& m : marks)
        if (m.MarkName == name)
            return &m;
    return nullptr;
}

double BemField_Number(const BeamMarkRecord& m, BemText f)
{
    // a main-bar diameter as the beam calculation reads it: its first whole diameter
    return BemField_JoinsDias(f) ? BarDia_Value(m.*f, DMark::Joins) : ListField_Number(m.*f);
}

QString BemListFileName(double floor) { return FloorFileName(QStringLiteral("BEMlist"), floor); }

QString BemMarkNames_Text(const QStringList& names) { return ListMarkNames_Text(names); }

QString BemListRead::message(const QString& fileName) const
{
    static const ListReadWords words{.list = QStringLiteral("梁リスト"),
                                     .unit = QStringLiteral("符号"),
                                     .holder = QStringLiteral("この階の梁リスト")};
    return ListRead_Message(*this, words, fileName, {.read = qsizetype(marks.size()), .limit = kBemListMaxMarks});
}

BemListRead BemList_ReadFile(const QString& winPath, std::span<const BemText> only)
{
    const TakenTexts taken(only);
    BemListRead r;
    ListFileLines lines(winPath);
    // told from the marks' lines alike whether the count line reads or not (-1), so that a file
    // written with its count mended reads as it did
    int claimed = 0;
    const bool counted = lines.size() > 0 && ListLine_Count(lines.line(0), claimed);
    bool unsure = false;
    r.olderLayout = isOlderLayout(lines, counted ? claimed : -1, unsure);
    auto readAs = [&](BemListRead& into, bool older) {
        into.olderLayout = older;
        ListMarks_Read(
            lines, into, into.marks, into.kept, kBemListMaxMarks, bemFieldNames(),
            [&](ListMarkReading& in, BeamMarkRecord& m) { readBeamMark(in, m, taken, !older); },
            [](const BeamMarkRecord& m) { return m.MarkName; });
    };
    readAs(r, r.olderLayout);
    // a layout told from lines a damage may have made so: the other layout's reading where it
    // damages fewer marks (a file cut, or not of its count, one more), so that one damaged line
    // damages its own mark only and a file whose count line a write mended reads as it did; where
    // both damage as many, the newer layout, the one a save writes (under a count that reads, the
    // older reading may join a text left open that it cannot join under one that does not, and
    // so only draw level with the newer one: the file saved must not then read otherwise)
    auto damage = [&](const BemListRead& x) {
        return x.damaged.size() + (x.cut ? 1 : 0) + (counted && x.inFile != claimed ? 1 : 0);
    };
    if (unsure && damage(r) > 0) {
        BemListRead other;
        readAs(other, !r.olderLayout);
        if (damage(other) < damage(r) || (damage(other) == damage(r) && !other.olderLayout))
            r = std::move(other);
    }
    // a file in the older layout is written in the newer one, where a damaged mark's lines as the
    // file holds them would not read as they did (a damaged mark is kept unless the end of the
    // file cut it); a mark read whole from lines its writer does not write is written anew
    if (r.olderLayout) {
        r.olderKept = std::any_of(r.damaged.begin(), r.damaged.end(),
                                  [&](int d) { return !(r.cut && d == r.inFile); });
        if (!r.olderKept)
            r.kept.marks.clear();
    }
    // a reading of some texts only leaves the others empty: no write may replace the file from it
    r.kept.rewrite = only.empty() ? r.mayRewrite() : MayRewrite::No;
    return r;
}

BemListRead BemList_Read(double floor) { return BemList_ReadFile(JobFilePath(BemListFileName(floor))); }

BemListRead BemList_ReadTexts(double floor, std::span<const BemText> only)
{
    return BemList_ReadFile(JobFilePath(BemListFileName(floor)), only);
}

int BemListMark_Find(const std::vector<BeamMarkRecord>& marks, const QString& planBeamName)
{
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i].MarkName == planBeamName)
            return int(i + 1);
    return 0;
}

bool BemMark_WriteCopy(BeamMarkRecord& m)
{
    if (m.DanmenType != QStringLiteral("全断"))
        return false;
    const bool changes = m.LstrpKei != m.MstrpKei || m.RstrpKei != m.MstrpKei || m.LstrpKan != m.MstrpKan
                         || m.RstrpKan != m.MstrpKan;
    m.LstrpKei = m.RstrpKei = m.MstrpKei;
    m.LstrpKan = m.RstrpKan = m.MstrpKan;
    return changes;
}

bool BemText_ReadsBack(const QString& text) { return ListText_Writable(text); }

namespace {

bool markReadsBack(const BeamMarkRecord& m)
{
    auto all = [&](const auto& fields) {
        for (BemText f : fields)
            if (!BemText_ReadsBack(m.*f))
                return false;
        return true;
    };
    return all(kLine1) && all(kLine2) && all(kLine3) && all(kLine4) && BemText_ReadsBack(m.SpareText1);
}

} // namespace

BemListWriteResult BemList_WriteFile(const QString& winPath, std::vector<BeamMarkRecord>& marks,
                                     const ListKept<BeamMarkRecord>& kept)
{
    for (BeamMarkRecord& m : marks)
        BemMark_WriteCopy(m);
    auto writeMark = [](vb::OutputFile& out, const BeamMarkRecord& m) {
        out.print(lineText(m, kLine1));
        out.print(lineText(m, kLine2));
        out.print(lineText(m, kLine3));
        out.print(line4Text(m));
    };
    return ListFile_RewriteNamed(winPath, marks, kBemListMaxMarks, kept, markReadsBack, writeMark,
                                 [](const BeamMarkRecord& m) { return m.MarkName; });
}

BemListWriteResult BemList_Write(double floor, std::vector<BeamMarkRecord>& marks, const ListKept<BeamMarkRecord>& kept)
{
    jobContext().FloorNo = FloorSuffix(floor);
    return BemList_WriteFile(JobFilePath(BemListFileName(floor)), marks, kept);
}

QString BemListWrite_Message(const BemListWriteResult& r, const QString& fileName)
{
    return ListFileWrite_Message(r.status, r.markName, QStringLiteral("この階の梁リスト"), QStringLiteral("梁リスト"),
                                 kBemListMaxMarks, fileName);
}

} // namespace qrt95
