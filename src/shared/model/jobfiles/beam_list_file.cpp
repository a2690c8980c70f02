#include "shared/model/jobfiles/beam_list_file.h"

#include "platform/core/cp932.h"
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
    }
};

// Line i of a mark into its fields (those taken).
template <size_t N>
bool readTexts(ListMarkReading& in, BeamMarkRecord& m, const std::array<BemText, N>& fields,
               const std::array<bool, N>& taken)
{
    std::array<QString*, N> targets;
    for (size_t k = 0; k < N; ++k)
        targets[k] = taken[k] ? &(m.*fields[k]) : nullptr;
    return in.line(targets);
}

constexpr int kSpareIntValue = int(kLine1.size() + kLine2.size() + kLine3.size()) + 1;

bool readLine4(ListMarkReading& in, BeamMarkRecord& m, const TakenTexts& taken)
{
    static_assert(kLine4Values == 2 + kLine4.size());
    QString spareInt;
    std::array<QString*, kLine4Values> targets{taken.spare1 ? &m.SpareText1 : nullptr, &spareInt};
    for (size_t k = 0; k < kLine4.size(); ++k)
        targets[2 + k] = taken.line4[k] ? &(m.*kLine4[k]) : nullptr;
    if (!in.line(targets))
        return false;
    // the spare number, read by its leading number
    try {
        m.SpareInt = vb::CInt(LeadNum(spareInt));
    } catch (const vb::Error&) {
        in.fieldDamaged(kSpareIntValue);
    }
    return true;
}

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
    const double len = LeadNum(m.RkStrpAnkL), dia = LeadNum(m.RkStrpKei);
    int64_t l = 0, d = 0;
    if (!(len > 100 && dia > 0) || !rounded(len, l) || !rounded(dia, d) || d == 0)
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

// The older layout when the line after the first mark's third line is missing or holds the
// fifteen values of a mark's first line; a line of another size is told by the line count. The
// first mark's lines are taken as its reading takes them (a text cut by a line break one line).
bool isOlderLayout(ListFileLines& lines, int claimed)
{
    if (claimed < 1)
        return false;
    qsizetype i = 1;
    // the next line's values, as a line of up to `most` values (-1: the file has ended)
    auto nextLine = [&](size_t most) -> qsizetype {
        while (i < lines.size() && lines.blank(i))
            ++i;
        if (i >= lines.size())
            return -1;
        const std::vector<QString*> counted(most, nullptr);
        const ListFileLines::MarkLine m = lines.markLine(i, counted);
        i += m.lines;
        return m.values;
    };
    for (size_t most : {kLine1.size(), kLine2.size(), kLine3.size()})
        if (nextLine(most) < 0)
            return true;
    const qsizetype n = nextLine(kLine1.size());
    if (n < 0 || n == qsizetype(kLine1.size()))
        return true;
    if (n == kLine4Values)
        return false;
    return lines.size() - 1 == 3 * qsizetype(claimed);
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
    for (BemText d : {kBemTopDia.L, kBemTopDia.M, kBemTopDia.R, kBemBottomDia.L, kBemBottomDia.M, kBemBottomDia.R})
        if (f == d)
            return ListField_Number(m.*f, DMark::Joins);
    return ListField_Number(m.*f);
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
    int claimed = 0;
    r.olderLayout = lines.size() > 0 && ListLine_Count(lines.line(0), claimed) && isOlderLayout(lines, claimed);
    const bool four = !r.olderLayout;
    ListMarks_Read(
        lines, r, r.marks, r.kept, kBemListMaxMarks, bemFieldNames(),
        [&](ListMarkReading& in, BeamMarkRecord& m) {
            if (!readTexts(in, m, kLine1, taken.line1))
                return;
            line1Rules(m);
            if (!readTexts(in, m, kLine2, taken.line2))
                return;
            line2Rules(m);
            if (readTexts(in, m, kLine3, taken.line3) && four && readLine4(in, m, taken))
                anchorageFromMillimetres(m);
        },
        [](const BeamMarkRecord& m) { return m.MarkName; });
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

void BemMark_WriteCopy(BeamMarkRecord& m)
{
    if (m.DanmenType == QStringLiteral("全断")) {
        m.LstrpKei = m.RstrpKei = m.MstrpKei;
        m.LstrpKan = m.RstrpKan = m.MstrpKan;
    }
}

bool BemText_ReadsBack(const QString& text) { return vb::Field_ReadsBack(text); }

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

template <size_t N> QString lineText(const BeamMarkRecord& m, const std::array<BemText, N>& fields)
{
    QStringList values;
    for (BemText f : fields)
        values << vb::Field(m.*f).writeText();
    return values.join(QLatin1Char(','));
}

} // namespace

BemListWriteResult BemList_WriteFile(const QString& winPath, std::vector<BeamMarkRecord>& marks,
                                     const ListKept<BeamMarkRecord>& kept)
{
    BemListWriteResult r;
    for (BeamMarkRecord& m : marks)
        BemMark_WriteCopy(m);
    if (kept.unreadRest()) {
        r.status = BemListWriteStatus::NotReadWhole;
        return r;
    }
    if (marks.size() > size_t(kBemListMaxMarks)) {
        r.status = BemListWriteStatus::TooMany;
        return r;
    }
    for (const BeamMarkRecord& m : marks)
        if (!markReadsBack(m)) {
            r.status = BemListWriteStatus::Unreadable;
            r.markName = m.MarkName;
            return r;
        }
    const bool written = JobFile_Rewrite(winPath, [&](vb::OutputFile& out) {
        ListKeptLines keptLines(kept);
        out.write({int16_t(marks.size())});
        for (const BeamMarkRecord& m : marks) {
            if (const QByteArray* asRead = keptLines.lineOf(m)) {
                out.printBytes(*asRead);
                continue;
            }
            out.print(lineText(m, kLine1));
            out.print(lineText(m, kLine2));
            out.print(lineText(m, kLine3));
            out.print(vb::Field(m.SpareText1).writeText() + QLatin1Char(',') + vb::Field(m.SpareInt).writeText()
                      + QLatin1Char(',') + lineText(m, kLine4));
        }
    });
    if (!written)
        r.status = BemListWriteStatus::Failed;
    return r;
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
