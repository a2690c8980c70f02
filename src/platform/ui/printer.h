#pragma once
// The printer as a Surface: A4, portrait or landscape, pages, end and kill of the document.
// Prints go to the default printer, or to a PDF file when there is none or FRAMEQS_PRINT_PDF names one
// (a folder there gets numbered files). Printer() is the printer the program draws on; tests may
// redirect it to a RecordingSurface with setPrinter().
#include <QString>
#include <memory>

#include "platform/ui/surface.h"

class QPrinter;

namespace vbui {

enum PrinterConst { vbPRORPortrait = 1, vbPRORLandscape = 2, vbPRPSA4 = 9 };

class PrinterSurface : public Surface {
 public:
  PrinterSurface();
  ~PrinterSurface() override;

  QSize pixelSize() const override;
  void NewPage() override;
  void EndDoc() override;   // finishes the document (the PDF is written)
  void KillDoc() override;  // abandons the document
  int Orientation() const override { return orientation_; }
  void setOrientation(int o) override;
  int PaperSize() const override { return paperSize_; }
  void setPaperSize(int s) override;
  QString DeviceName() const override;
  int Page() const override { return page_; }
  void Cls() override { NewPage(); }

  bool toPdf() const;
  QString pdfPath() const { return pdfPath_; }  // file of the current or last document
  bool documentOpen() const { return painter_ != nullptr; }

 protected:
  double dpiX() const override;
  double dpiY() const override;
  QPainter* beginPaint() override;
  QPainter* openPainter() const override { return painter_; }
  void endPaint() override {}
  QPaintDevice* measureDevice() const override;
  bool rasterOps() const override { return false; }

 private:
  void configure();
  QString nextPdfPath() const;
  std::unique_ptr<QPrinter> printer_;
  QPainter* painter_ = nullptr;
  int orientation_ = vbPRORPortrait;
  int paperSize_ = vbPRPSA4;
  int page_ = 1;
  QString pdfPath_;
};

// The printer the program prints on (a PrinterSurface unless redirected).
Surface& Printer();
// Redirects Printer() (nullptr restores the real printer).
void setPrinter(Surface* s);
// The real printer object.
PrinterSurface& realPrinter();

}  // namespace vbui
