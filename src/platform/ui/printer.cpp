/*
 * Drawing goes through a QPrinter whose painter is opened by the first beginPaint and stays open
 * across pages until EndDoc or KillDoc. Both of those call configure, which builds a fresh
 * QPrinter for the next document. Output is PDF or the default printer, as toPdf decides each time
 * it is asked. Printer() hands out the redirected surface if one is set, otherwise a single real
 * printer made on first use.
 */
#include "platform/ui/printer.h"

#include "platform/core/palette.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace vbui {

namespace {
constexpr int kPdfDpi = 600;
Surface* g_printer = nullptr;
}  // namespace

PrinterSurface::PrinterSurface() {
  scaleMode_ = vbTwips;
  backColor_ = vb::palette::kWhite;
  fontName_ = QStringLiteral("ＭＳ 明朝");
  fontSize_ = 10;
  configure();
}

PrinterSurface::~PrinterSurface() {
  // The painter must go before printer_, the device it paints on, which is destroyed after this
  // body.
  if (painter_) {
    painter_->end();
    delete painter_;
  }
}

bool PrinterSurface::toPdf() const {
  if (!qEnvironmentVariable("FRAMEQS_PRINT_PDF").isEmpty()) return true;
  return QPrinterInfo::defaultPrinter().isNull();
}

QString PrinterSurface::nextPdfPath() const {
  QString target = qEnvironmentVariable("FRAMEQS_PRINT_PDF");
  if (target.isEmpty()) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty()) dir = QDir::homePath();
    QDir().mkpath(dir);
    target = dir;
  }
  if (QFileInfo(target).isDir()) {
    // Takes the first free number, so a folder holding 0001 and 0002 gives Frameqs-print-0003.pdf.
    // A target that is not a folder is returned as it is, even if the file exists.
    for (int n = 1;; ++n) {
      const QString p = QDir(target).filePath(QStringLiteral("Frameqs-print-%1.pdf").arg(n, 4, 10, QLatin1Char('0')));
      if (!QFileInfo::exists(p)) return p;
    }
  }
  return target;
}

void PrinterSurface::configure() {
  // Replacing printer_ now would destroy the device under an open painter.
  if (painter_) return;
  if (toPdf()) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setResolution(kPdfDpi);
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  }
  // Full page mode with zero margins puts the origin at the paper's corner, which matches the full
  // page rectangle pixelSize reports.
  printer_->setFullPage(true);
  printer_->setPageSize(QPageSize(QPageSize::A4));
  printer_->setPageOrientation(orientation_ == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QSize PrinterSurface::pixelSize() const {
  const QRect r = printer_->pageLayout().fullRectPixels(printer_->resolution());
  return r.size();
}

double PrinterSurface::dpiX() const { return printer_->resolution(); }
double PrinterSurface::dpiY() const { return printer_->resolution(); }

// The printer itself is the measuring device, so text can be measured at print resolution before a
// document is open.
QPaintDevice* PrinterSurface::measureDevice() const { return printer_.get(); }

void PrinterSurface::setOrientation(int o) {
  // Any value other than landscape is taken as portrait.
  orientation_ = o == vbPRORLandscape ? vbPRORLandscape : vbPRORPortrait;
  printer_->setPageOrientation(orientation_ == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PrinterSurface::setPaperSize(int s) {
  paperSize_ = s;
  // Only A4 is used; other codes keep A4.
}

QString PrinterSurface::DeviceName() const {
  if (toPdf()) return QStringLiteral("PDF");
  return printer_->printerName();
}

QPainter* PrinterSurface::beginPaint() {
  if (!painter_) {
    if (toPdf()) {
      // The file name has to be set before begin, which starts the output. It is chosen once per
      // document.
      pdfPath_ = nextPdfPath();
      printer_->setOutputFileName(pdfPath_);
    }
    painter_ = new QPainter;
    // On failure painter_ goes back to null, so documentOpen stays false and the next drawing call
    // tries again.
    if (!painter_->begin(printer_.get())) {
      delete painter_;
      painter_ = nullptr;
      return nullptr;
    }
    page_ = 1;
  }
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  return painter_;
}

void PrinterSurface::NewPage() {
  // A page break with nothing drawn yet opens the document first, so page 1 stays blank and page_
  // becomes 2. If it can't be opened, nothing changes.
  if (!painter_) beginPaint();
  if (!painter_) return;
  printer_->newPage();
  ++page_;
  currentX_ = ScaleLeft();
  currentY_ = ScaleTop();
}

void PrinterSurface::EndDoc() {
  if (painter_) {
    painter_->end();
    delete painter_;
    painter_ = nullptr;
  }
  page_ = 1;
  currentX_ = ScaleLeft();
  currentY_ = ScaleTop();
  configure();
  setOrientation(orientation_);
}

void PrinterSurface::KillDoc() {
  if (painter_) {
    // The job is aborted before the painter ends, since ending it normally would complete the
    // document. A PDF already started on disk is then removed.
    printer_->abort();
    painter_->end();
    delete painter_;
    painter_ = nullptr;
    if (toPdf() && !pdfPath_.isEmpty()) QFile::remove(pdfPath_);
  }
  page_ = 1;
  configure();
  setOrientation(orientation_);
}

PrinterSurface& realPrinter() {
  // Allocated on first use and never deleted, so its destructor does not run at program exit.
  static PrinterSurface* p = new PrinterSurface;
  return *p;
}

Surface& Printer() { return g_printer ? *g_printer : realPrinter(); }
// Only the pointer is kept: the caller owns the surface and must reset this before destroying it.
void setPrinter(Surface* s) { g_printer = s; }

}  // namespace vbui
