// quintaro-install-files HELP-TEMPLATE HELP-FILE SHARE-DIR: writes the help file with its pay tables
// filled in, and into SHARE-DIR what installation puts on a Linux desktop: the MIME package, the
// .desktop entry, the AppStream metainfo and the icon at every hicolor size plus the scalable one.

#include "app/AppStreamMetainfo.h"
#include "app/FileTypeRegistration.h"
#include "app/HelpPayTables.h"
#include "tools/ToolStart.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    qn::UseOffscreenUnlessSet();
    QGuiApplication app(argc, argv);
    const auto args = qn::ToolArguments(3, "quintaro-install-files HELP-TEMPLATE HELP-FILE SHARE-DIR");
    if (!args)
        return 2;
    QTextStream err(stderr);
    QFile helpTemplate(args->at(0));
    QFile help(args->at(1));
    if (!helpTemplate.open(QIODevice::ReadOnly) || !help.open(QIODevice::WriteOnly)) {
        err << "cannot read " << args->at(0) << " or write " << args->at(1) << "\n";
        return 1;
    }
    const QByteArray html = qn::FillHelpTemplate(QString::fromUtf8(helpTemplate.readAll())).toUtf8();
    // The installed entry starts the program by name from the PATH.
    const QString metainfoFolder = args->at(2) + QStringLiteral("/metainfo");
    QFile metainfo(metainfoFolder + QLatin1Char('/') + QLatin1String(qn::kAppStreamId) + QStringLiteral(".metainfo.xml"));
    const QByteArray metainfoText = qn::AppStreamMetainfoText();
    if (help.write(html) != html.size() || !qn::WriteRegistrationFiles(args->at(2), QStringLiteral("quintaro")) ||
        !QDir().mkpath(metainfoFolder) || !metainfo.open(QIODevice::WriteOnly) ||
        metainfo.write(metainfoText) != metainfoText.size()) {
        err << "cannot write " << args->at(1) << " or into " << args->at(2) << "\n";
        return 1;
    }
    return 0;
}
