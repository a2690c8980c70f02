/*
 * Converts the column list between the window's marks and the records of a floor's list file, and
 * saves and loads it. Loading splits each record's joined hoop texts into separate fields; saving
 * joins them again and checks the numbers before the file writer is called. ClmList_TieHeld
 * records how the marks look as records, and the later write and loss check compare against that
 * to tell edited marks from untouched ones. Both directions must use the same hoopRitu setting, or
 * unchanged marks would seem edited.
 */
#include "lists/column/clm_list_file.h"

#include "lists/common/list_file_fields.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/clm_list_joints.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/state/job_context.h"
#include "shared/model/formula/number_reading.h"

#include <functional>
#include <vector>

namespace lists {

namespace {

// The values are given by position: main, top, then bottom, each with kei before kan. The order
// has to follow the members of ClmHoopValues.
qrt95::ClmHoopValues hoopValues(const ClmSection& k)
{
    return {k.HPkei, k.HPkan, k.TopHPkei, k.TopHPkan, k.BotHPkei, k.BotHPkan};
}

// The mark as the file holds it.
qrt95::ClmListRec toRecord(const ClmListMark& k, const QString& hoopRitu)
{
    qrt95::ClmListRec r;
    r.EnFlag = k.EnFlag;
    r.ClmName = k.ClmName;
    r.LayOfsX = k.LayOfsX;
    r.LayOfsY = k.LayOfsY;
    r.SKhon = k.SKhon, r.SKkei = k.SKkei, r.KYhon = k.KYhon, r.KYkei = k.KYkei;
    r.CThon = k.CThon, r.CTkei = k.CTkei, r.HKhon = k.HKhon, r.HKkei = k.HKkei;
    const qrt95::ClmHoopItems items = qrt95::ClmHoop_Items(hoopValues(k), hoopRitu);
    r.HoopDia = items.dia;
    r.HoopPitch = items.pitch;
    // VdiaHon and HdiaHon are not copied to the record; fromRecord gets them back from DHPtyp,
    // which therefore has to carry both counts.
    r.HPtyp = k.HPtyp, r.DHPkei = k.DHPkei, r.DHPkan = k.DHPkan, r.DHPtyp = k.DHPtyp;
    r.VhoopHon = k.VhoopHon, r.HhoopHon = k.HhoopHon;
    r.WcSK.assign(k.WcSK.begin(), k.WcSK.end());
    r.WcHP = k.WcHP;
    return r;
}

// A mark of the file with its joined texts split.
ClmListMark fromRecord(const qrt95::ClmListRec& r, const QString& hoopRitu)
{
    ClmListMark k;
    k.EnFlag = r.EnFlag;
    k.ClmName = r.ClmName;
    k.LayOfsX = r.LayOfsX;
    k.LayOfsY = r.LayOfsY;
    k.SKhon = r.SKhon, k.SKkei = r.SKkei, k.KYhon = r.KYhon, k.KYkei = r.KYkei;
    k.CThon = r.CThon, k.CTkei = r.CTkei, k.HKhon = r.HKhon, k.HKkei = r.HKkei;
    // Undoes the joining in toRecord: two texts become six fields.
    const qrt95::ClmHoopValues hv = qrt95::ClmHoop_Split(r.HoopDia, r.HoopPitch, hoopRitu);
    k.HPkei = hv.HPkei, k.HPkan = hv.HPkan;
    k.TopHPkei = hv.TopHPkei, k.TopHPkan = hv.TopHPkan;
    k.BotHPkei = hv.BotHPkei, k.BotHPkan = hv.BotHPkan;
    k.HPtyp = r.HPtyp, k.DHPkei = r.DHPkei, k.DHPkan = r.DHPkan, k.DHPtyp = r.DHPtyp;
    qrt95::ClmDiaCounts_Split(k.DHPtyp, k.VdiaHon, k.HdiaHon);
    k.VhoopHon = r.VhoopHon, k.HhoopHon = r.HhoopHon;
    for (const qrt95::ClmListCornerRec& c : r.WcSK) {
        ClmCornerGroup g;
        // Assigns only the part of the group that the file record defines; the members that
        // ClmCornerGroup adds keep their initial values.
        static_cast<qrt95::ClmListCornerRec&>(g) = c;
        k.WcSK.push_back(g);
    }
    k.WcHP = r.WcHP;
    return k;
}

// Whether every number of the record reads back as it is written (its texts the writer checks).
bool numbersReadBack(const qrt95::ClmListRec& r)
{
    ListReadBack c;
    c.number(r.LayOfsX);
    c.number(r.LayOfsY);
    for (const qrt95::ClmListCornerRec& g : r.WcSK) {
        c.number(g.WcSKx);
        c.number(g.WcSKy);
    }
    for (const qrt95::ClmListHoopRec& h : r.WcHP)
        for (float v : {h.WcHPpx, h.WcHPpy, h.WcHPlx, h.WcHPly, h.WcHPsx1, h.WcHPsy1, h.WcHPsx2, h.WcHPsy2})
            c.number(v);
    return c.ok();
}

// The previous-floor copy keeps the main hoop values as leading numbers of the joined texts.
void refreshPrevious(ClmListModel& m)
{
    ListPrevFloor_Keep(m.mae, m.marks.marks, [](ClmListMark& k) {
        k.HPkei = vb::NumText(qrt95::ListField_Number(qrt95::ClmHoop_Join(k.HPkei, k.TopHPkei, k.BotHPkei)));
        k.HPkan = vb::NumText(qrt95::ListField_Number(qrt95::ClmHoop_Join(k.HPkan, k.TopHPkan, k.BotHPkan)));
    });
}

} // namespace

namespace {

// Tells whether mark k, counted from 1, differs from its gathered record, which sits at k - 1. A
// number outside either list counts as edited: with three gathered records, a fourth mark gives
// true. The range tests come first so that neither list is read out of bounds. The function refers
// to the model and must not outlive it.
std::function<bool(int)> clmEdits(const ClmListModel& m)
{
    return [&m](int k) {
        return k < 1 || size_t(k) > m.gathered.size() || k > m.ClmSu() ||
               !(toRecord(m.mark(k), qrt95::jobSettings().ClmHoopRitu) == m.gathered[size_t(k - 1)]);
    };
}

// A mark's key: its name and whether it is drawn round (the gathering's sameness).
QString clmKey(const qrt95::ClmListRec& r)
{
    // Flag 1 and name C1 give "1,C1", so marks of equal name but different flag stay apart. An
    // unnamed mark has an empty key whatever its flag.
    return r.ClmName.isEmpty() ? QString() : QString::number(r.EnFlag) + QLatin1Char(',') + r.ClmName;
}

} // namespace

void ClmList_TieHeld(ClmListModel& m)
{
    const QString& hoopRitu = qrt95::jobSettings().ClmHoopRitu;
    std::vector<qrt95::ClmListRec> read;
    for (const ClmListMark& k : m.saved.marks)
        read.push_back(toRecord(k, hoopRitu));
    // Cleared first, so that tying again replaces the earlier records instead of adding to them.
    m.gathered.clear();
    for (const ClmListMark& k : m.marks.marks)
        m.gathered.push_back(toRecord(k, hoopRitu));
    // the mark line: its round flag, then its name
    m.held = ListHeld<qrt95::ClmListRec>(m.savedKept, read, m.gathered, clmKey, [](const QByteArray& lines) {
        // Has to build the same text as clmKey, or lines from the file would not match their
        // marks. A missing or empty name gives the empty key here too.
        const QStringList v = ListLines_LeadTexts(lines, 2);
        return v.size() < 2 || v[1].isEmpty() ? QString() : v[0] + QLatin1Char(',') + v[1];
    }, {}, [hoopRitu](const qrt95::ClmListRec& r) {
        // (its figure's and labels' places are the window's own; the hoop items as the window
        // writes them, an empty mark's hoops joined too)
        const qrt95::ClmListRec none = toRecord(ClmListMark{}, hoopRitu);
        const qrt95::ClmListRec asWritten = toRecord(fromRecord(r, hoopRitu), hoopRitu);
        // Both sides have been through toRecord, so a hoop text that differs only in how it was
        // joined does not count as content. One differing item is enough.
        for (int n = 5; n <= 20; ++n)
            if (asWritten.item(n) != none.item(n))
                return true;
        // a wall column's corner bars and hoop segments
        for (const qrt95::ClmListCornerRec& c : r.WcSK)
            if (!c.WcSKhon.isEmpty() || !c.WcSKkei.isEmpty())
                return true;
        for (const qrt95::ClmListHoopRec& h : r.WcHP)
            for (const QString* t : {&h.WcHPkj, &h.WcHPkei, &h.WcHPkan, &h.WcHKhon, &h.WcHKkei})
                if (!t->isEmpty())
                    return true;
        return false;
    }, [](const qrt95::ClmListRec& r) { return r.ClmName; });
    m.heldTied = true;
}

ListHeldLoses ClmList_WriteLoses(const ClmListModel& m, int floor)
{
    // Without a tie there is nothing to compare with, so no loss is reported.
    if (!m.heldTied)
        return {};
    return m.held.loses<ClmListMark>(m.marks.marks, clmEdits(m), [](const ClmListMark& k) { return k.ClmName; },
                                     QStringLiteral("柱リスト"), ClmListFileName(floor));
}

ClmListWriteResult ClmList_Write(ClmListModel& m, int floor, const QStringList& unsaved)
{
    qrt95::jobContext().FloorNo = qrt95::FloorSuffix(floor);
    ClmListWriteResult r;
    if (m.savedKept.unreadRest()) {   // told as such whatever the marks hold
        r.status = ClmListWriteStatus::NotReadWhole;
        return r;
    }
    const QString& hoopRitu = qrt95::jobSettings().ClmHoopRitu;
    std::vector<qrt95::ClmListRec> recs;
    for (const ClmListMark& k : m.marks.marks)
        recs.push_back(toRecord(k, hoopRitu));
    // With a tie, the kept data takes the edits into account; without one, it goes to the writer
    // as it was read.
    qrt95::ListKept<qrt95::ClmListRec> kept = m.heldTied ? m.held.forWrite(clmEdits(m)) : m.savedKept;
    const std::vector<qrt95::ClmListRec> saving =
        ListMarks_Saving(recs, unsaved, m.savedKept, [](const qrt95::ClmListRec& r) { return r.ClmName; }, kept);
    for (const qrt95::ClmListRec& k : saving) {
        // Every record is checked before the writer is called, so one bad number refuses the whole
        // save and leaves the file as it was. The result names the first such mark.
        if (!numbersReadBack(k)) {
            r.status = ClmListWriteStatus::Unreadable;
            r.markName = k.ClmName;
            return r;
        }
    }
    const qrt95::ListFileWriteResult w =
        qrt95::ClmList_WriteFile(qrt95::JobFilePath(ClmListFileName(floor)), saving, kept);
    switch (w.status) {
    case qrt95::ListFileWriteStatus::Written:
        break;
    case qrt95::ListFileWriteStatus::NotReadWhole:
        r.status = ClmListWriteStatus::NotReadWhole;
        return r;
    case qrt95::ListFileWriteStatus::Failed:
        r.status = ClmListWriteStatus::Failed;
        r.errorNumber = w.errorNumber;
        return r;
    case qrt95::ListFileWriteStatus::TooMany:
        r.status = ClmListWriteStatus::TooMany;
        r.limit = qrt95::kClmListMaxMarks;
        return r;
    case qrt95::ListFileWriteStatus::Unreadable:
        r.status = ClmListWriteStatus::Unreadable;
        r.markName = w.markName;
        return r;
    }
    // Reached only after a successful write; a failed one leaves the previous-floor copy alone.
    // The status is not set on this path, so the result's initial value stands.
    refreshPrevious(m);
    return r;
}

ClmMarkList ClmList_Load(int floor, const QString& hoopRitu, QString* notice, qrt95::ListKept<qrt95::ClmListRec>* kept)
{
    const qrt95::ClmListRead read = qrt95::ClmList_ReadChecked(floor);
    if (notice)
        *notice = qrt95::ListNotes_Join(
            {read.message(ClmListFileName(floor)),
             qrt95::ListDamagedValues_Note(QStringLiteral("柱リスト"), qrt95::ClmList_DamagedValues(read.marks))});
    ClmMarkList out;
    std::vector<qrt95::ClmListRec> held;   // the marks as the window writes them while unchanged
    for (const qrt95::ClmListRec& r : read.marks) {
        out.marks.push_back(fromRecord(r, hoopRitu));
        // The record is split and joined again right away, because the joined form can differ from
        // the file's text even when nobody has edited the mark.
        held.push_back(toRecord(out.marks.back(), hoopRitu));
    }
    if (kept) {
        *kept = read.kept;
        // Both lists have the same length and order, which lets each record as read be paired with
        // its rewritten form.
        qrt95::ListKept_AsChanged(*kept, read.marks, held);
    }
    return out;
}

QString ClmListWrite_Message(const ClmListWriteResult& r, int floor)
{
    const QString file = ClmListFileName(floor);
    switch (r.status) {
    case ClmListWriteStatus::Written:
        // An empty text means there is nothing to tell the user.
        return QString();
    case ClmListWriteStatus::Unreadable:
        // The two-argument arg fills both places in one pass, so a mark name that contains %2 is
        // not itself replaced by the file name.
        return QStringLiteral("柱リスト「%1」に保存できない文字または値があります。\r"
                              "リストファイル %2 は書き換えていません。")
            .arg(r.markName, file);
    case ClmListWriteStatus::NotReadWhole:
        return qrt95::ListFileWrite_Message(qrt95::ListFileWriteStatus::NotReadWhole, {}, {}, {}, 0, file);
    case ClmListWriteStatus::TooMany:
        return ListWrite_Message(r, QStringLiteral("この階の柱リスト"), file);
    case ClmListWriteStatus::Failed:
        // Leaves the switch for the text below, the one message that carries the error number.
        break;
    }
    return QStringLiteral("リストファイル %1 を書き込めませんでした。（エラー %2）\r"
                          "前のファイルはそのまま残っています。")
        .arg(file)
        .arg(r.errorNumber);
}

} // namespace lists
