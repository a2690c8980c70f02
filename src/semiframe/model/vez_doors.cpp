/*
 * Works out how large an opening is along and up its wall from its shape code and stored size
 * texts, judges typed entries, and places openings on walls. Size checks go through
 * VezDoor_ShapeSizes or VezDoor_HeightSizes for the letters and sizeOf for the stored text, so a
 * shape's rules hang on its code. A click becomes a wall through VezWall_AtPoint and a point
 * through VezDoor_PointOnWall; VezDoor_FitOnWall later finds that wall again from the stored
 * point. Lengths of sizes are metres, plan coordinates millimetres.
 */
#include "semiframe/model/vez_doors.h"

#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom.h"

#include <cmath>

namespace qrt95 {

namespace {

// The pointer goes into d itself and is good only while d lives unchanged. A letter other than A
// to E gives F, so pass letters taken from the shape's own list.
const QString* sizeOf(const VezDoorRec& d, QChar letter)
{
    switch (letter.unicode()) {
    case 'A': return &d.SnpA;
    case 'B': return &d.SnpB;
    case 'C': return &d.SnpC;
    case 'D': return &d.SnpD;
    case 'E': return &d.SnpE;
    default: return &d.SnpF;
    }
}

double sizeValue(const QString& t) { return VezDoor_SizeValue(t); }

} // namespace

double VezDoor_SizeValue(const QString& stored)
{
    // the formulas write a size as a single: one beyond it counts as 0 there
    const double v = CalcField_Read(stored).orZero();
    // The test is on the single, the return on the double: 1e39 is finite as a double but not as a
    // single, so it counts as 0.
    return std::isfinite(float(v)) ? v : 0;
}

QString VezDoor_ShapeSizes(const QString& jDtp)
{
    static const char* kSizes[] = {"AB", "ABCD", "ABCDEF", "ABCDE", "A", "ABC", "AB", "AB"};
    bool ok = false;
    const int code = jDtp.trimmed().toInt(&ok);
    // The range test guards the table below, which is indexed by code - 1. Callers take the empty
    // result as "no shape".
    if (!ok || code < 1 || code > 8)
        return QString();
    return QString::fromLatin1(kSizes[code - 1]);
}

double VezDoor_WidthAlongWall(const VezDoorRec& d)
{
    const double a = sizeValue(d.SnpA);
    const QString code = d.jDtp.trimmed();
    // For these two codes A is a half width: A = 0.6 takes 1.2 m of wall.
    return code == QLatin1String("5") || code == QLatin1String("8") ? 2 * a : a;
}

QString VezDoor_HeightSizes(const QString& jDtp)
{
    const QString code = jDtp.trimmed();
    // An unknown code has to leave here, or it would fall through to "B" at the end.
    if (VezDoor_ShapeSizes(code).isEmpty())
        return QString();
    if (code == QLatin1String("5"))
        return QStringLiteral("A");
    if (code == QLatin1String("6"))
        return QStringLiteral("C");
    if (code == QLatin1String("8"))
        return QStringLiteral("AB");
    return QStringLiteral("B");
}

double VezDoor_HeightUpWall(const VezDoorRec& d)
{
    const QString code = d.jDtp.trimmed();
    const QString letters = VezDoor_HeightSizes(code);
    // The circle's only letter is A, so the sum below would give half its height. The round head
    // does need the sum: A = 0.5 and B = 1.5 make 2 m.
    if (code == QLatin1String("5"))
        return 2 * sizeValue(d.SnpA);
    double h = 0;
    for (QChar c : letters)
        h += sizeValue(*sizeOf(d, c));
    return h;
}

bool VezDoor_SizesComplete(const VezDoorRec& d)
{
    const QString letters = VezDoor_ShapeSizes(d.jDtp);
    // Without this test an unknown shape would pass as complete, since the loop would have nothing
    // to check.
    if (letters.isEmpty())
        return false;
    for (QChar c : letters)
        if (!(sizeValue(*sizeOf(d, c)) > 0))
            return false;
    return true;
}

bool VezDoor_SizeBelowZero(const VezDoorRec& d)
{
    for (QChar c : VezDoor_ShapeSizes(d.jDtp))
        if (sizeValue(*sizeOf(d, c)) < 0)
            return true;
    return false;
}

VezSizeEntry VezDoor_SizeEntry(const QString& text)
{
    const double v = sizeValue(text);
    // 99 itself is still taken and 900 is warned of. A number too large for a single has already
    // become 0 and is ignored without a warning.
    if (v > 99)
        return VezSizeEntry::UnitWarning;
    if (!(v > 0))
        return VezSizeEntry::Ignored;
    return VezSizeEntry::Taken;
}

QString VezDoor_UnitWarningText()
{
    return QStringLiteral("単位を間違えている可能性があります。準躯体の建具寸法は㍍単位で入力して下さい");
}

QString VezDoor_UnitWarningTitle() { return QStringLiteral("入力警告"); }

std::optional<QString> VezDoor_SymbolEntry(const QString& keyText, const QString& prevSymbol)
{
    // The previous symbol goes through the same tests as a typed one, so an unfit one is not
    // carried on.
    const QString t = keyText.isEmpty() ? prevSymbol : keyText;
    if (t.isEmpty() || LeadNum(t) != 0 || t.size() >= 4)
        return std::nullopt;
    return t;
}

bool VezDoor_SymbolCharRefused(QChar c)
{
    const int n = NumberKey_Narrow(c.unicode());
    return n >= '0' && n <= '9';
}

std::optional<QString> VezDoor_NumberEntry(const QString& keyText, const QString& prevNumber, bool* tooLong)
{
    // Set before any return and from the typed text alone, so that after a refusal the caller can
    // tell an entry that is too long from one that is no positive number.
    if (tooLong)
        *tooLong = keyText.size() > 3;
    if (keyText.size() > 3)
        return std::nullopt;
    const QString t = keyText.isEmpty() ? prevNumber : NumberText_Narrow(keyText);
    if (t.isEmpty() || !(LeadNum(t) > 0))
        return std::nullopt;
    return t;
}

// The text is cut, not rounded, to five characters with the point counted: 12345 mm is 12.345 m
// and gives "12.34".
QString VezDoor_MetresText(const QString& millimetres) { return PlainText(sizeValue(millimetres) / 1000).left(5); }

VezDoorShape VezDoor_FindSame(const QString& symbol, const QString& number, int kaiSu,
                              const std::vector<DoorMark>& doorList)
{
    // The first match in floor order wins, and the openings list is not looked at then. Number
    // texts are compared as they stand here, so "5" does not match a saved "05".
    for (int f = 1; f <= kaiSu + 1; ++f) {
        const VezRead<std::vector<VezDoorRec>> r = VezDoorFile_Read(f);
        for (const VezDoorRec& d : r.recs)
            if (d.jDkg == symbol && d.jDnb == number)
                return {d.jDtp, d.SnpA, d.SnpB, d.SnpC, d.SnpD, d.SnpE, d.SnpF};
    }
    // The list holds numbers with three digits: "5" becomes "005" and "12" becomes "012".
    const QString k = (QStringLiteral("00") + number).right(3);
    for (const DoorMark& m : doorList) {
        if (m.Symbol != symbol || m.Number != k)
            continue;
        // the openings list's sizes as the openings calculation counts them: one no entry writes is 0
        const auto mm = [](const QString& v) { return PlainText(ListField_Number(v) / 1000).left(5); };
        const QString type = m.OpeningType.trimmed();
        if (type == QLatin1String("1"))
            return {"1", mm(m.maxW), mm(m.maxH), {}, {}, {}, {}};
        // C and D come from the right-hand pair here, but from the left-hand pair for type 3,
        // where the right-hand pair fills E and F. An entry of another type is passed over and the
        // search goes on.
        if (type == QLatin1String("2"))
            return {"2", mm(m.maxW), mm(m.maxH), mm(m.hR), mm(m.wR), {}, {}};
        if (type == QLatin1String("3"))
            return {"3", mm(m.maxW), mm(m.maxH), mm(m.hL), mm(m.wL), mm(m.hR), mm(m.wR)};
    }
    return {};
}

QString VezDoor_TooWideMessage(const QString& symbol, const QString& number)
{
    return symbol + number + QStringLiteral("は大きすぎます。");
}

bool VezDoor_Append(VezPlanFloor& f, const VezDoorRec& d)
{
    if (int(f.doors.size()) >= kMaxVezDoors)
        return false;
    f.doors.push_back(d);
    // Called after the opening is stored, so the callback finds it in f.doors at the 1-based index
    // it is given.
    if (f.doorAdded)
        f.doorAdded(int(f.doors.size()));
    return true;
}

QString VezDoor_FullMessage()
{
    return QStringLiteral("この階の準躯体開口は%1箇所までです。これ以上の開口は配置できません。").arg(kMaxVezDoors);
}

bool VezDoor_Remove(VezPlanFloor& f, int index)
{
    if (index < 1 || index > int(f.doors.size()))
        return false;
    // Later openings move down by one, so an index kept from before the removal may name another
    // opening or none.
    f.doors.erase(f.doors.begin() + (index - 1));
    return true;
}

int VezWall_AtPoint(const VezPlanFloor& f, PlanPoint p)
{
    const PlanTolerance t = planTolerance();
    // Where walls overlap within the tolerance, the one with the lower index is picked.
    for (int i = 0; i < f.wallCount(); ++i)
        if (Element_Pick_Check(p, f.walls[size_t(i)].Cen, t))
            return i + 1;
    return 0;
}

std::optional<PlanPoint> VezDoor_PointOnWall(const VezWallRec& w, PlanPoint click)
{
    std::optional<PlanPoint> at;
    // For an arc x1, y1 is the centre and R the radius. With centre (0, 0), R = 1000 and a click
    // at (300, 400), len is 500 and the point is (600, 800).
    if (w.Cen.R > 0) {
        const double dx = double(click.x) - w.Cen.x1, dy = double(click.y) - w.Cen.y1;
        const double len = std::hypot(dx, dy);
        // A click on the centre has no direction, and the division below would be by zero.
        if (len == 0)
            return std::nullopt;
        at = PlanPoint{float(w.Cen.x1 + dx / len * w.Cen.R), float(w.Cen.y1 + dy / len * w.Cen.R)};
    } else {
        at = Point_FootOnElement(click, w.Cen);
    }
    // The pick reaches a little past the ends: such a point goes to the nearer end, so that the
    // opening stands on its wall.
    if (at && !Point_OnElement_Check({at->x, at->y}, w.Cen)) {
        const PlanPoint s = LineArc_Start(w.Cen), e = LineArc_End(w.Cen);
        const auto d2 = [&](PlanPoint q) { return std::pow(double(q.x) - at->x, 2) + std::pow(double(q.y) - at->y, 2); };
        // A point equally far from both ends goes to the start.
        at = d2(s) <= d2(e) ? s : e;
    }
    return at;
}

int VezDoor_WallOf(const VezPlanFloor& f, const VezDoorRec& d)
{
    for (int i = 0; i < f.wallCount(); ++i)
        if (Point_OnElement_Check({d.Drmx, d.Drmy}, f.walls[size_t(i)].Cen))
            return i + 1;
    return 0;
}

// Changes d only when a slide succeeds; otherwise the point stays and out.to equals out.from. An
// opening on no wall, on a curved wall or without a width is left where it is.
VezDoorSlide VezDoor_FitOnWall(const VezPlanFloor& f, VezDoorRec& d)
{
    VezDoorSlide out;
    out.from = out.to = {d.Drmx, d.Drmy};
    const int wi = VezDoor_WallOf(f, d);
    if (wi == 0)
        return out;
    const VezWallRec& w = f.walls[size_t(wi - 1)];
    if (w.Cen.R > 0 || w.Face1.R > 0 || w.Face2.R > 0)
        return out;
    // Half the width in millimetres: 0.9 m gives 450.
    const float h = float(VezDoor_WidthAlongWall(d) * 1000 / 2);
    const auto p1 = Point_FootOnElement({d.Drmx, d.Drmy}, w.Face1);
    const auto p2 = Point_FootOnElement({d.Drmx, d.Drmy}, w.Face2);
    if (!p1 || !p2 || !(h > 0))
        return out;
    const PlanPoint s1{w.Face1.x1, w.Face1.y1}, e1{w.Face1.x2, w.Face1.y2};
    const auto onFace1 = [&](PlanPoint p) { return Point_OnElement_Check({p.x, p.y}, w.Face1); };
    // Slides the outline whose leading corner on face 1 is lead by -step until it lies on the face.
    const auto slide = [&](PlanPoint step) -> bool {
        PlanPoint lead = *p1 + step;
        // The other three corners: c1 at the trailing end of face 1, c2 and c3 opposite on face 2.
        // They move with lead so that the outline keeps its size.
        PlanPoint c1 = *p1 - step, c2 = *p2 + step, c3 = *p2 - step;
        // With h = 450 a step is 45 mm. Ten steps bring lead back to the foot p1, so an opening is
        // never shifted by more than half its width.
        const PlanPoint tenth{step.x / 10, step.y / 10};
        int n = 0;
        for (; n < 10 && !onFace1(lead); ++n) {
            lead = lead - tenth;
            c1 = c1 - tenth;
            c2 = c2 - tenth;
            c3 = c3 - tenth;
        }
        // The loop also ends after the tenth step, so the count alone does not tell whether lead
        // came onto the face.
        if (!onFace1(lead))
            return false;
        out.moved = true;
        out.steps = n;
        // The mean of the four corners lies midway between the two faces, and that becomes the
        // opening's new point.
        out.to = PlanPoint{(lead.x + c1.x + c2.x + c3.x) / 4, (lead.y + c1.y + c2.y + c3.y) / 4};
        return true;
    };
    const PlanPoint u = Unit_Vector(*p1, s1, h);
    // The start of face 1 is tested first. The end is tested only when the opening does not pass
    // the start or could not be slid back from it.
    if (!onFace1(*p1 + u) && slide(u)) {
        // slid towards the end
    } else {
        const PlanPoint v = Unit_Vector(*p1, e1, h);
        if (!onFace1(*p1 + v))
            slide(v);
    }
    if (out.moved) {
        d.Drmx = out.to.x;
        d.Drmy = out.to.y;
    }
    return out;
}

} // namespace qrt95
