// The "Jw_win" block of the companion program: read, moved by its reference point and drawn
// with its inserts expanded, the hand-over lines formed; then written as a block again and read
// back with the same entities. Nothing may read past the block, run without end or hand over a
// value the importing windows cannot take.
#include "cadpick/files/jww_clip.h"
#include "cadpick/view/jww_walk.h"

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
    const JwwEntityLists& a = doc.data.entities;
    const JwwEntityLists& b = back.data.entities;
    for (int kind = kKindSen; kind <= kKindBlock; ++kind)
        if (a.count(kind) != b.count(kind))
            std::abort();
    return 0;
}
