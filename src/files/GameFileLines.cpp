#include "files/GameFileLines.h"

namespace qn {

QStringList ReadGameFileLines(QIODevice& device, int maxLines)
{
    QStringList lines;
    QByteArray line;
    bool lineStarted = false;
    char c = 0;
    while (lines.size() < maxLines && device.getChar(&c)) {
        if (c == '\n' || c == '\r') {
            lines.append(QString::fromLatin1(line));
            line.clear();
            lineStarted = false;
            char next = 0;
            if (c == '\r' && device.peek(&next, 1) == 1 && next == '\n')
                device.getChar(&next);
            continue;
        }
        if (line.size() == kLongestGameFileLine)
            return lines;
        line.append(c);
        lineStarted = true;
    }
    if (lineStarted && lines.size() < maxLines)
        lines.append(QString::fromLatin1(line));
    return lines;
}

}  // namespace qn
