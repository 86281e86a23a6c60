/*
 * Lists every caption key of the progress window and its notices, each with its text in French and
 * in English, in the order the section lists them in the language files. The table is wrapped in
 * one CaptionSection that callers pass to LanguageCatalog::LoadCaptions, and texts are then looked
 * up by key, so renaming a key here means renaming it at each call site and in the language files.
 * Several texts keep placeholders for callers to fill with arg(): vCellHint takes four, the
 * history notices take a path, and vMasteryRule takes the fluency limit in seconds. vMasteryRule
 * writes its line breaks as a literal backslash and n, which MasteryLook::ruleText turns into real
 * breaks.
 */
#include "progresstexts.h"

namespace {

// In the order the section lists them in the language files.
const CaptionKey kProgress[] = {
    {"vProgressMenuItem", "Carte des progrès...", "Progress map..."},
    {"vProgressCaption", "Carte des progrès", "Progress map"},
    {"vMultiplyGrid", "Multiplications", "Multiplication"},
    {"vDivideGrid", "Divisions", "Division"},
    {"vPeriodLbl", "Période :", "Period:"},
    {"vPeriodToday", "Aujourd'hui", "Today"},
    {"vPeriodWeek", "7 derniers jours", "Last 7 days"},
    {"vPeriodMonth", "30 derniers jours", "Last 30 days"},
    {"vPeriodAll", "Tout", "All"},
    {"vMastered", "Acquis", "Mastered"},
    {"vLearning", "En cours", "Learning"},
    {"vNeedsWork", "À revoir", "Needs work"},
    {"vNotSeen", "Pas encore vu", "Not yet seen"},
    {"vTableLbl", "Table", "Table"},
    {"vTotalLbl", "Justes / total", "Right / all"},
    {"vCellHint", "%1 : %2 réponses, %3 justes, temps médian %4 s", "%1: %2 answers, %3 right, median time %4 s"},
    {"vNoHistory", "Aucune réponse enregistrée pour cette période. Les réponses données en calculant apparaîtront ici.",
     "No answers stored for this period yet. Answers given while calculating will show here."},
    {"vPrintBtn", "Imprimer...", "Print..."},
    {"vPdfBtn", "Enregistrer en PDF...", "Save as PDF..."},
    {"vWeakSheetBtn", "Fiche des points faibles", "Weak facts sheet"},
    {"vForgetBtn", "Oublier...", "Forget..."},
    {"vCloseBtn", "Fermer", "Close"},
    {"vForgetQuestion", "Oublier toutes les réponses enregistrées ? Cela ne peut pas être annulé.",
     "Forget every stored answer? This cannot be undone."},
    {"vHistoryDamaged", "L'historique des réponses était illisible. Il a été gardé sous le nom %1 et un nouvel historique a commencé.",
     "The answer history could not be read. It was kept as %1 and a new history was started."},
    {"vHistoryNotStored", "L'historique des réponses ne peut pas être écrit dans %1. On continue à calculer, mais les réponses ne sont pas gardées.",
     "The answer history cannot be written in %1. Calculating goes on, but the answers are not stored."},
    {"vWeakSheetTitle", "Les calculs à retravailler", "The facts to work on"},
    {"vWeakSheetComment", "Tirés des calculs à revoir et en cours d'apprentissage", "Drawn from the facts that need work and are still learning"},
    {"vAnswerKeyTitle", "Corrigé", "Answer key"},
    {"vNoWeakFacts", "Aucun calcul à retravailler pour cette période.", "There are no facts to work on in this period."},
    {"vHistoryUnreadable", "L'historique des réponses %1 ne peut pas être lu. Il est gardé tel quel.",
     "The answer history %1 cannot be read. It is kept as it is."},
    {"vHistoryFileNotStored", "L'historique des réponses %1 ne peut être ni lu ni écrit. On continue à calculer, mais les réponses ne sont pas gardées. Le fichier est gardé tel quel.",
     "The answer history %1 cannot be read or written. Calculating goes on, but the answers are not stored. The file is kept as it is."},
    {"vWeakSheetMissedComment", "Les calculs manqués, les plus souvent et les plus récemment manqués en premier",
     "The facts missed, the most often and most recently missed first"},
    {"vMasteryRule", "Acquis : les trois dernières réponses justes, chacune en %1 s au plus.\\nÀ revoir : la dernière réponse fausse, en retard, vide ou montrée par le programme.\\nEn cours : entre les deux.\\nLe nombre dans une case acquise est son temps médian en secondes.",
     "Mastered: the last three answers right, each within %1 s.\\nNeeds work: the last answer wrong, late, empty or shown by the program.\\nLearning: anything between.\\nThe number in a mastered cell is its median time in seconds."},
    {"vRowsAxis", "Tables",
     "Tables"},
    {"vColumnsAxis", "Multiplicateurs",
     "Multipliers"},
    {"vTrendTitle", "Calculs acquis, jour après jour",
     "Facts mastered, day by day"},
    {"vCsvBtn", "Exporter en CSV...",
     "Export CSV..."},
};

} // namespace

namespace ProgressTexts {
// The section name "Progress" matches the [Progress] section of the language files. The section
// points at kProgress, which lives for the whole program, so the section stays valid wherever it
// is kept. Adding a caption means adding its key both here and in the language files.
const CaptionSection section{"Progress", kProgress};
}
