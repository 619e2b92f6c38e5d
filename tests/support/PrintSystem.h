#pragma once
// What the printing tests need from the machine: the command-line tools of poppler-utils to read
// a PDF back, and a CUPS queue with Debian's PDF printer to follow a real job.

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qn::test {

// Runs a program to its end (at most 30 s); its standard output, or nothing when it could not
// start or failed.
std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments);

// The first page of a PDF file as an image at `dpi` dots per inch (pdftoppm).
QImage RenderFirstPage(const QString& pdfPath, int dpi);
// The smallest rectangle holding every dark pixel; empty for a blank page.
QRect InkBox(const QImage& page);

struct PrintJob {
    int id = 0;
    QString state;  // "pending", "processing", "completed", ...
    QString name;
};
// Every job the queue knows, finished ones included (ipptool, as the current user so the job
// names are not hidden).
std::vector<PrintJob> JobsOf(const QString& printerName);

// Whether the queue prints with Debian's PDF printer (its device is cups-pdf:).
bool IsPdfPrinter(const QString& printerName);

// Where Debian's PDF printer puts a job of the current user: the "Out" folder of
// /etc/cups/cups-pdf.conf with ${HOME} and ${USER} filled in (~/PDF by default), and the folder
// for anonymous jobs.
QStringList CupsPdfFolders();

}  // namespace qn::test
