/*
 * Prints a document through QPrinter, or hands it to write_pdf when the destination names a
 * folder. For a printer the order is fixed: pick the device, set the paper, begin painting, then
 * paint page after page. For a folder an empty file is claimed first and then filled.
 */
#include "platform/report/output.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <fmt/format.h>

#include "platform/report/paint.h"
#include "platform/report/pdf_writer.h"
#include "platform/text/failure.h"

namespace report {

using text::Failure;
using text::Fault;

namespace {

/// Creates the next free "<name>-0001.pdf" in `folder`; creating it claims it, so two programs
/// printing at once never write the same file.
std::filesystem::path claim_pdf(const std::filesystem::path& folder, const std::string& name) {
  // Numbers are tried from 1 to 99999; from 10000 on the name simply grows a fifth digit.
  for (int n = 1; n < 100000; ++n) {
    auto path = folder / fmt::format("{}-{:04}.pdf", name.empty() ? "report" : name, n);
    QFile f(QString::fromStdString(path.string()));
    // NewOnly refuses an existing file, so the test and the creation are one step. The QFile
    // closes on return and leaves the empty file behind as the claim.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
    // A file that exists only means the number is taken, so the next one is tried. If there is
    // none, the folder did not take the file and the search ends.
    if (!f.exists()) throw Failure(Fault::printer, "PDF 파일을 만들 수 없습니다: " + path.string());
  }
  throw Failure(Fault::printer, "PDF 폴더에 빈 이름이 없습니다: " + folder.string());
}

void set_paper(QPrinter& printer, const Document& doc) {
  bool landscape = doc.width > doc.height;
  // The size is given upright and the orientation turns it: a document 297 wide and 210 high
  // becomes 210 by 297, landscape.
  QSizeF portrait = landscape ? QSizeF(doc.height, doc.width) : QSizeF(doc.width, doc.height);
  printer.setPageSize(QPageSize(portrait, QPageSize::Millimeter, {}, QPageSize::ExactMatch));
  printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  // Puts the origin at the corner of the paper instead of the printable area, so positions count
  // from the paper's edge.
  printer.setFullPage(true);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  printer.setDocName(QString::fromStdString(doc.name));
}

void pick_printer(QPrinter& printer, const std::string& name) {
  QPrinterInfo info =
      name.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(QString::fromStdString(name));
  if (info.isNull())
    throw Failure(Fault::printer,
                  name.empty() ? std::string("기본 프린터가 없습니다") : "프린터가 없습니다: " + name);
  printer.setPrinterName(info.printerName());
  if (!printer.isValid())
    throw Failure(Fault::printer, "프린터를 쓸 수 없습니다: " + info.printerName().toStdString());
}

}  // namespace

namespace {

void print_pages(QPrinter& printer, const Document& doc) {
  set_paper(printer, doc);
  QPainter painter;
  if (!painter.begin(&printer)) throw Failure(Fault::printer, "인쇄를 시작할 수 없습니다: " + doc.name);
  double dots_per_mm = printer.resolution() / 25.4;
  for (std::size_t i = 0; i < doc.pages.size(); ++i) {
    // begin() has already opened the first page, so a new one is asked for only from the second
    // on.
    if (i > 0 && !printer.newPage()) {
      painter.end();
      throw Failure(Fault::printer, fmt::format("{}: {}쪽을 인쇄할 수 없습니다", doc.name, i + 1));
    }
    paint_page(painter, doc.pages[i], dots_per_mm);
  }
  // A job can still fail after its last page is painted, so both the end and the printer's state
  // are checked.
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    throw Failure(Fault::printer, "인쇄에 실패했습니다: " + doc.name);
}

}  // namespace

std::filesystem::path print(const Document& doc, const Destination& to) {
  if (!to.pdf_folder) {
    QPrinter printer(QPrinter::HighResolution);
    pick_printer(printer, to.printer);
    print_pages(printer, doc);
    return {};
  }
  auto pdf = claim_pdf(*to.pdf_folder, doc.name);
  try {
    write_pdf(doc, pdf);
  } catch (const Failure&) {
    // With an error code, remove() does not throw over the failure being passed on.
    std::error_code ignored;
    std::filesystem::remove(pdf, ignored);  // the claimed name holds no job
    throw;
  }
  return pdf;
}

}  // namespace report
