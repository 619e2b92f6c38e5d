// quintaro-install-files HELP-TEMPLATE HELP-FILE SHARE-DIR: writes the help file with its pay tables
// filled in, and into SHARE-DIR what installation puts on a Linux desktop: the MIME package, the
// .desktop entry, the AppStream metainfo and the icon at every hicolor size plus the scalable one.

#include "shell/AppStreamMetainfo.h"
#include "shell/FileTypeRegistration.h"
#include "shell/HelpPayTables.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 4) {
        err << "usage: quintaro-install-files HELP-TEMPLATE HELP-FILE SHARE-DIR\n";
        return 2;
    }
    QFile helpTemplate(args[1]);
    QFile help(args[2]);
    if (!helpTemplate.open(QIODevice::ReadOnly) || !help.open(QIODevice::WriteOnly)) {
        err << "cannot read " << args[1] << " or write " << args[2] << "\n";
        return 1;
    }
    const QByteArray html = qn::FillHelpTemplate(QString::fromUtf8(helpTemplate.readAll())).toUtf8();
    // The installed entry starts the program by name from the PATH.
    const QString metainfoFolder = args[3] + QStringLiteral("/metainfo");
    QFile metainfo(metainfoFolder + QLatin1Char('/') + QLatin1String(qn::kAppStreamId) + QStringLiteral(".metainfo.xml"));
    const QByteArray metainfoText = qn::AppStreamMetainfoText();
    if (help.write(html) != html.size() || !qn::WriteRegistrationFiles(args[3], QStringLiteral("quintaro")) ||
        !QDir().mkpath(metainfoFolder) || !metainfo.open(QIODevice::WriteOnly) ||
        metainfo.write(metainfoText) != metainfoText.size()) {
        err << "cannot write " << args[2] << " or into " << args[3] << "\n";
        return 1;
    }
    return 0;
}
