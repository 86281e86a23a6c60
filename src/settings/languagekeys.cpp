/*
 * Defines the key list of each of ten caption sections as one array per window or dialog, each key
 * with its French text, and wraps each array in a named CaptionSection that the language catalog
 * reads from a language file. A key's position in its array is the position of its text in the
 * Captions loaded for that section, so indexOf's result indexes those texts. CaptionSections::all
 * lists the ten sections in one fixed order for callers that walk every section.
 */
#include "languagekeys.h"

namespace {

// The start window's keys. Spaces inside the quotes, leading or trailing, are part of the text. An
// entry that names only its key leaves CaptionKey's other members at their defaults.
const CaptionKey kFStart[] = {
    {"vOne", "Un"},
    {"vTwo", "Deux"},
    {"vThree", "Trois"},
    {"vFour", "Quatre "},
    {"vFive", "Cinq"},
    {"vSix", "Six"},
    {"vSeven", "Sept"},
    {"vEight", "Huit"},
    {"vNine", "Neuf"},
    {"vTen", "Dix"},
    {"vEleven", "Onze"},
    {"vTwelve", "Douze"},
    {"vSelectAllBtn", "Sélectionner tous"},
    {"vInverseSelBtn", "Inverser sélection"},
    {"vExpertBtn", "Options \"Expert\""},
    {"vStartWorkBtn", "Commencer à calculer"},
    {"vPrintCalcBtn", "Imprimer des calculs   "},
    {"vQuitBtn", "Quitter Quorvel"},
    {"vComment", "Clique ta souris sur les tables de multiplication que tu veux étudier. Lorsque tu auras fait ton "
                 "choix, presse sur le bouton 'Commencer à calculer'. Bonne chance dans ton travail."},
    {"vCaptionGroupBox", "Travailler avec les tables..."},
    {"vMenuFilesCaption", "Fichiers"},
    {"vMenuQuitCaption", "Quitter"},
    {"vMenuLangCaption", "Language"},
    {"vMenuAboutCaption", "Aide"},
    {"vMenuAboutIndexcaption", "Aide"},
    {"vMenuAbout1Caption", "A propos de Quorvel"},
};

// The order follows neither the alphabet nor the button numbers (Btn1, 6, 8, 10, 9, 2). Positions
// come from this listing alone, so moving an entry moves its text's index in every Captions built
// from this section.
const CaptionKey kFCalculator[] = {
    {"vCaptionBtn1", "&Retour"},
    {"vCaptionBtn6", "Expert"},
    {"vCaptionBtn8", "Son"},
    {"vCaptionBtn10", "Ecran"},
    {"vCaptionBtn9", "&Aide"},
    {"vCaptionBtn2", "Entrée"},
    {"vLastCalcLbl", "Dernier calcul"},
    {"vResultWaitLbl", "Zzzzzzz..."},
    {"vResultRightLbl"},
    {"vResultWrongLbl"},
    {"vResultLateLbl"},
    {"vResultRightLateLbl"},
    {"vResultWrongLateLbl"},
    {"vModeWrittenStateLbl"},
    {"vModeMentalStateLbl"},
    {"vModeWaitingStateLbl", " J'attends... "},
    {"vModeClickEnterStateLbl"},
    {"vModeTimerStateLbl"},
    {"vCounterLbl", "Compteur"},
    {"vOperationLbl", "Calculs:"},
    {"vErrorsLbl", "Erreurs:"},
    {"vAverageLbl", "Moyenne:"},
    {"vAverageCalc", "sur 10"},
    {"vResetBtn", "Zéro"},
    {"vTimerGoBtn", "Engager le chronomètre"},
    {"vTimerStopBtn"},
    {"vThinkTimeCaption", " Réflexion "},
    {"vSecondLbl"},
    {"vGaugeCaption", " Jauge chrono "},
    {"vGaugeVisibleItem", "Visible"},
    {"vGaugeHiddenItem", "Cachée"},
    {"vModeCaption", " Mode "},
    {"vModeWrittenItem", "Ecrit"},
    {"vModeMentalItem", "Mental"},
    {"vDispAnswerCaption", " Affich. réponse "},
    {"vHideTextLbl", "Cacher texte"},
    {"vViewInfoLbl"},
    {"vRightInfoText1Lbl", "Clique sur les chiffres de la calculette puis sur     . Pour connaitre la réponse, clique"},
    {"vRightInfoText2Lbl", "Tu peux aussi utiliser le pavé numérique et la touche Entrée du clavier de ton ordinateur."},
    {"vRightInfoText3Lbl", "Clique le bouton \"Engager le chronomètre\" pour travailler plus vite que moi ou pour faire du "
                           "calcul mental"},
    {"vLeftInfoTextTopLbl", "Calcul mental. Pas de clavier disponible."},
    {"vLeftInfoTextBotLbl", "INFO: Dès que tu trouves la réponse, presses 'Entrée' pour la contrôler et passer au calcul "
                            "suivant."},
    {"vHelpTopInfoLbl", "Clique les textes bleus soulignés"},
    {"vHelpCloseBtn", "Fermer"},
};

// indexOf matches letter case exactly, so callers must ask for "vFSWapCaption" with the capital W
// as written here.
const CaptionKey kFSwap[] = {
    {"vFSWapCaption", "Définition des options \"Expert\""},
    {"vCrossMultiplicatorsLbl", "Faut-il de temps en temps croiser le multiplicande et le multiplicateur ?"},
    {"vCrossYesRadioBtnCaption", "Oui"},
    {"vCrossNoRadioBtnCaption", "Non"},
    {"vSmallestMultiplicatorLbl", "Le multiplicateur doit être plus grand que ou égal à:"},
    {"vSeeHelpFileLbl", "Consulte l'aide pour plus ample information."},
    {"vPracticeChoiceLbl", "Choix des questions :"},
    {"vPracticeRandomRadioBtnCaption", "Au hasard"},
    {"vPracticeNeedRadioBtnCaption", "Ce que je dois travailler"},
};

// The sound options window's keys.
const CaptionKey kFSound[] = {
    {"vFSoundCaption", "Règlage des options audio"},
    {"vGroupBoxCaption", " Séquences sonores disponibles "},
    {"vListenCaptionBtn", "Ecouter cette séquence"},
    {"vEditCaptionBtn", "Modifier cette séquence"},
    {"vNoSoundCaptionLbl", "Sortie audio désactivée"},
};

// vUnstorableNameMsg carries a %1 placeholder, in QString::arg form, for the caller to fill.
const CaptionKey kFAudio[] = {
    {"vFAudioCaption", "Configuration des options audio"},
    {"vSeqTitleLbl", "Titre de cette séquence son:"},
    {"vMaxCharLbl", "(Max.  10 caractères)"},
    {"vRadioGroupCaption", " Evénements pour"},
    {"vAssocLbl", "Fichier son associé à cet événement :"},
    {"vAssocOtherBtn", "Associer un autre son"},
    {"vSoundFilesLbl", "Fichiers son (*.wav, *.mp3)"},
    {"vAssociateCaptionBtn", "Associer"},
    {"vCancelCaptionBtn", "Cancel"},
    {"vChangedMessageDlg"},
    {"vUnstorableNameMsg", "Ce son ne peut pas être choisi : le nom de son fichier ou d'un de ses dossiers contient des "
                           "lettres qu'une séquence son ne peut pas enregistrer (%1). Copie le son dans un dossier, et sous "
                           "un nom de fichier, qui n'utilisent que des lettres d'Europe occidentale."},
};

// vCancelCaptionBtn also appears in kFAudio. A key only has to be unique within its own section,
// because every lookup goes through a single CaptionSection.
const CaptionKey kAfterRecordDlg[] = {
    {"vAfterRecordDlgCaption", " Enregistrement des calculs"},
    {"vWhatToDoLbl", "Que souhaites-tu faire des calculs qui ont été enregistrés ?"},
    {"vOKCaptionBtn", "Réviser"},
    {"vCancelCaptionBtn", "Effacer"},
    {"vEraseOperationsMsg"},
};

// The recording choice dialog's keys.
const CaptionKey kRecordDlg[] = {
    {"vRecordDlgCaption", "Que faut-il enregistrer ?"},
    {"vNextOpRBCaption", "prochains calculs"},
    {"vNextErrRBCaption", "prochaines erreurs"},
    {"vNoRecRBCaption", "Arrêt de l'enregistrement"},
    {"vRecNextLbl", "Enregistrer les"},
    {"vInfoLbl", "Enregistrement possible en mode écrit uniquement "},
};

// The print dialog's keys, followed by the printed sheets' texts. vPrintFailedMsg carries a %1
// placeholder, like vUnstorableNameMsg.
const CaptionKey kPrintDlg[] = {
    {"vPrintDlgCaption", "Que faut-il imprimer ?"},
    {"vRandomRBCaption", "Liste de calculs basés sur les tables sélectionnées"},
    {"vNoAnswerRBCaption", "Les tables de 1 à 12 sans les réponses"},
    {"vWithAnswerRBCaption", "Les tables de 1 à 12 avec les réponses"},
    {"vGridRBCaption", "Grille de multiplication à double entrées"},
    {"vRadioGroup1Caption", " Imprimer sur: "},
    {"vRG1Item0Lbl", "Ecran"},
    {"vRG1Item1Lbl", "Papier"},
    {"vPrintBtnCaption", "&Imprimer"},
    {"vCancelBtnCaption", "&Annuler"},
    {"vQRRandSheetTitle", "Calculs choisis au hasard parmi les tables sélectionnées"},
    {"vQRRandSheetComment", "A toi de trouver les réponses"},
    {"vQROptions", "Options:"},
    {"vQRRandSheetCrossed"},
    {"vQRRandSheetNotCrossed", "Multiplicateurs non-croisés"},
    {"vQRRandSheetMult", "Plus petit multiplicateur,"},
    {"vQROtherSheetTitle", "Tables de multiplication de 1 à 12"},
    {"vQROtherSheetComment", "Trouve les réponses"},
    {"vQRDateString", "Généré par Quorvel le"},
    {"vQRPrintGridCaption", "Double Entry Multiplication Grid", "xxx"},
    // The preview window, the printing messages and the grid sheet's web line.
    {"vPreviewWholePage", "Page entière"},
    {"vPreviewPageWidth", "Largeur de page"},
    {"vPreviewPrint", "Imprimer..."},
    {"vPreviewNoPrinter", "Aucune imprimante n'est installée"},
    {"vPreviewSavePdf", "Enregistrer en PDF..."},
    {"vPreviewPdfFiles", "Fichiers PDF"},
    {"vPreviewClose", "Fermer"},
    {"vPrintingMsg", "Impression en cours..."},
    {"vNoPrinterMsg", "Aucune imprimante n'est installée : rien n'a été imprimé. Choisis Écran pour voir la feuille ; de "
                      "là, tu peux l'enregistrer en fichier PDF."},
    {"vPrintFailedMsg", "L'imprimante %1 n'a pas pu démarrer l'impression : rien n'a été imprimé. Vérifie que "
                        "l'imprimante est allumée et prête, ou choisis Écran."},
    {"vQRGridDownload", "À télécharger gratuitement sur"},
};

// The colour window's keys.
const CaptionKey kFColor[] = {
    {"vFcolorCaption", "Règlage des couleurs de l'écran"},
    {"vSolidColBtn", "Solid..."},
    {"vFactoryBtn", "Design"},
};

// The background window's keys.
const CaptionKey kMakeBackGround[] = {
    {"vMakeBackGroundCaption", "Arrière-plan"},
    {"vTopColBtn", "Couleur de départ"},
    {"vMidColBtn", "Couleur du centre"},
    {"vEndColBtn", "Couleur d'arrivée"},
};

} // namespace

// Scans the keys in order and returns the first match, so a key listed twice in one section would
// hide its later copy. For example, FStart.indexOf(u"vTwo") gives 1, and u"vtwo" gives -1 because
// letter case counts.
int CaptionSection::indexOf(QStringView key) const
{
    // The keys are Latin-1 C strings, so wrapping each one in a QLatin1StringView lets the
    // comparison run without building a QString for every key.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (key == QLatin1StringView(keys[i].key))
            return int(i);
    }
    return -1;
}

namespace CaptionSections {

const CaptionSection FStart{"FStart", kFStart};
const CaptionSection FCalculator{"FCalculator", kFCalculator};
const CaptionSection FSwap{"FSwap", kFSwap};
const CaptionSection FSound{"FSound", kFSound};
const CaptionSection FAudio{"FAudio", kFAudio};
const CaptionSection AfterRecordDlg{"AfterRecordDlg", kAfterRecordDlg};
const CaptionSection RecordDlg{"RecordDlg", kRecordDlg};
const CaptionSection PrintDlg{"PrintDlg", kPrintDlg};
const CaptionSection FColor{"FColor", kFColor};
const CaptionSection MakeBackGround{"MakeBackGround", kMakeBackGround};

// Holds only the addresses of the ten sections, in a function-local static that is built on the
// first call, with thread-safe initialisation under C++11. The order matches the definitions
// above.
const std::array<const CaptionSection *, 10> &all()
{
    static const std::array<const CaptionSection *, 10> sections = {
        &FStart, &FCalculator, &FSwap, &FSound, &FAudio, &AfterRecordDlg, &RecordDlg, &PrintDlg, &FColor, &MakeBackGround,
    };
    return sections;
}

} // namespace CaptionSections
