#pragma once
// The Strategy Table dialog's commands on a strategy card: print it, save it as PDF or as text.

#include "app/StrategyCard.h"

#include <QStringList>
#include <functional>

namespace qn {

class Host;
struct Table;
class ReportPrinter;

// The card as HTML laid out for paper, roomiest first (see PaperLayouts).
QStringList StrategyCardPaperHtml(const StrategyCard& card);

// Prints the card on one page where it fits; a failure shows a warning titled
// "Strategy Table - <error number>".
void PrintStrategyCard(Host& host, Table& t, ReportPrinter& printer, const StrategyCard& card);

// Writes a PDF of an HTML document's layouts (as ReportPrinter::PrintHtml picks among them), or
// raises a GameError.
using PdfWriter = std::function<void(const QString& path, const QStringList& layouts)>;

// Asks for a PDF file name ("Save Strategy Table as PDF") and writes the card there. Cancel ends
// silently; a file error is reported titled "Strategy Table".
void SaveStrategyCardPdf(Host& host, Table& t, const StrategyCard& card, const PdfWriter& writePdf);

// Asks for a text file name ("Save Strategy Table as Text") and writes the card's text there in
// UTF-8 (the card symbols need it) with CR LF line ends.
void SaveStrategyCardText(Host& host, Table& t, const StrategyCard& card);

}  // namespace qn
