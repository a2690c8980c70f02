/*
 * Takes drafting elements from a comma-separated text into LineArc values and shifts them to a
 * place on the plan. Reading passes over an unusable line and goes on with the next. Both
 * functions rely on R being 0 for a straight line and above 0 for an arc.
 */
#include "shared/model/jwimport/cadz_file.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "shared/model/formula/number_reading.h"

#include <QStringList>
#include <cmath>

namespace qrt95 {

namespace {

bool number(const QString& field, float& out)
{
    // The bound lies just under the largest float, so the narrowing below cannot overflow to
    // infinity.
    const std::optional<double> v = FileField_Whole(field);
    if (!v || std::fabs(*v) > 3.0e38)
        return false;
    out = float(*v);
    return true;
}

} // namespace

bool CadzFile_Read(const QString& winPath, QVector<LineArc>& lines, int limit, int* leftOut)
{
    lines.clear();
    if (leftOut)
        *leftOut = 0;
    if (!vb::FileExists(winPath))
        return false;
    try {
        vb::InputFile in(winPath, vb::InputFile::MissingIsEmpty);
        while (!in.eof()) {
            const QStringList f = in.lineInput().split(QLatin1Char(','));
            LineArc l;
            if (f.size() < 6 || !number(f[1], l.x1) || !number(f[2], l.y1) || !number(f[3], l.R) ||
                !number(f[4], l.x2) || !number(f[5], l.y2))
                continue;
            const QString kind = f[0].trimmed();
            if (kind == QLatin1String("2"))
                l.R = 0;
            else if (kind != QLatin1String("3") || !(l.R > 0))
                continue;
            // With a limit of 3000 and 3005 usable elements, leftOut ends at 5; without a counter,
            // reading stops here.
            if (lines.size() < limit)
                lines << l;
            else if (leftOut)
                ++*leftOut;
            else
                break;
        }
    } catch (const vb::Error&) {
        // what was read before the fault stays
    }
    return true;
}

LineArc JwLine_Placed(const LineArc& l, float x, float y)
{
    // An arc's x2 and y2 are angles, so only its centre moves.
    if (l.R != 0)
        return LineArc{l.x1 + x, l.y1 + y, l.R, l.x2, l.y2};
    return LineArc{l.x1 + x, l.y1 + y, 0, l.x2 + x, l.y2 + y};
}

} // namespace qrt95
