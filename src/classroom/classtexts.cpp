/*
 * Holds the [Class] section's captions, each key with its French and English text, and turns a
 * ClassProblem into the message shown to the user. message passes the address through
 * ClassUri::shown first, then fills each text's %1 and %2 with that address and the detail.
 */
#include "classtexts.h"

namespace {

// In the order the section lists them in the language files.
const CaptionKey kClass[] = {
    {"vClassMenuItem", "Classe...",
     "Class..."},
    {"vClassCaption", "Classe",
     "Class"},
    {"vClassReportTitle", "Bilan de la classe",
     "Class report"},
    {"vClassLearnerLbl", "Élève",
     "Learner"},
    {"vClassTablesLbl", "Calculs acquis dans chaque table (sur 24)",
     "Facts mastered in each table (of 24)"},
    {"vClassAnswersLbl", "Réponses",
     "Answers"},
    {"vClassWeakestTitle", "Les calculs les plus difficiles pour la classe",
     "The class's weakest facts"},
    {"vClassWeakestLine", "%1 : manqué %2 fois par %3 élèves",
     "%1: missed %2 times by %3 learners"},
    {"vClassNoAnswers", "La classe n'a encore envoyé aucune réponse.",
     "No answers from the class yet."},
    {"vClassReading", "Lecture de la classe sur le serveur...",
     "Reading the class from the server..."},
    {"vClassRefreshBtn", "Actualiser",
     "Refresh"},
    {"vClassPdfBtn", "Enregistrer en PDF...",
     "Save as PDF..."},
    {"vClassCloseBtn", "Fermer",
     "Close"},
    {"vClassWrongUri", "L'adresse du serveur de la classe %1 ne peut pas être utilisée (%2). Les réponses restent sur cet ordinateur.",
     "The class server address %1 cannot be used (%2). The answers stay on this computer."},
    {"vClassUnreachable", "Le serveur de la classe %1 ne répond pas (%2). Les réponses restent sur cet ordinateur et seront envoyées dès qu'il répondra.",
     "The class server %1 cannot be reached (%2). The answers stay on this computer and are sent once it can be reached."},
    {"vClassRefused", "Le serveur de la classe %1 a refusé la connexion (%2). Les réponses restent sur cet ordinateur.",
     "The class server %1 refused the connection (%2). The answers stay on this computer."},
    {"vClassNotPrepared", "La base %1 ne contient pas encore de classe : l'enseignant la prépare avec quorvel --class-init. Les réponses restent sur cet ordinateur.",
     "The database %1 holds no class yet: the teacher prepares it with quorvel --class-init. The answers stay on this computer."},
    {"vClassOtherVersion", "La classe de %1 a été préparée par une autre version de Quorvel (version de schéma %2). Les réponses restent sur cet ordinateur.",
     "The class in %1 was prepared by another version of Quorvel (schema version %2). The answers stay on this computer."},
    {"vClassFailed", "Le serveur de la classe %1 a échoué (%2). Les réponses restent sur cet ordinateur.",
     "The class server %1 failed (%2). The answers stay on this computer."},
    {"vClassNoDriver", "Le pilote PostgreSQL de Qt n'est pas installé (paquet libqt6sql6-psql) : les réponses restent sur cet ordinateur.",
     "Qt's PostgreSQL driver is not installed (package libqt6sql6-psql): the answers stay on this computer."},
};

} // namespace

namespace ClassTexts {

// Binds the table to the section named Class; Captions::designTime and
// LanguageCatalog::LoadCaptions both take it to find these keys.
const CaptionSection section{"Class", kClass};

QString message(const Captions &texts, ClassProblem problem, const QString &uri, const QString &detail)
{
    // The address may hold a password the user typed; shown drops it before it reaches any text.
    const QString where = ClassUri::shown(uri);
    switch (problem) {
    case ClassProblem::None:
        return {};
    case ClassProblem::WrongUri:
        return texts.text(u"vClassWrongUri").arg(where, detail);
    case ClassProblem::NoDriver:
        return texts.text(u"vClassNoDriver");
    case ClassProblem::Unreachable:
        return texts.text(u"vClassUnreachable").arg(where, detail);
    case ClassProblem::Refused:
        return texts.text(u"vClassRefused").arg(where, detail);
    case ClassProblem::NotPrepared:
        return texts.text(u"vClassNotPrepared").arg(where);
    case ClassProblem::OtherVersion:
        return texts.text(u"vClassOtherVersion").arg(where, detail);
    case ClassProblem::Failed:
        return texts.text(u"vClassFailed").arg(where, detail);
    }
    // Reached only for a value outside the enum, e.g. one cast from an int; it gives an empty
    // message, as None does.
    return {};
}

} // namespace ClassTexts
