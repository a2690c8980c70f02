// The "Jw_win" block of the companion program: read, moved by its reference point and drawn
// with its inserts expanded, the hand-over lines formed; then written as a block again and read
// back as the same block. The read moves every entity by the reference point and nothing else: an
// arc keeps its radius, flatness and angles, a text its sizes, spacing and angle, to the bit. Nothing may read
// past the block, run without end or hand over a value the importing windows cannot take.
#include "cadpick/files/jww_archive.h"
#include "cadpick/files/jww_clip.h"
#include "cadpick/view/jww_walk.h"

#include "fuzz_jww_same.h"

#include <QByteArray>
#include <QList>

#include <cmath>
#include <cstdlib>

namespace {

struct NoCanvas : cadpick::JwwCanvas {
    double width() const override { return 2775; }
    double height() const override { return -1095; }
    int32_t background() const override { return 0xFFFFFF; }
    void setUserScale(float, float, float, float) override {}
    void setDrawMode(int) override {}
    void setPen(int32_t, cadpick::JwwLineStyle, int) override {}
    void line(double, double, double, double) override {}
    void circle(double, double, double) override {}
    void arc(double, double, double, double, double) override {}
    void point(double, double) override {}
};

// Every line has seven values of the hand-over characters, the arcs a radius above 0.
struct Check : cadpick::JwwHandOver {
    void append(const QByteArray& line) override
    {
        const QList<QByteArray> v = line.split(',');
        if (v.size() != 7 || (v[0] != "2" && v[0] != "3"))
            std::abort();
        for (const QByteArray& f : v) {
            bool ok = false;
            const double d = f.toDouble(&ok);
            if (!ok || !std::isfinite(d) || std::fabs(d) > 3.0e38)
                std::abort();
        }
        if (v[0] == "3" && !(v[3].toDouble() > 0))
            std::abort();
    }
};

// What the block holds, unmoved, against what its read gave.
void movedOnly(const cadpick::JwwEntityLists& raw, const cadpick::JwwEntityLists& read, double dx, double dy)
{
    using fuzzjww::check;
    if (raw.arcs.size() != read.arcs.size() || raw.texts.size() != read.texts.size())
        return;   // inserts expanded: not one to one
    using fuzzjww::same;
    for (size_t i = 0; i < raw.arcs.size(); ++i) {
        const cadpick::CDataEnko& a = raw.arcs[i];
        const cadpick::CDataEnko& b = read.arcs[i];
        // An arc of flatness 0 is not even moved.
        const double mx = a.flatness == 0 ? 0 : dx, my = a.flatness == 0 ? 0 : dy;
        check(same(a.centerX + mx, b.centerX) && same(a.centerY + my, b.centerY), "arc centre moved otherwise");
        check(same(a.radius, b.radius) && same(a.flatness, b.flatness) && same(a.startAngle, b.startAngle) &&
                  same(a.arcAngle, b.arcAngle) && same(a.tiltAngle, b.tiltAngle) && a.fullCircle == b.fullCircle,
              "arc changed by its read move");
    }
    for (size_t i = 0; i < raw.texts.size(); ++i) {
        const cadpick::CDataMoji& a = raw.texts[i];
        const cadpick::CDataMoji& b = read.texts[i];
        check(same(a.startX + dx, b.startX) && same(a.startY + dy, b.startY) && same(a.endX + dx, b.endX) &&
                  same(a.endY + dy, b.endY),
              "text moved otherwise");
        check(same(a.sizeX, b.sizeX) && same(a.sizeY, b.sizeY) && same(a.spacing, b.spacing) && same(a.angle, b.angle),
              "text changed by its read move");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace cadpick;
    // An exact copy, so that a read past the block is a read past the buffer.
    const QByteArray block(reinterpret_cast<const char*>(data), qsizetype(size));
    JwwDocument doc;
    JwwDoc_Init(doc);
    doc.header.version = 420;
    ClipJw_ReadBlock(block, doc);
    JwwView view;
    NoCanvas canvas;
    Check check;
    JwwDrawing drawing{view, canvas, &check, {}, 0};
    JwwDoc_Draw(drawing, doc);

    JwwDocument back;
    JwwDoc_Init(back);
    back.header.version = 420;
    if (!ClipJw_ReadBlock(ClipJw_WriteBlock(doc, 0, 0, 420), back).isEmpty())
        std::abort();
    fuzzjww::data(doc.data, back.data);

    if (size_t(size) >= kClipHeadBytes) {
        JwwBytes in(block);
        const double refX = in.f64(), refY = in.f64();
        in.skip(kClipHeadBytes - 16);
        JwwDocument raw;
        JwwDoc_Init(raw);
        raw.header.version = 420;
        JwwData_Read(in, raw);
        if (std::isfinite(refX) && std::isfinite(refY))
            movedOnly(raw.data.entities, doc.data.entities, -refX, -refY);
    }
    return 0;
}
