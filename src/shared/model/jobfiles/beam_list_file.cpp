#include "shared/model/jobfiles/beam_list_file.h"

#include "platform/core/cp932.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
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

// A text the writer would refuse (BemText_ReadsBack) is not taken: false when one of the targets
// held such a text, which is left empty.
bool dropUnwritable(std::span<QString* const> targets)
{
    bool ok = true;
    for (QString* t : targets)
        if (t && !BemText_ReadsBack(*t)) {
            t->clear();
            ok = false;
        }
    return ok;
}

// Line i into its fields (those taken); false when it does not hold exactly their values.
template <size_t N>
bool readTexts(ListFileLines& lines, qsizetype i, BeamMarkRecord& m, const std::array<BemText, N>& fields,
               const std::array<bool, N>& taken)
{
    std::array<QString*, N> targets;
    for (size_t k = 0; k < N; ++k)
        targets[k] = taken[k] ? &(m.*fields[k]) : nullptr;
    const ListFileLines::Count c = lines.splitInto(i, targets);
    return dropUnwritable(targets) && !c.failed && c.values == qsizetype(N);
}

bool readLine4(ListFileLines& lines, qsizetype i, BeamMarkRecord& m, const TakenTexts& taken)
{
    static_assert(kLine4Values == 2 + kLine4.size());
    QString spareInt;
    std::array<QString*, kLine4Values> targets{taken.spare1 ? &m.SpareText1 : nullptr, &spareInt};
    for (size_t k = 0; k < kLine4.size(); ++k)
        targets[2 + k] = taken.line4[k] ? &(m.*kLine4[k]) : nullptr;
    const ListFileLines::Count c = lines.splitInto(i, targets);
    targets[1] = nullptr;   // the spare number, read by its leading number
    bool ok = dropUnwritable(targets) && !c.failed && c.values == kLine4Values;
    if (c.values > 1) {
        const double d = LeadNum(spareInt);
        try {
            m.SpareInt = vb::CInt(d);
        } catch (const vb::Error&) {
            ok = false;
        }
    }
    return ok;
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
// fifteen values of a mark's first line; a line of another size is told by the line count.
bool isOlderLayout(ListFileLines& lines, int claimed)
{
    if (claimed < 1)
        return false;
    if (lines.size() < 5)
        return true;
    const qsizetype n = lines.splitInto(4, {}).values;
    if (n == kLine4Values)
        return false;
    if (n == qsizetype(kLine1.size()))
        return true;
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

QString BemListFileName(double floor) { return FloorFileName(QStringLiteral("BEMlist"), floor); }

QString BemMarkNames_Text(const QStringList& names) { return ListMarkNames_Text(names); }

QString BemListRead::message(const QString& fileName) const
{
    static const ListReadWords words{.list = QStringLiteral("梁リスト"),
                                     .unit = QStringLiteral("符号"),
                                     .damaged = QStringLiteral("行目が正しく読めませんでした。"),
                                     .extraWhat = QStringLiteral("行"),
                                     .holder = QStringLiteral("この階の梁リスト")};
    return ListRead_Message(*this, words, fileName,
                            {.read = qsizetype(marks.size()),
                             .limit = kBemListMaxMarks,
                             .leftOutNames = BemMarkNames_Text(leftOutNames)});
}

BemListRead BemList_ReadFile(const QString& winPath, std::span<const BemText> only)
{
    const TakenTexts taken(only);
    BemListRead r;
    ListFileLines lines(winPath);
    r.found = lines.found();
    if (!r.found)
        return r;
    int claimed = 0;
    if (!ListLine_Count(lines.size() > 0 ? lines.line(0) : QString(), claimed)) {
        r.countDamaged = lines.size() > 0;
        return r;
    }
    r.claimed = claimed;
    r.olderLayout = isOlderLayout(lines, claimed);
    const int perMark = r.olderLayout ? 3 : 4;
    r.marks.reserve(size_t(std::min({claimed, kBemListMaxMarks, int((lines.size() - 1) / perMark) + 1})));
    qsizetype next = 1;
    for (int i = 1; i <= claimed; ++i) {
        if (next >= lines.size()) {
            r.cut = true;
            break;
        }
        BeamMarkRecord m;
        const qsizetype first = next;
        // Each line of the mark into its fields; false when the file has ended.
        auto line = [&](auto read) {
            if (next >= lines.size())
                return false;
            if (!read(next))
                r.damaged << int(next) + 1;
            ++next;
            return true;
        };
        line([&](qsizetype i) { return readTexts(lines, i, m, kLine1, taken.line1); });
        line1Rules(m);
        line([&](qsizetype i) { return readTexts(lines, i, m, kLine2, taken.line2); });
        line2Rules(m);
        line([&](qsizetype i) { return readTexts(lines, i, m, kLine3, taken.line3); });
        if (perMark == 4 && line([&](qsizetype i) { return readLine4(lines, i, m, taken); }))
            anchorageFromMillimetres(m);
        if (next - first < perMark)
            r.cut = true;
        if (int(r.marks.size()) < kBemListMaxMarks)
            r.marks.push_back(std::move(m));
        else
            r.leftOutNames << m.MarkName;
    }
    r.extra = next < lines.size();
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

BemListWriteResult BemList_WriteFile(const QString& winPath, std::vector<BeamMarkRecord>& marks)
{
    BemListWriteResult r;
    for (BeamMarkRecord& m : marks)
        BemMark_WriteCopy(m);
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
        out.write({int16_t(marks.size())});
        for (const BeamMarkRecord& m : marks) {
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

BemListWriteResult BemList_Write(double floor, std::vector<BeamMarkRecord>& marks)
{
    jobContext().FloorNo = FloorSuffix(floor);
    return BemList_WriteFile(JobFilePath(BemListFileName(floor)), marks);
}

QString BemListWrite_Message(const BemListWriteResult& r, const QString& fileName)
{
    return ListFileWrite_Message(r.status, r.markName, QStringLiteral("この階の梁リスト"), QStringLiteral("梁リスト"),
                                 kBemListMaxMarks, fileName);
}

} // namespace qrt95
