#include "shared/model/jobfiles/column_list_file.h"

#include "platform/core/seqfile.h"
#include "shared/model/jobfiles/job_files.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace qrt95 {

namespace {

// Items 5 to 20 in file order.
template <class Rec> auto itemTexts(Rec& r)
{
    return std::array{&r.SKhon, &r.SKkei,  &r.KYhon,     &r.KYkei,  &r.CThon,  &r.CTkei,  &r.HKhon,    &r.HKkei,
                      &r.HoopDia, &r.HoopPitch, &r.HPtyp, &r.DHPkei, &r.DHPkan, &r.DHPtyp, &r.VhoopHon, &r.HhoopHon};
}

template <class Hoop> auto hoopTexts(Hoop& h)
{
    return std::array{&h.WcHPkj, &h.WcHPkei, &h.WcHPkan, &h.WcHKhon, &h.WcHKkei};
}

// The values of a mark's line by their names, in file order; a corner-group line's and a hoop
// segment's (n its number).
const std::array<QString, 22>& markLineNames()
{
    static const std::array<QString, 22> names{
        QStringLiteral("丸柱"),       QStringLiteral("符号"),       QStringLiteral("配置 X"),
        QStringLiteral("配置 Y"),     QStringLiteral("主筋本数"),   QStringLiteral("主筋径"),
        QStringLiteral("柱脚筋本数"), QStringLiteral("柱脚筋径"),   QStringLiteral("柱頭筋本数"),
        QStringLiteral("柱頭筋径"),   QStringLiteral("副筋本数"),   QStringLiteral("副筋径"),
        QStringLiteral("帯筋径"),     QStringLiteral("帯筋間隔"),   QStringLiteral("帯筋タイプ"),
        QStringLiteral("ダイヤ筋径"), QStringLiteral("ダイヤ筋間隔"), QStringLiteral("ダイヤタイプ"),
        QStringLiteral("縦本数"),     QStringLiteral("横本数"),     QStringLiteral("帯筋区分の数"),
        QStringLiteral("隅筋の数")};
    return names;
}

// The names of the values of sub-line n of a kind, then the line's own ("隅筋2の行"), made once a
// thread.
const std::vector<QString>& subLineNames(const QString& what, int n, std::initializer_list<const char*> values)
{
    thread_local std::map<std::pair<QString, int>, std::vector<QString>> made;
    std::vector<QString>& names = made[{what, n}];
    if (names.empty()) {
        for (const char* v : values)
            names.push_back(QStringLiteral("%1%2の%3").arg(what).arg(n).arg(QString::fromUtf8(v)));
        names.push_back(QStringLiteral("%1%2の行").arg(what).arg(n));
    }
    return names;
}

constexpr int kMarkLineValues = 22;
constexpr int kCornerValues = 4;
constexpr int kHoopValues = 13;

// A number value of a line read into its target, or the value named damaged.
template <class T> void takeNumber(ListMarkReading& in, const QString& text, T& target, const QString& name)
{
    if (!JobField_Number(text, target))
        in.fieldDamaged(name);
}

// One mark: its line, its corner-group lines, then its hoop-segment lines, each of its own
// count of values; lines past kClmListMaxSubs are read and not kept, the mark damaged. The
// mark's line gives the counts of its corner and hoop lines (its last two values, taken from the
// line's end where its values are out of place); where they cannot be read, the lines that
// follow of a corner's or a hoop's count of values are its own. A mark's line where a sub-line
// should stand begins the next mark.
void readMark(ListMarkReading& in, ClmListRec& r)
{
    std::array<QString, kMarkLineValues> v;
    std::array<QString*, kMarkLineValues> targets;
    for (size_t k = 0; k < targets.size(); ++k)
        targets[k] = &v[k];
    const auto& names = markLineNames();
    static constexpr int counts[] = {kMarkLineValues, kCornerValues, kHoopValues};
    in.laidOut(counts, false);
    if (!in.line(targets, {names, QStringLiteral("符号の行"), 2, false, 1}))
        return;
    in.asWholeLines(targets);
    r.ClmName = v[1];
    const auto texts = itemTexts(r);
    for (size_t k = 0; k < texts.size(); ++k)
        *texts[k] = v[4 + k];
    if (!v[0].isEmpty())
        takeNumber(in, v[0], r.EnFlag, names[0]);
    if (!v[2].isEmpty())
        takeNumber(in, v[2], r.LayOfsX, names[2]);
    if (!v[3].isEmpty())
        takeNumber(in, v[3], r.LayOfsY, names[3]);
    int16_t hoops = 0, corners = 0;
    // the counts say where the next mark begins: only whole numbers are taken for them, from a
    // line that holds its values as laid out
    const bool countsRead = !v[20].trimmed().isEmpty() && !v[21].trimmed().isEmpty() && JobField_Short(v[20], hoops)
                            && JobField_Short(v[21], corners) && hoops >= 0 && corners >= 0;
    const bool counted = countsRead && in.lineValues() == kMarkLineValues;
    if (in.cut())
        return;
    // false: the mark ends (the file's end cut it, or a mark's line stands there, whole or, where
    // the line read does not hold a `want` line's values, broken before or in place of a comma)
    auto ended = [&](qsizetype want) {
        if (!in.cut() && (in.lineValues() == kMarkLineValues
                          || (in.lineValues() != want && in.lineReadHolds(kMarkLineValues)))) {
            in.putBack();
            return true;
        }
        return false;
    };
    // own: the line is the mark's whatever it holds (no mark's line may stand there)
    auto corner = [&](int k, bool more, bool own = false) {
        ClmListCornerRec c;
        std::array<QString, kCornerValues> cv;
        std::array<QString*, kCornerValues> ct{&cv[0], &cv[1], &c.WcSKhon, &c.WcSKkei};
        const std::vector<QString>& cn = subLineNames(QStringLiteral("隅筋"), k, {"X", "Y", "本数", "径"});
        if (!in.line(ct, {std::span(cn).first(kCornerValues), cn.back(), 0, more}) || (!own && ended(kCornerValues)))
            return false;
        if (!cv[0].isEmpty())
            takeNumber(in, cv[0], c.WcSKx, cn[0]);
        if (!cv[1].isEmpty())
            takeNumber(in, cv[1], c.WcSKy, cn[1]);
        if (k <= kClmListMaxSubs && in.lineWhole())   // a line the end of the file cuts short is not kept
            r.WcSK.push_back(c);
        else
            in.fieldDamaged(QStringLiteral("隅筋%1").arg(k));
        return !in.cut();   // a line the end of the file cuts short keeps what stands before the cut
    };
    auto hoop = [&](int k, bool more, bool own = false) {
        ClmListHoopRec h;
        std::array<QString, 8> hv;
        std::array<QString*, kHoopValues> ht;
        const auto hoopTextTargets = hoopTexts(h);
        for (size_t t = 0; t < hoopTextTargets.size(); ++t)
            ht[t] = hoopTextTargets[t];
        for (size_t t = 0; t < hv.size(); ++t)
            ht[hoopTextTargets.size() + t] = &hv[t];
        const std::vector<QString>& hn = subLineNames(
            QStringLiteral("帯筋区分"), k, {"形", "径", "間隔", "副筋本数", "副筋径", "位置 X", "位置 Y", "表示 X", "表示 Y",
                                        "辺 X1", "辺 Y1", "辺 X2", "辺 Y2"});
        if (!in.line(ht, {std::span(hn).first(kHoopValues), hn.back(), 0, more}) || (!own && ended(kHoopValues)))
            return false;
        float* numbers[] = {&h.WcHPpx, &h.WcHPpy, &h.WcHPlx, &h.WcHPly, &h.WcHPsx1, &h.WcHPsy1, &h.WcHPsx2, &h.WcHPsy2};
        for (size_t t = 0; t < hv.size(); ++t)
            if (!hv[t].isEmpty())
                takeNumber(in, hv[t], *numbers[t], hn[5 + t]);
        if (k <= kClmListMaxSubs && in.lineWhole())
            r.WcHP.push_back(h);
        else
            in.fieldDamaged(QStringLiteral("帯筋区分%1").arg(k));
        return !in.cut();
    };
    if (!counted) {
        if (!countsRead)
            in.fieldDamaged(names[20]);
        // a mark's line of a value too many or too few before a line of as many too few or too
        // many as a corner's or a hoop's: a value moved between the two, that line the mark's own
        // (damaged by its count), never a mark of its own
        const qsizetype markValues = in.lineValues();
        for (int k = 1, h = 1;;) {
            const qsizetype n = in.nextValuesAsLineOf(kHoopValues);
            const bool moved = k == 1 && h == 1 && std::abs(markValues - kMarkLineValues) == 1 && n > 0;
            const bool goesOn = (n == kCornerValues || (moved && markValues + n == kMarkLineValues + kCornerValues)) && h == 1
                                    ? corner(k++, false, moved)
                                    : (n == kHoopValues || (moved && markValues + n == kMarkLineValues + kHoopValues))
                                          && hoop(h++, false, moved);
            if (!goesOn)
                return;
        }
    }
    for (int k = 1; k <= corners; ++k)
        if (!corner(k, k < corners || hoops > 0))
            return;
    for (int k = 1; k <= hoops; ++k)
        if (!hoop(k, k < hoops))
            return;
}

// Whether every text of the mark comes back as it is and no line is past what a read keeps.
bool clmMarkReadsBack(const ClmListRec& r)
{
    if (r.WcSK.size() > size_t(kClmListMaxSubs) || r.WcHP.size() > size_t(kClmListMaxSubs))
        return false;
    bool ok = ListText_Writable(r.ClmName);
    for (const QString* t : itemTexts(r))
        ok = ok && ListText_Writable(*t);
    for (const ClmListCornerRec& c : r.WcSK)
        ok = ok && ListText_Writable(c.WcSKhon) && ListText_Writable(c.WcSKkei);
    for (const ClmListHoopRec& h : r.WcHP)
        for (const QString* t : hoopTexts(h))
            ok = ok && ListText_Writable(*t);
    return ok;
}

} // namespace

const QString& ClmListRec::item(int n) const
{
    static const QString none;
    if (n < 5 || n > 20)
        return none;
    static constexpr auto members = std::array{
        &ClmListRec::SKhon,   &ClmListRec::SKkei,     &ClmListRec::KYhon, &ClmListRec::KYkei,
        &ClmListRec::CThon,   &ClmListRec::CTkei,     &ClmListRec::HKhon, &ClmListRec::HKkei,
        &ClmListRec::HoopDia, &ClmListRec::HoopPitch, &ClmListRec::HPtyp, &ClmListRec::DHPkei,
        &ClmListRec::DHPkan,  &ClmListRec::DHPtyp,    &ClmListRec::VhoopHon, &ClmListRec::HhoopHon};
    return this->*members[size_t(n - 5)];
}

QString ClmListFileName(double floor) { return FloorFileName(QStringLiteral("CLMlist"), floor); }

QString ClmListRead::message(const QString& fileName) const
{
    static const ListReadWords words{.list = QStringLiteral("柱リスト"),
                                     .unit = QStringLiteral("符号"),
                                     .holder = QStringLiteral("この階の柱リスト")};
    return ListRead_Message(*this, words, fileName,
                            {.read = qsizetype(marks.size()),
                             .limit = inFile - int(leftOut())});
}

ClmListRead ClmList_ReadFileChecked(const QString& winPath, int maxMarks)
{
    ClmListRead out;
    ListFileLines lines(winPath);
    ListMarks_Read(
        lines, out, out.marks, out.kept, std::max(maxMarks, 0), {},
        [](ListMarkReading& in, ClmListRec& r) { readMark(in, r); },
        [](const ClmListRec& r) { return r.ClmName; });
    return out;
}

std::vector<ClmListRec> ClmList_ReadFile(const QString& winPath, int maxMarks)
{
    return ClmList_ReadFileChecked(winPath, maxMarks).marks;
}

ClmListRead ClmList_ReadChecked(double floor, int maxMarks)
{
    return ClmList_ReadFileChecked(JobFilePath(ClmListFileName(floor)), maxMarks);
}

std::vector<ClmListRec> ClmList_Read(double floor, int maxMarks)
{
    return ClmList_ReadChecked(floor, maxMarks).marks;
}

ListFileWriteResult ClmList_WriteFile(const QString& winPath, const std::vector<ClmListRec>& marks,
                                      const ListKept<ClmListRec>& kept)
{
    auto writeMark = [](vb::OutputFile& out, const ClmListRec& r) {
        QStringList line{vb::Field(r.EnFlag).writeText(), vb::Field(r.ClmName).writeText(),
                         vb::Field(r.LayOfsX).writeText(), vb::Field(r.LayOfsY).writeText()};
        for (const QString* t : itemTexts(r))
            line << vb::Field(*t).writeText();
        line << vb::Field(int16_t(r.WcHP.size())).writeText() << vb::Field(int16_t(r.WcSK.size())).writeText();
        out.print(line.join(QLatin1Char(',')));
        for (const ClmListCornerRec& c : r.WcSK)
            out.write({c.WcSKx, c.WcSKy, c.WcSKhon, c.WcSKkei});
        for (const ClmListHoopRec& h : r.WcHP)
            out.write({h.WcHPkj, h.WcHPkei, h.WcHPkan, h.WcHKhon, h.WcHKkei, h.WcHPpx, h.WcHPpy, h.WcHPlx, h.WcHPly,
                       h.WcHPsx1, h.WcHPsy1, h.WcHPsx2, h.WcHPsy2});
    };
    return ListFile_RewriteNamed(winPath, marks, kClmListMaxMarks, kept, clmMarkReadsBack, writeMark,
                                 [](const ClmListRec& r) { return r.ClmName; });
}

} // namespace qrt95
