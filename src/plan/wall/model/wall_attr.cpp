/*
 * Collects the typed entry for a wall attribute and composes the stored text from it. Keys build
 * up KeyText until Enter asks for the commit, which joins the entry with the wall's thickness and
 * moves it to KeyMaeText for reuse on the next wall. A separate search finds the first wall whose
 * stored text gives no height above 0.
 */
#include "plan/wall/model/wall_attr.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/elements/wall_name.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

WallAttrKeyResult WallAttr_Key(WallAttrEntry& e, int key, const QString& ch)
{
    switch (key) {
    case kAttrKeyH:
        e.KeyText.clear();
        return WallAttrKeyResult::RefuseH;
    case kAttrKeyW:
        e.KeyText.clear();
        return WallAttrKeyResult::RefuseW;
    case kAttrKeyBack:
        // With the proposal gone, an entry emptied by BS commits as an empty text; otherwise the
        // commit would repeat KeyMaeText.
        e.KeyMaeText.clear();
        e.KeyText.chop(1);
        return WallAttrKeyResult::Taken;
    case kAttrKeyEnter:
        return WallAttrKeyResult::Commit;
    default:
        break;
    }
    if (ch.isEmpty())
        return WallAttrKeyResult::Ignored;
    // A letter can only come first: "A12" is taken, but the B of "1B" is ignored.
    if (!e.KeyText.isEmpty() && !isDigit(ch.at(0)))
        return WallAttrKeyResult::Ignored;
    e.KeyText += ch;
    return WallAttrKeyResult::Taken;
}

WallAttrCommit WallAttr_Commit(WallAttrEntry& e, int16_t thickness)
{
    WallAttrCommit c;
    if (e.KeyText.size() > kAttrMaxEntry) {
        e.KeyText.clear();
        c.kind = WallAttrCommit::Discard;
        return c;
    }
    if (e.KeyText.isEmpty() && e.KeyMaeText.isEmpty()) {
        c.kind = WallAttrCommit::Store;
        return c;
    }
    const QString entry = qrt95::NumberText_Narrow(e.KeyText.isEmpty() ? e.KeyMaeText : e.KeyText);
    // A typed quote or line break would not read back from the wall file.
    if (entry.contains(QLatin1Char('"')) || entry.contains(QLatin1Char('\r')) || entry.contains(QLatin1Char('\n')))
        return c;
    const QString t = QString::number(std::abs(thickness)).left(5);
    // For a thickness of 150, "A800" gives "A150H800", "A" gives "A150", "800" gives "150H800" and
    // "0" gives "150H0", while "00" stores nothing.
    if (!isDigit(entry.at(0))) {
        const QString d = entry.mid(1);
        c.text = qrt95::Entry_Number(d) > 0 ? entry.left(1) + t + QStringLiteral("H") + d : entry.left(1) + t;
    } else if (qrt95::Entry_Number(entry) > 0) {
        c.text = t + QStringLiteral("H") + entry;
    } else if (entry == QStringLiteral("0")) {
        c.text = t + QStringLiteral("H0");
    } else {
        return c;
    }
    c.kind = WallAttrCommit::Store;
    e.KeyMaeText = entry;
    e.KeyText.clear();
    return c;
}

int WallsTop_FirstWithoutHeight(const std::vector<qrt95::WallRec>& walls)
{
    for (size_t i = 0; i < walls.size(); ++i)
        if (!(qrt95::WallName_StoredHeight(walls[i].WallZokusei) > 0))
            return int(i) + 1;
    return 0;
}

} // namespace plan
