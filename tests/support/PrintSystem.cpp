#include "support/PrintSystem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <pwd.h>
#include <unistd.h>

namespace qn::test {

std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

QImage RenderFirstPage(const QString& pdfPath, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    if (!RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                              QStringLiteral("-r"), QString::number(dpi), pdfPath, prefix}))
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}

QRect InkBox(const QImage& page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

std::vector<PrintJob> JobsOf(const QString& printerName)
{
    QTemporaryDir dir;
    const QString testFile = dir.filePath(QStringLiteral("jobs.test"));
    QFile file(testFile);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("{\n"
               "NAME \"Jobs\"\n"
               "OPERATION Get-Jobs\n"
               "GROUP operation-attributes-tag\n"
               "ATTR charset attributes-charset utf-8\n"
               "ATTR language attributes-natural-language en\n"
               "ATTR uri printer-uri $uri\n"
               "ATTR name requesting-user-name $user\n"
               "ATTR keyword which-jobs all\n"
               "ATTR keyword requested-attributes job-id,job-state,job-name\n"
               "STATUS successful-ok\n"
               "DISPLAY job-id\n"
               "DISPLAY job-state\n"
               "DISPLAY job-name\n"
               "}\n");
    file.close();
    const auto output = RunTool(QStringLiteral("ipptool"),
                                {QStringLiteral("-c"), QStringLiteral("ipp://localhost/printers/") + printerName, testFile});
    std::vector<PrintJob> jobs;
    if (!output)
        return jobs;
    // CSV: a header, then "id,state,name" per job.
    const QStringList rows = QString::fromUtf8(*output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList fields = rows[i].split(QLatin1Char(','));
        if (fields.size() >= 3)
            jobs.push_back({fields[0].toInt(), fields[1], fields.mid(2).join(QLatin1Char(','))});
    }
    return jobs;
}

bool IsPdfPrinter(const QString& printerName)
{
    const auto device = RunTool(QStringLiteral("lpstat"), {QStringLiteral("-v"), printerName});
    return device && device->contains(": cups-pdf:");
}

QStringList CupsPdfFolders()
{
    const passwd* user = getpwuid(getuid());
    const QString home = user ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath();
    const QString name = user ? QString::fromLocal8Bit(user->pw_name) : QString();
    QString out = QStringLiteral("${HOME}/PDF");
    QString anonymous = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        const QRegularExpression setting(QStringLiteral("^\\s*(Out|AnonDirName)\\s+(\\S.*?)\\s*$"));
        for (const QString& line : QString::fromLocal8Bit(conf.readAll()).split(QLatin1Char('\n'))) {
            const auto match = setting.match(line);
            if (match.hasMatch())
                (match.captured(1) == QLatin1String("Out") ? out : anonymous) = match.captured(2);
        }
    }
    out.replace(QLatin1String("${HOME}"), home).replace(QLatin1String("${USER}"), name);
    return {out, anonymous};
}

}  // namespace qn::test
