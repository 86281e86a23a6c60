/*
 * Keeps at most one Qt translator installed in the application. It swaps the translator when the
 * program's language changes, and removes it on destruction so the application never keeps a
 * translator that has been freed.
 */
#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void QtTranslations::use(const QString &language)
{
    // A repeated non-null code does nothing. Because of the null check, the first call still runs,
    // even with an empty code.
    if (language == m_language && !m_language.isNull())
        return;
    m_language = language;
    // The old translator is removed first, so English or a code Qt cannot load leaves none
    // installed.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (language.isEmpty() || language == QLatin1String("en"))
        return; // Qt's texts are English
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLatin1String("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return; // a language of the user's own ("New"): Qt's English texts
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
}
