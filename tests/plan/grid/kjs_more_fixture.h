#pragma once
// Helpers of the window tests of the further commands: the working dimension and ball files,
// keyboard-panel keys, the 指示終了 button, point records in the job file.
#include "kjs_test_fixture.h"

namespace kjstest {

inline bool near(double a, double b, double tol = 0.5) { return std::fabs(a - b) <= tol; }

class KjsMoreTest : public KjsTest {
protected:
    QVector<qrt95::GridDimension> dims() const { return qrt95::GridDimensions_Read(workFile(QStringLiteral("SnpoA.d8e"))); }
    QVector<qrt95::GridBall> balls() const { return qrt95::GridBalls_Read(workFile(QStringLiteral("BallA.d8e"))); }
    // A key of the keyboard panel (1..9 digits, 10 "0", 11.. letters, 37 CAPS, 38 BS, 39 Enter).
    void keyboard(int index) { testsupport::click(&w->KeyCom(index), QPoint(3, 3)); }
    void endList() { testsupport::click(w->SijiEndCom, QPoint(3, 3)); }
    void undo() { testsupport::click(&w->WariCom(5), QPoint(3, 3)); }
    // Records (kind, x1, y1, r, x2, y2) of the working grid-line file, in file order.
    bool hasLine(double x1, double y1, double x2, double y2, double tol = 0.5) const
    {
        for (const qrt95::GridLine& r : work())
            if (r.e.R == 0 && near(r.e.x1, x1, tol) && near(r.e.y1, y1, tol) && near(r.e.x2, x2, tol) &&
                near(r.e.y2, y2, tol))
                return true;
        return false;
    }
    int countKind(int16_t kind) const
    {
        int n = 0;
        for (const qrt95::GridLine& r : work())
            n += r.kind == kind ? 1 : 0;
        return n;
    }
    bool pixelIs(double x, double y, int vbColour) const { return w->Picture1->Point(x, y) == vbColour; }
    // The colour somewhere within two pixels of (x, y) (a figure drawn there, whatever the rounding).
    bool colourNear(double x, double y, int vbColour) const
    {
        const double px = std::fabs(w->Picture1->ScaleWidth()) / w->Picture1->width();
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j)
                if (pixelIs(x + i * px, y + j * px, vbColour))
                    return true;
        return false;
    }
    bool redNear(double x, double y) const { return colourNear(x, y, vbui::RGB(255, 0, 0)); }
    bool yellowNear(double x, double y) const { return colourNear(x, y, vbui::RGB(255, 255, 0)); }
};

} // namespace kjstest
