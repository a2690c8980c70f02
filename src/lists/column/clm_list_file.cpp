#include "lists/column/clm_list_file.h"

#include "lists/common/list_file_fields.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/clm_list_joints.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_readers_lists.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"

#include <vector>

namespace lists {

namespace {

using Line = std::vector<vb::Field>;

bool sameHoops(const qrt95::ClmHoopValues& v, const ClmListMark& k)
{
    return v.HPkei == k.HPkei && v.HPkan == k.HPkan && v.TopHPkei == k.TopHPkei && v.TopHPkan == k.TopHPkan &&
           v.BotHPkei == k.BotHPkei && v.BotHPkan == k.BotHPkan;
}

// Items 13 and 14: the main hoop joined with the joint hoops. A mark of an older file whose
// texts would not split back from the joined form (a spacing such as "1T5") keeps the
// older form it was read from.
std::pair<QString, QString> hoopItems(const ClmListMark& k, const QString& hoopRitu)
{
    const QString dia = qrt95::ClmHoop_Join(k.HPkei, k.TopHPkei, k.BotHPkei);
    const QString pitch = qrt95::ClmHoop_Join(k.HPkan, k.TopHPkan, k.BotHPkan);
    if (!sameHoops(qrt95::ClmHoop_Split(dia, pitch, hoopRitu), k) && !k.HPkei.contains(QLatin1Char('T')) &&
        sameHoops(qrt95::ClmHoop_Split(k.HPkei, k.HPkan, hoopRitu), k))
        return {k.HPkei, k.HPkan};
    return {dia, pitch};
}

// Items 5 to 20 of the mark line.
QStringList markTexts(const ClmListMark& k, const QString& hoopRitu)
{
    const auto [dia, pitch] = hoopItems(k, hoopRitu);
    return {k.SKhon, k.SKkei, k.KYhon, k.KYkei, k.CThon, k.CTkei, k.HKhon, k.HKkei,
            dia, pitch, k.HPtyp, k.DHPkei, k.DHPkan, k.DHPtyp, k.VhoopHon, k.HhoopHon};
}

// Collects the lines of the file; false (with the mark's name) at the first value that
// would not read back.
class LineBuilder {
public:
    std::vector<Line> lines;
    bool ok = true;

    void text(Line& l, const QString& s)
    {
        ok = ok && ListText_ReadsBack(s);
        l.emplace_back(s);
    }
    void number(Line& l, float v)
    {
        ok = ok && ListNumber_ReadsBack(v);
        l.emplace_back(v);
    }
    void count(Line& l, int n, int max)
    {
        ok = ok && n >= 0 && n <= max;
        l.emplace_back(int16_t(n));
    }

    void mark(const ClmListMark& k, const QString& hoopRitu)
    {
        Line l;
        l.emplace_back(k.EnFlag);
        text(l, k.ClmName);
        number(l, k.LayOfsX);
        number(l, k.LayOfsY);
        for (const QString& s : markTexts(k, hoopRitu))
            text(l, s);
        count(l, k.WcHPsu(), kClmListMaxSubs);
        count(l, k.WcSKsu(), kClmListMaxSubs);
        lines.push_back(std::move(l));
        for (const ClmCornerGroup& g : k.WcSK) {
            Line c;
            number(c, g.WcSKx);
            number(c, g.WcSKy);
            text(c, g.WcSKhon);
            text(c, g.WcSKkei);
            lines.push_back(std::move(c));
        }
        for (const ClmHoopSeg& h : k.WcHP) {
            Line s;
            for (const QString* t : {&h.WcHPkj, &h.WcHPkei, &h.WcHPkan, &h.WcHKhon, &h.WcHKkei})
                text(s, *t);
            for (float v : {h.WcHPpx, h.WcHPpy, h.WcHPlx, h.WcHPly, h.WcHPsx1, h.WcHPsy1, h.WcHPsx2, h.WcHPsy2})
                number(s, v);
            lines.push_back(std::move(s));
        }
    }
};

void writeLine(vb::OutputFile& out, const Line& l)
{
    QStringList parts;
    for (const vb::Field& f : l)
        parts << f.writeText();
    out.print(parts.join(QLatin1Char(',')));
}

// The previous-floor copy keeps the main hoop values as leading numbers of the joined texts.
void refreshPrevious(ClmListModel& m)
{
    m.mae.marks = m.marks.marks;
    for (ClmListMark& k : m.mae.marks) {
        k.HPkei = vb::NumText(qrt95::LeadNum(qrt95::ClmHoop_Join(k.HPkei, k.TopHPkei, k.BotHPkei)));
        k.HPkan = vb::NumText(qrt95::LeadNum(qrt95::ClmHoop_Join(k.HPkan, k.TopHPkan, k.BotHPkan)));
    }
}

} // namespace

QString ClmListFileName(int floor)
{
    return QStringLiteral("CLMlist") + qrt95::FloorSuffix(floor) + QStringLiteral(".d8e");
}

ClmListWriteResult ClmList_Write(ClmListModel& m, int floor)
{
    qrt95::jobContext().FloorNo = qrt95::FloorSuffix(floor);
    ClmListWriteResult r;
    LineBuilder b;
    Line head;
    b.count(head, m.ClmSu(), kClmListMaxMarks);
    if (!b.ok) {
        r.status = ClmListWriteStatus::Unreadable;
        return r;
    }
    b.lines.push_back(std::move(head));
    for (const ClmListMark& k : m.marks.marks) {
        b.mark(k, qrt95::jobSettings().ClmHoopRitu);
        if (!b.ok) {
            r.status = ClmListWriteStatus::Unreadable;
            r.markName = k.ClmName;
            return r;
        }
    }
    try {
        vb::OutputFile out(qrt95::JobFilePath(ClmListFileName(floor)));
        for (const Line& l : b.lines)
            writeLine(out, l);
        out.close();
    } catch (const vb::Error& e) {
        r.status = ClmListWriteStatus::Failed;
        r.errorNumber = e.number;
        return r;
    }
    refreshPrevious(m);
    return r;
}

ClmMarkList ClmList_Load(int floor, const QString& hoopRitu)
{
    qrt95::ClmListArrays a;
    a.ReDim(kClmListMaxMarks, kClmListMaxSubs);
    int16_t count = 0;
    qrt95::ClmList_Read(floor, count, a);
    ClmMarkList out;
    out.marks.resize(size_t(std::max<int16_t>(count, 0)));
    for (int i = 1; i <= out.size(); ++i) {
        ClmListMark& k = out(i);
        k.EnFlag = a.Value1(i);
        k.ClmName = a.Name(i);
        k.LayOfsX = a.Value3(i);
        k.LayOfsY = a.Value4(i);
        QString* texts[] = {&k.SKhon, &k.SKkei, &k.KYhon, &k.KYkei, &k.CThon, &k.CTkei, &k.HKhon, &k.HKkei};
        for (int t = 0; t < 8; ++t)
            *texts[t] = a.Texts(i, t + 1);
        const qrt95::ClmHoopValues hv = qrt95::ClmHoop_Split(a.Texts(i, 9), a.Texts(i, 10), hoopRitu);
        k.HPkei = hv.HPkei;
        k.HPkan = hv.HPkan;
        k.TopHPkei = hv.TopHPkei;
        k.TopHPkan = hv.TopHPkan;
        k.BotHPkei = hv.BotHPkei;
        k.BotHPkan = hv.BotHPkan;
        k.HPtyp = a.Texts(i, 11);
        k.DHPkei = a.Texts(i, 12);
        k.DHPkan = a.Texts(i, 13);
        k.DHPtyp = a.Texts(i, 14);
        qrt95::ClmDiaCounts_Split(k.DHPtyp, k.VdiaHon, k.HdiaHon);
        k.VhoopHon = a.Texts(i, 15);
        k.HhoopHon = a.Texts(i, 16);
        k.WcSK.resize(size_t(std::max<int16_t>(a.CountB(i), 0)));
        for (int j = 1; j <= k.WcSKsu(); ++j) {
            ClmCornerGroup& g = k.sk(j);
            g.WcSKx = a.B1(j, i);
            g.WcSKy = a.B2(j, i);
            g.WcSKhon = a.B3(j, i);
            g.WcSKkei = a.B4(j, i);
        }
        k.WcHP.resize(size_t(std::max<int16_t>(a.CountA(i), 0)));
        for (int j = 1; j <= k.WcHPsu(); ++j) {
            ClmHoopSeg& h = k.hp(j);
            h.WcHPkj = a.A1(j, i);
            h.WcHPkei = a.A2(j, i);
            h.WcHPkan = a.A3(j, i);
            h.WcHKhon = a.A4(j, i);
            h.WcHKkei = a.A5(j, i);
            h.WcHPpx = a.A6(j, i);
            h.WcHPpy = a.A7(j, i);
            h.WcHPlx = a.A8(j, i);
            h.WcHPly = a.A9(j, i);
            h.WcHPsx1 = a.A10(j, i);
            h.WcHPsy1 = a.A11(j, i);
            h.WcHPsx2 = a.A12(j, i);
            h.WcHPsy2 = a.A13(j, i);
        }
    }
    return out;
}

QString ClmListWrite_Message(const ClmListWriteResult& r, int floor)
{
    const QString file = ClmListFileName(floor);
    switch (r.status) {
    case ClmListWriteStatus::Written:
        return QString();
    case ClmListWriteStatus::Unreadable:
        return QStringLiteral("柱リスト「%1」に保存できない文字または値があります。\r"
                              "リストファイル %2 は書き換えていません。")
            .arg(r.markName, file);
    case ClmListWriteStatus::Failed:
        break;
    }
    return QStringLiteral("リストファイル %1 を書き込めませんでした。（エラー %2）\r"
                          "前のファイルはそのまま残っています。")
        .arg(file)
        .arg(r.errorNumber);
}

} // namespace lists
