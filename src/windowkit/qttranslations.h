#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Qt's own texts (the Yes and No of a question, the buttons of Qt's dialogs) in the program's
// language, from the translations the system installs for Qt.
class QtTranslations
{
public:
    QtTranslations();
    ~QtTranslations();

    // Takes Qt's translation of a language code ("de"); English, and a language Qt has no
    // translation for, give Qt's built-in English texts.
    void use(const QString &language);

private:
    std::unique_ptr<QTranslator> m_translator; // installed while it holds a translation
    QString m_language;
};
