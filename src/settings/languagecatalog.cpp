/*
 * Maps language codes to file paths under the shared folder's sys directory, and loads a caption
 * section from a language file into Captions, using each key's built-in fallback where the file
 * has no value. Captions::designTime gives a section's built-in French texts without reading any
 * file. While a ReadEachFileOnce exists, each parsed file is kept, so reading several sections
 * parses it once. Nested instances share the outermost one's cache.
 */
#include "languagecatalog.h"

#include "inifile.h"
#include "pathresolve.h"

#include <QFileInfo>
#include <QLocale>

#include <map>

Captions Captions::designTime(const CaptionSection &section)
{
    // Texts are appended in the section's key order, which text() relies on to find a key's text
    // by index.
    QStringList texts;
    for (const CaptionKey &key : section.keys)
        texts.append(QString::fromUtf8(key.french));
    return Captions(section, texts);
}

QString Captions::text(QStringView key) const
{
    // Without a section, or for a key not in it, debug builds assert; other builds return an empty
    // string. The size check also covers a list shorter than the section.
    const int index = m_section ? m_section->indexOf(key) : -1;
    Q_ASSERT_X(index >= 0, "Captions::text", "key is not in the section");
    return index >= 0 && index < m_texts.size() ? m_texts.at(index) : QString();
}

namespace LanguageCatalog {

const std::array<LanguageEntry, 7> &languages()
{
    // The position in this list is the menu position that menuIndexOf returns, and the index
    // availableLanguages fills.
    static const std::array<LanguageEntry, 7> list = {{
        {"en", "En", "English"},
        {"fr", "Fr", "Français"},
        {"nl", "Nl", "Dutch"},
        {"de", "De", "Deutsch"},
        {"it", "It", "Italiano"},
        {"es", "Sp", "Español"},
        {"New", "New", "New"},
    }};
    return list;
}

// The match is exact and case-sensitive; an unknown code gives -1.
int menuIndexOf(const QString &code)
{
    const auto &list = languages();
    for (size_t i = 0; i < list.size(); ++i) {
        if (code == QLatin1StringView(list[i].code))
            return int(i);
    }
    return -1;
}

namespace {
QString sysFile(const DataFolders &folders, const QString &name)
{
    return resolvePath(folders.shared, QStringLiteral("sys\\") + name);
}
} // namespace

QString languageFile(const DataFolders &folders, const QString &code)
{
    return sysFile(folders, code + QStringLiteral(".lng"));
}

QString operationListFile(const DataFolders &folders, const QString &code)
{
    return sysFile(folders, code + QStringLiteral("OpSel.txt"));
}

QString helpDocument(const DataFolders &folders, const QString &code)
{
    return sysFile(folders, code + QStringLiteral("-help.html"));
}

QString soundEventsFile(const DataFolders &folders, const QString &code)
{
    return sysFile(folders, code + QStringLiteral("-soundevents.txt"));
}

// A stored choice always wins. Otherwise French when the system is French, and English in every
// other case.
QString startupLanguage(const QString &stored, bool systemIsFrench)
{
    if (!stored.isEmpty())
        return stored;
    return systemIsFrench ? QStringLiteral("fr") : QStringLiteral("en");
}

bool systemLanguageIsFrench()
{
    return QLocale::system().language() == QLocale::French;
}

std::array<bool, 7> availableLanguages(const DataFolders &folders)
{
    // True only where the code's .lng file exists as a regular file, checked for every entry
    // including "New".
    std::array<bool, 7> available{};
    const auto &list = languages();
    for (size_t i = 0; i < list.size(); ++i)
        available[i] = QFileInfo(languageFile(folders, QString::fromLatin1(list[i].code))).isFile();
    return available;
}

namespace {
// The files kept while a ReadEachFileOnce exists; none otherwise. Used on the window thread only.
std::map<QString, IniDocument> *g_readFiles = nullptr;
} // namespace

// Only the instance made while no cache exists owns one. Nested instances see it set, reuse it and
// leave it to the owner to delete.
ReadEachFileOnce::ReadEachFileOnce() : m_outermost(!g_readFiles)
{
    if (m_outermost)
        g_readFiles = new std::map<QString, IniDocument>;
}

ReadEachFileOnce::~ReadEachFileOnce()
{
    if (m_outermost) {
        delete g_readFiles;
        g_readFiles = nullptr;
    }
}

Captions LoadCaptions(const QString &languageFilePath, const CaptionSection &section)
{
    IniDocument readNow;
    const IniDocument *read = &readNow;
    // A file is parsed on its first request and kept until the owner is destroyed, so later
    // changes to it go unseen until then.
    if (g_readFiles) {
        auto kept = g_readFiles->find(languageFilePath);
        if (kept == g_readFiles->end())
            kept = g_readFiles->emplace(languageFilePath, IniFile(languageFilePath).read()).first;
        read = &kept->second;
    } else {
        readNow = IniFile(languageFilePath).read();
    }
    const IniDocument &doc = *read;
    const QString sectionName = QString::fromLatin1(section.name);
    QStringList texts;
    for (const CaptionKey &key : section.keys)
        texts.append(doc.value(sectionName, QString::fromLatin1(key.key)).value_or(QString::fromUtf8(key.fallback)));
    return Captions(section, texts);
}

} // namespace LanguageCatalog
