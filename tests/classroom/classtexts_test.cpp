/*
 * Checks the class messages in two ways. The first test reads each shipped language file, both as
 * raw bytes and as an ini document, and compares every key of the Class section with the English
 * fallback. The second builds captions from the fallbacks alone and checks the text a problem
 * produces.
 */
#include "classtexts.h"
#include "filebytes.h"
#include "inifile.h"

#include <gtest/gtest.h>

TEST(ClassTexts, EveryLanguageFileHasTheWholeSectionWithItsPlaceholders)
{
    for (const char *code : {"en", "fr", "nl", "de", "it", "es"}) {
        const QString file = QStringLiteral(QUORVEL_SOURCE_DIR "/data/sys/%1.lng").arg(QLatin1String(code));
        // Checked on raw bytes: the section must follow a blank line with CRLF line ends.
        ASSERT_TRUE(fileBytes(file).contains("\r\n\r\n[Class]\r\n")) << code;
        const IniDocument doc = IniFile(file).read();
        for (const CaptionKey &key : ClassTexts::section.keys) {
            SCOPED_TRACE(testing::Message() << code << " " << key.key);
            // A missing key reads as an empty string, so it fails the check below.
            const QString text = doc.value("Class", key.key).value_or(QString());
            EXPECT_FALSE(text.isEmpty()) << "missing";
            // The same placeholders as the English fallback, or the message loses its detail.
            for (const char *mark : {"%1", "%2", "%3"})
                EXPECT_EQ(text.contains(QLatin1String(mark)), QString::fromUtf8(key.fallback).contains(QLatin1String(mark)))
                    << mark;
        }
    }
}

TEST(ClassTexts, AMessageNamesTheServerWithoutItsPassword)
{
    // Captions made only from the fallbacks, in key order, so no language file is read.
    const Captions texts(ClassTexts::section, [] {
        QStringList fallbacks;
        for (const CaptionKey &key : ClassTexts::section.keys)
            fallbacks << QString::fromUtf8(key.fallback);
        return fallbacks;
    }());
    // The URI carries a password; the expected text shows anna@school with :pw left out and the
    // detail in parentheses.
    const QString text = ClassTexts::message(texts, ClassProblem::Unreachable,
                                             QStringLiteral("postgresql://anna:pw@school/c"), QStringLiteral("timeout"));
    EXPECT_EQ(text, QStringLiteral("The class server postgresql://anna@school/c cannot be reached (timeout). The answers "
                                   "stay on this computer and are sent once it can be reached."));
}
