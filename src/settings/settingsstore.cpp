/*
 * Converts between the Settings record and the multable.ini keys, reading the whole file once into
 * a document for load, and writing each key through IniFile for save. unicodeValue and storedValue
 * form a pair: a text that Windows-1252 cannot hold is stored as its UTF-8 bytes, and is
 * recognised as UTF-8 again when read. Language and Operation are read on their own, apart from
 * load.
 */
#include "settingsstore.h"

#include "integertext.h"
#include "textfile.h"

#include <QStringDecoder>

#include <algorithm>

namespace SettingsStore {

namespace {
// The section names of multable.ini, shared by load, save and the single-key readers.
const QString GLOBAL = QStringLiteral("GLOBAL");
const QString CALCULS = QStringLiteral("CALCULS");
const QString CHRONO = QStringLiteral("CHRONO");
const QString SON = QStringLiteral("SON");
const QString BACKGRD = QStringLiteral("BACKGRD");
const QString PRACTICE = QStringLiteral("PRACTICE");
const QString CLASS = QStringLiteral("CLASS");
} // namespace

// ASCII bytes mean the same thing in both encodings, so such a value is returned unchanged.
// Otherwise the value's bytes are decoded as UTF-8, and any invalid sequence keeps the value as
// read. For example, "Ğ" stored as C4 9E is read as "Äž", re-encoded to C4 9E, and decoded back to
// "Ğ".
QString unicodeValue(const QString &stored)
{
    const QByteArray bytes = TextFile::encode(stored);
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return stored;
    // Stateless makes a sequence cut off at the end count as an error rather than be held back, so
    // a lone Windows-1252 "ë" (EB) is kept as "ë".
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? stored : text;
}

// A text that survives the round trip fits the file and is written as it is. Otherwise its UTF-8
// bytes are returned as the characters that encode back to exactly those bytes, so the file holds
// UTF-8 and unicodeValue reverses it.
QString storedValue(const QString &text)
{
    if (TextFile::decode(TextFile::encode(text)) == text)
        return text;
    return TextFile::decode(text.toUtf8());
}

QString readLanguage(const IniFile &ini)
{
    // A missing key gives an empty string. A longer value keeps only its first kLanguageLength (8)
    // characters.
    return ini.ReadString(GLOBAL, QStringLiteral("Language"), QString()).left(Settings::kLanguageLength);
}

void load(const IniFile &file, Settings &s, GradientProperties &background)
{
    // The file read once, its values taken as IniFile's ReadInteger and ReadBool take them.
    const IniDocument doc = file.read();
    // Offers the same two readers as IniFile, but over the document already read, so the file is
    // not opened again for every key.
    struct
    {
        const IniDocument &doc;
        int ReadInteger(const QString &section, const QString &key, int defaultValue) const
        {
            // A missing key becomes an empty string, which parseInteger is expected to reject,
            // like any text that is not an integer, so the default is used.
            return parseInteger(doc.value(section, key).value_or(QString())).value_or(defaultValue);
        }
        bool ReadBool(const QString &section, const QString &key, bool defaultValue) const
        {
            // Any nonzero integer counts as true: "Jauge=2" gives true, and "Jauge=abc" gives the
            // default, also true.
            return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
        }
    } const ini{doc};
    // The qint8 cast keeps only the low byte: Range=300 becomes 44, and Range=200 becomes -56.
    s.Range = qint8(ini.ReadInteger(GLOBAL, QStringLiteral("Range"), 1));
    s.HideTextLeft = ini.ReadBool(GLOBAL, QStringLiteral("HideTextLeft"), false);
    s.HideTextRight = ini.ReadBool(GLOBAL, QStringLiteral("HideTextRight"), false);
    s.CalcColor = ini.ReadInteger(GLOBAL, QStringLiteral("CalcColor"), Settings::kDefaultColor);
    s.Inversion = ini.ReadBool(CALCULS, QStringLiteral("Inversion"), false);
    s.Timer1 = qint8(ini.ReadInteger(CHRONO, QStringLiteral("Timer1"), 3));
    s.Timer2 = qint8(ini.ReadInteger(CHRONO, QStringLiteral("Timer2"), 1));
    s.Jauge = ini.ReadBool(CHRONO, QStringLiteral("Jauge"), true);
    s.Couleur = ini.ReadInteger(CHRONO, QStringLiteral("Couleur"), Settings::kDefaultColor);
    s.Bouton = qint8(ini.ReadInteger(SON, QStringLiteral("Bouton"), 1));
    background.startColor = ini.ReadInteger(BACKGRD, QStringLiteral("Start"), 0);
    background.middleColor = ini.ReadInteger(BACKGRD, QStringLiteral("Middle"), 0);
    background.endColor = ini.ReadInteger(BACKGRD, QStringLiteral("End"), 0);
    background.doubleGradient = ini.ReadBool(BACKGRD, QStringLiteral("DblGr"), false);
    background.flipped = ini.ReadBool(BACKGRD, QStringLiteral("Flipped"), false);
    // A true value means vertical. save writes the same mapping back.
    background.orientation = ini.ReadBool(BACKGRD, QStringLiteral("Orientation"), false)
                                 ? GradientOrientation::Vertical
                                 : GradientOrientation::Horizontal;
    // Unlike ReadBool, Adaptive=2 reads as off here.
    s.Adaptive = ini.ReadInteger(PRACTICE, QStringLiteral("Adaptive"), 0) == 1; // anything else is off
    // The raw value goes through unicodeValue so that a name stored as UTF-8 reads correctly. The
    // learner's name is not trimmed, but the server address below is trimmed after decoding.
    s.Learner = unicodeValue(doc.value(PRACTICE, QStringLiteral("Learner")).value_or(QString()));
    s.ClassServer = unicodeValue(doc.value(CLASS, QStringLiteral("Server")).value_or(QString())).trimmed();
}

int readOperation(const IniFile &ini)
{
    return ini.ReadInteger(GLOBAL, QStringLiteral("Operation"), 0);
}

void save(IniFile &ini, const Settings &s, int smallestMultiplier, int operation, const GradientProperties &background)
{
    ini.WriteString(GLOBAL, QStringLiteral("Language"), s.Language);
    // Range is written from the smallestMultiplier argument, not from s.Range.
    ini.WriteInteger(GLOBAL, QStringLiteral("Range"), smallestMultiplier);
    ini.WriteBool(GLOBAL, QStringLiteral("HideTextLeft"), s.HideTextLeft);
    ini.WriteBool(GLOBAL, QStringLiteral("HideTextRight"), s.HideTextRight);
    ini.WriteInteger(GLOBAL, QStringLiteral("CalcColor"), s.CalcColor);
    ini.WriteInteger(GLOBAL, QStringLiteral("Operation"), operation);
    ini.WriteInteger(CHRONO, QStringLiteral("Timer1"), s.Timer1);
    ini.WriteInteger(CHRONO, QStringLiteral("Timer2"), s.Timer2);
    ini.WriteBool(CHRONO, QStringLiteral("Jauge"), s.Jauge);
    ini.WriteInteger(CHRONO, QStringLiteral("Couleur"), s.Couleur);
    ini.WriteInteger(SON, QStringLiteral("Bouton"), s.Bouton);
    ini.WriteInteger(BACKGRD, QStringLiteral("Start"), background.startColor);
    ini.WriteInteger(BACKGRD, QStringLiteral("Middle"), background.middleColor);
    ini.WriteInteger(BACKGRD, QStringLiteral("End"), background.endColor);
    ini.WriteBool(BACKGRD, QStringLiteral("DblGr"), background.doubleGradient);
    ini.WriteBool(BACKGRD, QStringLiteral("Flipped"), background.flipped);
    ini.WriteBool(BACKGRD, QStringLiteral("Orientation"), background.orientation == GradientOrientation::Vertical);
    ini.WriteBool(CALCULS, QStringLiteral("Inversion"), s.Inversion);
    ini.WriteBool(PRACTICE, QStringLiteral("Adaptive"), s.Adaptive);
    // An empty learner or server writes nothing for its key.
    if (!s.Learner.isEmpty())
        ini.WriteString(PRACTICE, QStringLiteral("Learner"), storedValue(s.Learner));
    if (!s.ClassServer.isEmpty())
        ini.WriteString(CLASS, QStringLiteral("Server"), storedValue(s.ClassServer));
}

void writeChoiceFile(const QString &path, const QStringList &tables)
{
    // Writes the table names through TextFile, one per line.
    TextFile::writeLines(path, tables);
}

} // namespace SettingsStore
