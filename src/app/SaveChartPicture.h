#pragma once
// The statistics dialog's Save Picture command.

class QImage;

namespace qn {

class Host;
struct Table;

// Asks for a file name ("Save Picture", PNG or all files, starting in the program's folder; no
// name proposed, no extension added) and writes the picture there as PNG. Cancel ends silently;
// an error is reported titled "Game Statistics" and leaves an existing file as it was.
void SaveChartPicture(Host& host, Table& t, const QImage& picture);

}  // namespace qn
