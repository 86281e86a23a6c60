#include "commandline.h"

#include <gtest/gtest.h>

namespace {

CommandLine parse(const QStringList &options)
{
    return CommandLine::parse(QStringList{QStringLiteral("quorvel")} + options);
}

} // namespace

// --help and --version win over anything else on the line, as they end before doing anything.
TEST(CommandLine, HelpAndVersionAnswerWithoutAWindow)
{
    const struct {
        QStringList options;
        CommandLine::Action action;
    } cases[] = {
        {{"--help"}, CommandLine::Action::ShowHelp},
        {{"-h"}, CommandLine::Action::ShowHelp},
        {{"--help-all"}, CommandLine::Action::ShowHelp},
        {{"--version"}, CommandLine::Action::ShowVersion},
        {{"-v"}, CommandLine::Action::ShowVersion},
        {{"--worksheet", "grid", "--version"}, CommandLine::Action::ShowVersion},
        {{"--version", "--help"}, CommandLine::Action::ShowHelp},
        {{}, CommandLine::Action::RunProgram},
    };
    for (const auto &[options, action] : cases) {
        SCOPED_TRACE(options.join(' ').toStdString());
        EXPECT_EQ(parse(options).action, action);
    }
}

TEST(CommandLine, HelpListsEveryOption)
{
    const QString help = parse({"--help"}).helpText;
    for (const char *option : {"--help", "--version", "--worksheet", "--tables", "--operation", "--language", "--pdf"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    for (const char *option : {"--worksheet", "--tables", "--operation", "--language", "--pdf", "--help", "--version"})
        EXPECT_TRUE(CommandLine::usage().contains(QLatin1String(option))) << option;
}

TEST(CommandLine, UnknownOptionsAndArgumentsAreErrors)
{
    const struct {
        QStringList options;
        const char *error;
    } cases[] = {
        {{"--colour"}, "Unknown option 'colour'"},
        {{"-x"}, "Unknown option 'x'"},
        {{"--version=2"}, "Unexpected value after '--version'"},
        {{"file.pdf"}, "unexpected argument 'file.pdf'"},
        {{"--worksheet", "grid", "--pdf", "a.pdf", "--colour", "red"}, "Unknown option 'colour'"},
        {{"--pdf"}, "Missing value after '--pdf'"},
    };
    for (const auto &[options, error] : cases) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const CommandLine line = parse(options);
        EXPECT_EQ(line.action, CommandLine::Action::Error);
        EXPECT_TRUE(line.error.contains(QLatin1String(error))) << line.error.toStdString();
    }
}

// Qt's own options are the application object's: without anything else the program starts.
TEST(CommandLine, QtOptionsAreLeftToQt)
{
    const struct {
        QStringList options;
        QStringList kept;
    } cases[] = {
        {{"-platform", "offscreen"}, {}},
        {{"-reverse"}, {}},
        {{"--platform", "offscreen", "-style=fusion", "-stylesheet", "a.qss", "-display", ":1"}, {}},
        {{"-qwindowgeometry", "640x480", "-qwindowtitle", "Quorvel", "-widgetcount", "-nograb", "-sync"}, {}},
        {{"-platform", "offscreen", "--version"}, {"--version"}},
        {{"-reverse", "--worksheet", "grid", "--pdf", "a.pdf"}, {"--worksheet", "grid", "--pdf", "a.pdf"}},
        // Values that look like options are values; anything else stays for the parser to judge.
        {{"-qwindowtitle", "--help"}, {}},
        {{"--pdf", "-reverse.pdf", "-x", "file.pdf", "-reversed"}, {"--pdf", "-reverse.pdf", "-x", "file.pdf", "-reversed"}},
        {{"-platform"}, {}},
    };
    for (const auto &[options, kept] : cases) {
        SCOPED_TRACE(options.join(' ').toStdString());
        EXPECT_EQ(CommandLine::withoutQtOptions(QStringList{"quorvel"} + options), QStringList{"quorvel"} + kept);
    }
}

TEST(CommandLine, ClassOptions)
{
    const QString uri = QStringLiteral("postgresql://t@school/c");
    const CommandLine init = parse({"--class-init", uri});
    EXPECT_EQ(init.action, CommandLine::Action::ClassInit);
    EXPECT_EQ(init.classRequest.server, uri);
    const CommandLine report = parse({"--class-report", "--class-server", uri, "--language", "de", "--pdf", "c.pdf"});
    EXPECT_EQ(report.action, CommandLine::Action::ClassReport);
    EXPECT_EQ(report.classRequest.server, uri);
    EXPECT_EQ(report.classRequest.language, QStringLiteral("de"));
    EXPECT_EQ(report.classRequest.pdfPath, QStringLiteral("c.pdf"));

    const QStringList wrong[] = {
        {"--class-init", uri, "--pdf", "c.pdf"},
        {"--class-init", uri, "--class-report", "--class-server", uri, "--pdf", "c.pdf"},
        {"--class-report", "--pdf", "c.pdf"},
        {"--class-report", "--class-server", uri},
        {"--class-server", uri, "--pdf", "c.pdf"},
        {"--class-report", "--class-server", uri, "--pdf", "c.pdf", "--worksheet", "grid"},
        {"--class-init"},
    };
    for (const QStringList &options : wrong) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const CommandLine line = parse(options);
        EXPECT_EQ(line.action, CommandLine::Action::Error);
        EXPECT_FALSE(line.error.isEmpty());
    }
    for (const char *option : {"--class-init", "--class-report", "--class-server"}) {
        EXPECT_TRUE(parse({"--help"}).helpText.contains(QLatin1String(option))) << option;
        EXPECT_TRUE(CommandLine::usage().contains(QLatin1String(option))) << option;
    }
}
