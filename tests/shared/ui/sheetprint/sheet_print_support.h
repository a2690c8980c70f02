#pragma once
// Shared pieces of the sheet printer tests: a printer stand-in that records the page
// (A4 at 600 dpi), the page measures it gives, texts found by content and position,
// and the text of the PDF files printed by the real printer.
#include "platform/core/currency.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/sheetprint/sheet_page_frame.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace sheetprint_test {

inline vb::Currency cur(double v)
{
    return vb::Currency::fromDouble(v);
}

// The page measures of a printer: u, FS, w and y0 as the page frame finds them.
struct Measures {
    double u = 0, FS = 0, w = 0, y0 = 0;
    double W = 0, H = 0;   // width of "8" and height of "国" at FS + 1
    double x(double xw) const { return xw * w; }
    double row(double r) const { return y0 + r * u + u / 10; }
};

class SheetPrintTest : public ::testing::Test {
protected:
    std::unique_ptr<vbui::RecordingSurface> rec;

    void SetUp() override
    {
        qrt95::Canvas_ResetProvider();
        qrt95::jobContext().KojiMei = QStringLiteral("試験工事");
    }
    void TearDown() override { vbui::setPrinter(nullptr); }

    // Prints on a recording stand-in of an A4 printer from here on.
    vbui::RecordingSurface& record()
    {
        rec = std::make_unique<vbui::RecordingSurface>(QSize(4961, 7016), 600.0);
        vbui::setPrinter(rec.get());
        return *rec;
    }

    // The measures a page of rowsPerShort rows takes on the stand-in.
    static Measures measures(double rowsPerShort)
    {
        vbui::RecordingSurface s(QSize(4961, 7016), 600.0);
        qrt95::SheetPage pg(s, rowsPerShort);
        pg.titleBox(QStringLiteral(" "));
        return {pg.u, pg.FS, pg.w, pg.y0, pg.W, pg.H};
    }

    // The recorded texts equal to t.
    QVector<vbui::Primitive> textsEqual(const QString& t) const
    {
        QVector<vbui::Primitive> r;
        for (const vbui::Primitive& p : rec->ofKind(vbui::Primitive::Text))
            if (p.text == t)
                r << p;
        return r;
    }
    // The text printed with its corner at (x, y), if any.
    std::optional<vbui::Primitive> textAt(double x, double y) const
    {
        for (const vbui::Primitive& p : rec->ofKind(vbui::Primitive::Text))
            if (std::fabs(p.v[0] - x) < 0.01 && std::fabs(p.v[1] - y) < 0.01)
                return p;
        return std::nullopt;
    }
    // How many documents were ended on the stand-in.
    int documents() const { return int(rec->ofKind(vbui::Primitive::EndDoc).size()); }

    // The texts of the PDF files printed by the real printer, in order. The font maps
    // the half-width middle dot to the Latin one; it is read back as printed.
    static QStringList pdfTexts()
    {
        QStringList r;
        for (const QString& f : testsupport::printedPdfs())
            r << testsupport::pdfText(f).replace(QChar(0x00B7), QChar(0xFF65));
        return r;
    }
};

} // namespace sheetprint_test
