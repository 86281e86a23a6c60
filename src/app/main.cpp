#include "classcommand.h"
#include "commandline.h"
#include "fileversion.h"
#include "mainblock.h"
#include "weblinks.h"
#include "weaksheetcommand.h"
#include "worksheetcommand.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTextStream>

#include <memory>
#include <thread>

#include <fontconfig/fontconfig.h>

namespace {

QtMessageHandler g_qtMessages = nullptr;

// Qt's platform start-up warns when XDG_RUNTIME_DIR is unset (cron, sudo, containers) although a
// worksheet never uses that folder: the command line prints its own output only.
void withoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_qtMessages)
        g_qtMessages(type, context, text);
}

// Options given: no window at all. A worksheet needs fonts, which the offscreen platform gives
// without a display; the other answers need no platform, so none is set up.
int runCommandLine(int argc, char **argv, const QStringList &arguments)
{
    std::unique_ptr<QCoreApplication> app;
    const CommandLine::Action action = CommandLine::parse(arguments).action;
    if (action == CommandLine::Action::MakeWorksheet || action == CommandLine::Action::ClassReport) {
        g_qtMessages = qInstallMessageHandler(withoutRuntimeFolderWarning);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QTextStream out(stdout);
    QTextStream errors(stderr);
    const CommandLine line = CommandLine::parse(arguments); // again, so the help names the program
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
        out << line.helpText;
        return 0;
    case CommandLine::Action::ShowVersion:
        out << versionLine(ReadVersionInfo()) << '\n';
        return 0;
    case CommandLine::Action::Error:
        errors << "quorvel: " << line.error << '\n'
               << CommandLine::usage() << "\nTry 'quorvel --help' for the options.\n";
        return 2;
    case CommandLine::Action::MakeWorksheet:
        if (line.worksheet.sheet == QLatin1String("weak"))
            return makeWeakSheet(line.worksheet, DataFolders::forRunningProgram(), WebLinks::kHomePage, errors);
        return makeWorksheet(line.worksheet, DataFolders::forRunningProgram(), WebLinks::kHomePage, errors);
    case CommandLine::Action::ClassInit:
        return initClass(line.classRequest, out, errors);
    case CommandLine::Action::ClassReport:
        return makeClassReport(line.classRequest, DataFolders::forRunningProgram(), errors);
    case CommandLine::Action::RunProgram:
        break;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt's own options alone (-platform offscreen, -reverse) start the program as no options do;
    // the application object applies them.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    arguments = CommandLine::withoutQtOptions(arguments);
    if (arguments.size() > 1)
        return runCommandLine(argc, argv, arguments);

    // Fontconfig reads its configuration and font caches on a worker while Qt connects to the
    // display; the start window's first text, which sets up Qt's fonts, then finds them loaded.
    std::thread fontconfigLoad([] { FcInit(); });
    QApplication app(argc, argv);
    fontconfigLoad.join();
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    // The desktop entry's name without ".desktop", so desktops match the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    MainBlock program;
    // The installed icon, beside the shared data folder. Drawing it for the window system takes
    // longer than drawing the start window, so it is given once that window is on screen.
    return program.run([] {
        const QString icon = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("../../share/icons/hicolor/scalable/apps/quorvel.svg"));
        if (QFileInfo::exists(icon))
            QApplication::setWindowIcon(QIcon(icon));
    });
}
