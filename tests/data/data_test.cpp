// Reads every file installed with the program through the program's own text and INI modules.
#include "datafolders.h"
#include "filebytes.h"
#include "inifile.h"
#include "languagecatalog.h"
#include "pathresolve.h"
#include "settingsstore.h"
#include "tempfolders.h"
#include "textfile.h"
#include "userfiles.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The six language codes. Each has a language file, an operation list and a sound-events list,
// which is where 6 * 3 in the counts below comes from.
const char *const kLanguages[] = {"en", "fr", "nl", "de", "it", "es"};

// The staged install layout of the build tree.
DataFolders installed()
{
    return DataFolders::fromProgramFolder(QStringLiteral(QUORVEL_STAGE_DIR "/lib/quorvel"), QString());
}

QString sys(const QString &name) { return resolvePath(installed().shared, "sys\\" + name); }

} // namespace

TEST(InstalledData, TextFilesAreWindows1252WithCrLf)
{
    const QStringList files = QDir(installed().shared + "sys").entryList({"*.lng", "*.txt", "*.ini"}, QDir::Files);
    // This requires at least the three files of each of the six languages, plus the eight shared
    // files checked at the end: Multable.ini, choices.txt, SoundStr.txt and Sound1.txt to
    // Sound5.txt.
    EXPECT_GE(files.size(), 6 * 3 + 8);
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = fileBytes(sys(name));
        // Decoding, splitting and joining again must give back the exact bytes, so a bare LF or a
        // last line with no line end makes the round trip differ. For example "a\nb" comes back as
        // "a\r\nb\r\n".
        EXPECT_EQ(TextFile::joinLines(TextFile::splitLines(TextFile::decode(bytes))), bytes)
            << "not Windows-1252 text with CR LF after every line";
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 byte order mark";
    }
}

TEST(InstalledData, TextFilesHoldOnlyTheLettersOfTheirLanguage)
{
    // Any byte sequence decodes as Windows-1252, so a file saved as UTF-8 passes the line check;
    // its accented letters then read as pairs such as "Ã©" or "â€“", which no language here writes.
    const QString punctuation = QString::fromUtf8("«»…–—‘’“”„°×÷·\u00a0");
    const QHash<QString, QString> letters = {
        {"en", ""},
        {"fr", QString::fromUtf8("àâäæçéèêëîïôöœùûüÿÀÂÄÆÇÉÈÊËÎÏÔÖŒÙÛÜŸ")},
        {"nl", QString::fromUtf8("áéëèíïóöúüÉËÏÖÜ")},
        {"de", QString::fromUtf8("äöüÄÖÜß")},
        {"it", QString::fromUtf8("àèéìíòóùúÀÈÉÌÍÒÓÙÚ")},
        {"es", QString::fromUtf8("áéíóúüñÁÉÍÓÚÜÑ¡¿ºª")},
    };
    const QRegularExpression languageOf(QStringLiteral("^(en|fr|nl|de|it|es)(\\.lng|-soundevents\\.txt|OpSel\\.txt)$"));
    const QStringList files = QDir(installed().shared + "sys").entryList({"*.lng", "*.txt", "*.ini"}, QDir::Files);
    int withLanguage = 0;
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QRegularExpressionMatch match = languageOf.match(name);
        // Files of no language (settings, sequences, titles) hold ASCII only.
        const QString allowed = match.hasMatch() ? letters.value(match.captured(1)) + punctuation : QString();
        withLanguage += match.hasMatch();
        const QString text = TextFile::decode(fileBytes(sys(name)));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            // Printable ASCII from blank to tilde, plus CR and LF; a tab or DEL counts as foreign.
            const bool plain = (c >= QChar(' ') && c < QChar(0x7f)) || c == QChar('\r') || c == QChar('\n');
            if (!plain && !allowed.contains(c)) {
                ADD_FAILURE() << "U+" << QString::number(c.unicode(), 16).toStdString() << " at character " << i
                              << ": \"" << text.mid(qMax<qsizetype>(0, i - 20), 40).toStdString() << "\"";
                // One failure per file is enough. The message shows up to 40 characters starting
                // 20 before the foreign one, clamped at the start of the text.
                break;
            }
        }
    }
    // Exactly 18 names must match the pattern, so a per-language file that is missing or misnamed
    // fails here even when its text is clean.
    EXPECT_EQ(withLanguage, 6 * 3);
}

TEST(InstalledData, AccentedTextsReadBackAsWritten)
{
    // A UTF-8 file would pass the line check above; its accented letters would not read back.
    // English texts have no letter outside ASCII.
    const struct { const char *code, *section, *key, *text; } cases[] = {
        {"fr", "FStart", "vSelectAllBtn", "Tout sélectionner"},
        {"de", "FStart", "vSelectAllBtn", "Alle auswählen"},
        {"it", "FCalculator", "vResultRightLbl", "Bravo, è giusto!"},
        {"es", "FCalculator", "vLastCalcLbl", "Último cálculo"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // value_or turns a missing key into an empty string, so an absent text fails as a mismatch
        // instead of stopping the test.
        const IniDocument doc = IniFile(LanguageCatalog::languageFile(installed(), c.code)).read();
        EXPECT_EQ(doc.value(c.section, c.key).value_or(QString()), QString::fromUtf8(c.text));
    }
}

TEST(InstalledData, LanguageFilesHoldEveryTextOfEveryWindow)
{
    for (const char *code : kLanguages) {
        const QString file = LanguageCatalog::languageFile(installed(), code);
        ASSERT_TRUE(QFileInfo(file).isFile()) << code;
        for (const CaptionSection *section : CaptionSections::all()) {
            const Captions captions = LanguageCatalog::LoadCaptions(file, *section);
            const IniDocument doc = IniFile(file).read();
            // The two checks differ. The raw document must hold the key itself, and the loaded
            // caption at the same index i must not be blank. This relies on texts() keeping the
            // order of section->keys.
            for (size_t i = 0; i < section->keys.size(); ++i) {
                const char *key = section->keys[i].key;
                SCOPED_TRACE(testing::Message() << code << " " << section->name << " " << key);
                EXPECT_TRUE(doc.value(section->name, key).has_value()) << "missing";
                EXPECT_FALSE(captions.texts().at(qsizetype(i)).trimmed().isEmpty()) << "empty";
            }
        }
        // Outcome texts are cut to 20 characters on screen: they must be whole.
        const Captions drill = LanguageCatalog::LoadCaptions(file, CaptionSections::FCalculator);
        // size() counts UTF-16 units, which is one per letter for these languages' Windows-1252
        // letters.
        for (auto key : {u"vResultRightLbl", u"vResultWrongLbl", u"vResultLateLbl", u"vResultRightLateLbl",
                         u"vResultWrongLateLbl"})
            EXPECT_LE(drill.text(key).size(), 20) << code;
    }
}

TEST(InstalledData, PerLanguageListsAndHelp)
{
    // The defaults written into this throwaway folder set are compared byte for byte with the
    // installed lists, for English and French only.
    TempFolders written; // what the program writes when the lists are missing
    writeDefaultOperationLists(written.folders());
    for (const char *code : kLanguages) {
        SCOPED_TRACE(code);
        const QStringList modes = TextFile::readLines(LanguageCatalog::operationListFile(installed(), code));
        EXPECT_EQ(modes.size(), 4);
        if (QString(code) == "en" || QString(code) == "fr") {
            EXPECT_EQ(fileBytes(LanguageCatalog::operationListFile(installed(), code)),
                      fileBytes(LanguageCatalog::operationListFile(written.folders(), code)));
        }

        const QStringList events = TextFile::readLines(LanguageCatalog::soundEventsFile(installed(), code));
        ASSERT_EQ(events.size(), 8);
        // The eight events must be numbered in order: line n ends with "(n+1)", so the first ends
        // with "(1)".
        for (int n = 0; n < 8; ++n)
            EXPECT_TRUE(events.at(n).endsWith(QString("(%1)").arg(n + 1))) << events.at(n).toStdString();

        const QString help = QString::fromUtf8(fileBytes(LanguageCatalog::helpDocument(installed(), code)));
        EXPECT_TRUE(help.contains("charset=utf-8", Qt::CaseInsensitive));
        EXPECT_TRUE(help.contains("href=\"https://quorvel.example.org/"));
        EXPECT_TRUE(help.contains("href=\"mailto:"));
        // Both tag checks ignore case, so "<SCRIPT" or "<IMG" fails as well.
        EXPECT_FALSE(help.contains("<script", Qt::CaseInsensitive));
        EXPECT_FALSE(help.contains("<img", Qt::CaseInsensitive));
        // Each in-page link must land in the same document: href="#keys" needs a name="keys"
        // anchor.
        const QRegularExpression link("href=\"#([^\"]+)\"");
        for (auto it = link.globalMatch(help); it.hasNext();) {
            const QString anchor = it.next().captured(1);
            EXPECT_TRUE(help.contains("name=\"" + anchor + "\"")) << "no target for #" << anchor.toStdString();
        }
    }
}

namespace {

// Captions the program sets itself, in every language.
const char *const kFixedCaptions[] = {"OK",    "Rec",   "Playing", "Testing...", "Web Page", "Aqua", "Ocean",
                                      "Nature", "Lila", "Honey",   "Magma",      "Pastel"};

// A control's name as a reader sees it: no accelerator mark, no quotes or blanks around it, no
// closing colon, one plain blank between words.
QString controlName(QString text)
{
    // plainText turns &nbsp; in the help into a no-break space, so it is made a plain blank here.
    // simplified() then squeezes each run of blanks to one.
    text.replace(QChar(0xA0), u' ');
    text = text.simplified();
    // Quotes are removed only when both ends have them and the text is longer than one character,
    // so a lone quote character is kept.
    if (text.size() > 1 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2).trimmed();
    // A doubled ampersand stands for a literal one. It is parked as \x01 while single accelerator
    // marks are dropped, so "Save && &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&').replace(u'\x01', u'&');
    // Only one closing colon goes, and the final trim also removes a blank left before it: "Name
    // :" gives "Name".
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// Every name a control of this language can show.
QSet<QString> namesOnScreen(const char *code)
{
    QSet<QString> names;
    // Fixed captions and the names of all languages count in every language, because they are not
    // read from its language file.
    for (const char *caption : kFixedCaptions)
        names.insert(QString::fromUtf8(caption));
    for (const LanguageEntry &language : LanguageCatalog::languages())
        names.insert(QString::fromUtf8(language.caption));
    const QString file = LanguageCatalog::languageFile(installed(), code);
    for (const CaptionSection *section : CaptionSections::all()) {
        const Captions captions = LanguageCatalog::LoadCaptions(file, *section);
        for (const QString &text : captions.texts())
            names.insert(controlName(text));
    }
    // An operation mode is also named by what follows its list's lead-in ("Operator: ").
    for (const QString &mode : TextFile::readLines(LanguageCatalog::operationListFile(installed(), code))) {
        names.insert(controlName(mode));
        // The text after the first ": " is a name too, so "Operator: Multiply" adds both the whole
        // line and "Multiply".
        names.insert(controlName(mode.section(QLatin1String(": "), 1)));
    }
    for (const QString &event : TextFile::readLines(LanguageCatalog::soundEventsFile(installed(), code)))
        names.insert(controlName(event.section(QLatin1String(" ("), 0, 0)));
    // The sound sequence titles come from one file shared by all languages.
    for (const QString &title : TextFile::readLines(sys("SoundStr.txt")))
        names.insert(controlName(title));
    return names;
}

QString plainText(QString html)
{
    // &amp; is decoded last, so "&amp;lt;" yields the text "&lt;" rather than "<".
    return html.replace(QLatin1String("&nbsp;"), QString(QChar(0xA0)))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

} // namespace

TEST(InstalledData, HelpNamesEachControlAsTheScreenShowsIt)
{
    // The help marks every control it names with <b class="ui">; each must be a text that
    // language shows, so a renamed button cannot leave the help behind.
    const QRegularExpression marked(QStringLiteral("<b class=\"ui\">(.*?)</b>"),
                                    QRegularExpression::DotMatchesEverythingOption);
    for (const char *code : kLanguages) {
        SCOPED_TRACE(code);
        const QSet<QString> names = namesOnScreen(code);
        const QString help = QString::fromUtf8(fileBytes(LanguageCatalog::helpDocument(installed(), code)));
        int count = 0;
        for (auto it = marked.globalMatch(help); it.hasNext(); ++count) {
            // Entities are decoded first, so the help's name goes through the same controlName
            // normalising as the screen texts.
            const QString name = controlName(plainText(it.next().captured(1)));
            EXPECT_TRUE(names.contains(name)) << "not on screen: " << name.toStdString();
        }
        // A floor of 100 marks per language stops a help whose marks were stripped or mistyped
        // from passing with nothing checked.
        EXPECT_GE(count, 100) << "the help marks too few control names";
    }
}

TEST(InstalledData, TemplatesOfTheUsersFiles)
{
    const DataFolders folders = installed();
    Settings settings;
    GradientProperties background;
    const IniFile ini(sys("Multable.ini"));
    // Loads the shipped template through the program's own settings reader, and the checks below
    // expect its starting values.
    SettingsStore::load(ini, settings, background);
    EXPECT_EQ(settings.Range, 1);
    EXPECT_EQ(settings.Timer1, 3);
    EXPECT_EQ(settings.Timer2, 1);
    EXPECT_TRUE(settings.Jauge);
    EXPECT_EQ(settings.Bouton, 1);
    EXPECT_EQ(settings.CalcColor, Settings::kDefaultColor);
    // The template names no language, and the choices.txt template ships empty.
    EXPECT_EQ(SettingsStore::readLanguage(ini), QString());
    EXPECT_EQ(fileBytes(sys("choices.txt")), QByteArray());

    const QStringList titles = TextFile::readLines(sys("SoundStr.txt"));
    ASSERT_EQ(titles.size(), 6);
    EXPECT_EQ(titles.first(), "Silence...");
    for (const QString &title : titles)
        EXPECT_LE(title.size(), 10);

    QSet<QStringList> sequences;
    for (int n = 1; n <= 5; ++n) {
        const QStringList entries = TextFile::readLines(sys(QString("Sound%1.txt").arg(n)));
        ASSERT_EQ(entries.size(), 8) << n;
        sequences.insert(entries);
        for (const QString &entry : entries) {
            SCOPED_TRACE(entry.toStdString());
            // "appdir\\" is seven characters long, so mid(7) leaves the path inside the shared
            // folder for resolvePath.
            ASSERT_TRUE(entry.startsWith("appdir\\"));
            const QByteArray sound = fileBytes(resolvePath(folders.shared, entry.mid(7)));
            // A WAV file starts with "RIFF" and has "WAVE" at byte 8. An MP3 file starts with an
            // ID3 tag or with an MPEG frame sync: 0xFF followed by a byte whose top three bits are
            // set.
            const bool wav = sound.startsWith("RIFF") && sound.mid(8, 4) == "WAVE";
            const bool mp3 = sound.startsWith("ID3") || (sound.size() > 2 && uchar(sound[0]) == 0xFF
                                                         && (uchar(sound[1]) & 0xE0) == 0xE0);
            EXPECT_TRUE(wav || mp3) << "not a WAV or MP3 file";
        }
    }
    // The set drops equal lists, so five members means no two sequence files are identical.
    EXPECT_EQ(sequences.size(), 5);
    // default.wav lies in the program folder, not in the shared data.
    EXPECT_TRUE(fileBytes(folders.program + "default.wav").startsWith("RIFF"));
}
