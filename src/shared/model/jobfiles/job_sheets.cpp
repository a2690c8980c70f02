#include "shared/model/jobfiles/job_sheets.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"

namespace qrt95 {

QString SheetCategory_Key(int kind)
{
    static const char* const keys[kSheetKinds] = {
        "KISO_CTG_LST", "KBEM_CTG_LST", "KSLB_CTG_LST", "DOMA_CTG_LST", "KWAL_CTG_LST",
        "KCLM_CTG_LST", "COLM_CTG_LST", "BEAM_CTG_LST", "SLAB_CTG_LST", "WALL_CTG_LST",
        "STEP_CTG_LST", "ZAT1_CTG_LST", "ZAT2_CTG_LST", "ZAT3_CTG_LST"};
    if (kind < 0 || kind >= kSheetKinds)
        return {};
    return QString::fromLatin1(keys[kind]);
}

namespace {

const QString kMark = QStringLiteral("***");

// The writer puts the mark at the end of the text, so a text of its own that ends in "*"
// keeps it; a file with the mark inside a text is cut there.
void cutMark(QString& s)
{
    if (s.endsWith(kMark)) {
        s.chop(kMark.size());
        return;
    }
    const int p = vb::InStr(1, s, kMark);
    if (p > 0)
        s = vb::Left(s, p - 1);
}

// Fields 27 .. 52 of a row of the older layout, from t1, t2 and the area A.
void fillOlderSubBase(SheetRow& r, int kind, float t1, float t2)
{
    const float area = float(r.F26.toDouble());
    for (int f = 27; f <= 52; ++f)
        r.F(f) = 0;
    const int base = (kind == 3 || kind == 10) ? 40 : 27;
    r.F(base) = t1;
    r.F(base + 1) = area;
    r.F(base + 2) = area * t1;
    r.F(base + 3) = t2;
    r.F(base + 4) = area;
    r.F(base + 5) = area * t2;
}

} // namespace

void SheetCategory_Read(int16_t kind, int16_t kaiNo, int16_t& count, vb::Array1<SheetRow>& rows,
                        int16_t* damagedRow)
{
    count = 0;
    if (damagedRow)
        *damagedRow = 0;
    ClearArray(rows);
    bool older = false;
    const QString key = SheetCategory_Key(kind);
    if (key.isEmpty())
        return;

    JobFileReader in(JobFilePath(FloorFileName(key, kaiNo)), JobFileReader::StopAtFailure);
    in.requireWholeNumbers();
    while (!in.ended() && !in.atEof()) {
        if (count >= kSheetMaxRows || count >= rows.UBound())
            break;
        const long before = in.fieldsRead();
        SheetRow& r = rows(count + 1);

        in.get(r.F1);
        in.get(r.F2);
        in.get(r.F3);
        in.get(r.F4);
        in.get(r.F5);
        in.get(r.F6);
        const bool current = vb::InStr(1, r.F6, kMark) > 0;
        in.get(r.F7);
        in.get(r.F8);
        in.get(r.F9);
        in.get(r.F10);
        if (current)
            in.get(r.F11);
        in.get(r.F12);
        in.get(r.F13);
        in.get(r.F14);
        in.get(r.F15);
        in.get(r.F16);
        in.get(r.F17);
        in.get(r.F18);
        in.get(r.F19);
        in.get(r.F20);
        in.get(r.F21);
        in.get(r.F22);
        in.get(r.F23);
        in.get(r.F24);
        in.get(r.F25);
        in.get(r.F26);
        if (!r.F6.isEmpty() && !current)
            older = true;
        if (!older) {
            for (int f = 27; f <= 52; ++f)
                in.get(r.F(f));
        } else {
            float t1 = 0, t2 = 0;
            vb::Currency dropped;
            in.get(t1);
            in.get(t2);
            in.get(dropped);
            in.get(dropped);
            if (!in.ended())
                fillOlderSubBase(r, kind, t1, t2);
        }
        cutMark(r.F22);
        cutMark(r.F6);

        if (in.fieldsRead() == before)
            break;   // nothing left but blank lines
        ++count;
        r.RowNo = count;
        if (in.ended()) {
            if (damagedRow)
                *damagedRow = count;
            break;
        }
    }
}

void SheetCategory_Delete(int16_t firstFloor, int16_t lastFloor, int16_t firstKind, int16_t lastKind)
{
    for (int floor = firstFloor; floor <= lastFloor; ++floor) {
        // Past 99 the two-digit suffix would name another floor's sheets.
        if (floor < 0 || floor > 99)
            continue;
        for (int kind = firstKind; kind <= lastKind; ++kind) {
            const QString key = SheetCategory_Key(kind);
            if (key.isEmpty())
                continue;
            const QString name = FloorFileName(key, floor);
            if (!JobFileExists(name))
                continue;
            try {
                vb::Kill(JobFilePath(name));
            } catch (const vb::Error&) {
            }
        }
    }
}

} // namespace qrt95
