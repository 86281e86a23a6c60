/*
 * Runs the sequence editor dialog: a list of the sequence's events, the file stored for the
 * selected event with its own player (MP3), the sequence title, and a file browser that is shown
 * on demand. The constructor runs only the create step, because the controls are built at the
 * first opening. exec shows the dialog and then runs the activate step. Choosing an event shows
 * its entry, and the browser's Associate button writes the chosen file into CurrentSequence and
 * marks the sequence changed. OK asks whether to save a changed sequence, always saves the titles,
 * hides the browser and closes. Every handler goes through step().
 */
#include "tfaudio.h"

#include "apperror.h"
#include "soundfiles.h"
#include "soundservice.h"
#include "userinterface.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

// Longest sequence title the title field accepts.
constexpr int kTitleLength = 10;

const QColor kMaroon(0x80, 0x00, 0x00);

} // namespace

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the usual window
// buttons; a close from the window system is refused in closeEvent as well.
TFAudio::TFAudio(ProgramState &state, SoundService &sound, QWidget *parent)
    : LazyDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state),
      m_context(sound.context()), m_options(sound.options()), m_texts(Captions::designTime(CaptionSections::FAudio))
{
    setObjectName(QStringLiteral("FAudio"));
    setFixedSize(kNarrowWidth, kClientHeight);
    move(323, 320);
    setFont(UserInterface::pixelFont(QStringLiteral("Arial"), 13));
    // True only for Yes; BitBtn2Click asks through this before saving a changed sequence.
    m_confirm = [this](const QString &question) {
        return QMessageBox::question(this, QStringLiteral("Confirm"), question, QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    };
    // The controls wait for the first opening; until then only the steps' data exists.
    step([this] { FormCreate(); });
}

// The browser must exist before applyCaptions, because the captions also set Label7, BitBtn4 and
// BitBtn3, which belong to the browser.
void TFAudio::buildControls()
{
    buildMainArea();
    buildBrowser();
    applyCaptions();
}

TFAudio::~TFAudio()
{
    m_context.MP2().close(); // the destroy step
}

void TFAudio::step(const std::function<void()> &work)
{
    UserInterface::runStep(this, work);
}

void TFAudio::buildMainArea()
{
    Label8 = new QLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setGeometry(8, 10, 190, 20);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(200, 8, 89, 22);
    Edit1->setMaxLength(kTitleLength);
    Edit1->installEventFilter(this);
    Label8->setBuddy(Edit1);
    Label9 = new QLabel(this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setGeometry(294, 10, 120, 20);
    Label9->setFont(UserInterface::pixelFont(QStringLiteral("Arial"), 11));
    UserInterface::setColor(Label9, QPalette::WindowText, kMaroon);

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(5, 40, 409, 126);
    RadioGroup1->setFont(UserInterface::pixelFont(QStringLiteral("Arial"), 12));
    auto *grid = new QGridLayout(RadioGroup1);
    grid->setContentsMargins(8, 4, 4, 4);
    grid->setVerticalSpacing(0);
    // Button ids are the item indexes, so checkedId() is the event number, or -1 while no item is
    // checked.
    m_events = new QButtonGroup(this);
    for (int i = 0; i < int(m_eventItems.size()); ++i) {
        auto *item = new QRadioButton(RadioGroup1);
        item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        // Row i % 4 and column i / 4, so item 5 lands in row 1 of column 1.
        grid->addWidget(item, i % 4, i / 4); // two columns, filled top to bottom
        m_events->addButton(item, i);
        m_eventItems[size_t(i)] = item;
    }

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 176, 400, 18);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(16, 196, 386, 33);
    Label3->setWordWrap(true);
    Label3->setAutoFillBackground(true);
    Label3->setFrameStyle(QFrame::Box | QFrame::Plain);
    UserInterface::setColor(Label3, QPalette::Window, Qt::white);
    UserInterface::setColor(Label3, QPalette::WindowText, kMaroon);
    Label3->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const auto playerButton = [this](const char *name, QStyle::StandardPixmap picture, const char *accessible, QRect geometry) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(style()->standardIcon(picture));
        b->setAccessibleName(QString::fromLatin1(accessible));
        b->setToolTip(QString::fromLatin1(accessible));
        b->setGeometry(geometry);
        return b;
    };
    MP3Play = playerButton("MP3Play", QStyle::SP_MediaPlay, "Play", {16, 238, 40, 28});
    MP3Stop = playerButton("MP3Stop", QStyle::SP_MediaStop, "Stop", {58, 238, 40, 28});
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(110, 238, 200, 28);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(334, 398, 75, 29);
    // Enter triggers OK even while the title field has the focus, which BitBtn2Click allows for.
    BitBtn2->setDefault(true);
    BitBtn2->setAutoDefault(true);

    // idToggled fires for the button that is unchecked as well as the one that is checked;
    // filtering on checked runs the event step once per change.
    connect(m_events, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            step([this] { RadioGroup1Click(); });
    });
    connect(MP3Play, &QPushButton::clicked, this, [this] { step([this] { MP3Click(true); }); });
    connect(MP3Stop, &QPushButton::clicked, this, [this] { step([this] { MP3Click(false); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { step([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { step([this] { BitBtn2Click(); }); });
}

void TFAudio::LoadCaptions()
{
    // Replaces the design-time captions with those of the language file; applyCaptions puts them
    // on the controls.
    m_texts = LanguageCatalog::LoadCaptions(m_state.languageFile(), CaptionSections::FAudio);
}

void TFAudio::applyCaptions()
{
    setWindowTitle(m_texts.text(u"vFAudioCaption"));
    Label8->setText(m_texts.text(u"vSeqTitleLbl"));
    Label9->setText(m_texts.text(u"vMaxCharLbl"));
    RadioGroup1->setTitle(m_texts.text(u"vRadioGroupCaption"));
    Label2->setText(m_texts.text(u"vAssocLbl"));
    BitBtn1->setText(m_texts.text(u"vAssocOtherBtn"));
    Label7->setText(m_texts.text(u"vSoundFilesLbl"));
    BitBtn4->setText(m_texts.text(u"vAssociateCaptionBtn"));
    BitBtn3->setText(m_texts.text(u"vCancelCaptionBtn"));
    BitBtn2->setText(QCoreApplication::translate("QPlatformTheme", "OK")); // Qt's own, in the current language
    // An event missing from EventNames gets an empty label.
    for (size_t i = 0; i < m_eventItems.size(); ++i)
        m_eventItems[i]->setText(eventName(int(i)));
}

void TFAudio::FormCreate()
{
    // This runs from the constructor, before any control exists, so it fills data only; with
    // Bouton 0 (silence) no sequence is loaded.
    LoadCaptions();
    m_context.EventNames = SoundFiles::LoadEventNames(m_state.folders, m_state.settings.Language);
    m_context.takeCurrentSequenceFile(m_state.settings.Bouton);
    if (m_state.settings.Bouton != 0)
        m_context.loadCurrentSequence();
}

int TFAudio::exec()
{
    // Modality is set before show so the dialog opens already modal.
    setWindowModality(Qt::ApplicationModal);
    show();
    // show() has already run FormShow through showEvent, so the captions are in place before the
    // activate step adds the title to the list's caption.
    step([this] { FormActivate(); });
    return QDialog::exec();
}

void TFAudio::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows the program requests; a system show event, such as one on restoring a minimized
    // window, runs nothing.
    if (!event->spontaneous())
        step([this] { FormShow(); });
}

void TFAudio::FormShow()
{
    // Event names are reloaded on each showing, so a change of language is reflected.
    m_context.EventNames = SoundFiles::LoadEventNames(m_state.folders, m_state.settings.Language);
    applyCaptions();
}

void TFAudio::FormActivate()
{
    // OK asks about saving only when a file was associated since this opening.
    m_changed = false;
    RadioGroup1->setTitle(m_texts.text(u"vRadioGroupCaption") + QStringLiteral(" \"%1\" ").arg(sequenceTitle()));
    // Checking item 0 when it is already checked emits no toggle, so the event step is called
    // directly in that case.
    if (m_events->checkedId() == 0)
        RadioGroup1Click();
    else
        m_eventItems[0]->setChecked(true); // its change runs the event step
    Edit1->setText(sequenceTitle());
    m_context.loadCurrentSequence();
    GroupBox3->setTitle(eventName(selectedEvent()));
    selectFirstFile();
}

int TFAudio::selectedEvent() const
{
    // With no item checked the event is 0.
    return qMax(0, m_events->checkedId());
}

QString TFAudio::eventName(int event) const
{
    // An out-of-range event gives an empty name instead of failing.
    return event >= 0 && event < m_context.EventNames.size() ? m_context.EventNames.at(event) : QString();
}

QString TFAudio::sequenceTitle() const
{
    return m_context.title(m_options.display().selection);
}

void TFAudio::RadioGroup1Click()
{
    const int k = selectedEvent();
    GroupBox3->setTitle(eventName(k));
    // Only the last three characters of the event name follow the caption.
    Label2->setText(m_texts.text(u"vAssocLbl") + QLatin1Char(' ') + eventName(k).right(3));
    showEntry(k);
}

void TFAudio::showEntry(int event)
{
    // An event without an entry clears the label and gives the preview player an empty file name.
    const QString path = m_context.entryPath(event).value_or(QString());
    Label3->setText(path);
    Label3->setToolTip(path);
    m_context.MP3().setFileName(path);
}

void TFAudio::MP3Click(bool play)
{
    m_context.closePlayers();
    MediaPlayer &preview = m_context.MP3();
    preview.open();
    preview.play();
    // Stop runs the same open and play as Play, then stops.
    if (!play)
        preview.stop();
}

bool TFAudio::eventFilter(QObject *watched, QEvent *event)
{
    // The event is always passed on, so the field still loses focus normally.
    if (watched == Edit1 && event->type() == QEvent::FocusOut)
        step([this] { Edit1Exit(); });
    return QDialog::eventFilter(watched, event);
}

void TFAudio::Edit1Exit()
{
    const QString title = Edit1->text();
    // A fixed caption, not from m_texts; the next event step replaces it with the event name.
    GroupBox3->setTitle(QStringLiteral("Personnalisation de \"%1\"").arg(title));
    RadioGroup1->setTitle(m_texts.text(u"vRadioGroupCaption") + QStringLiteral(" \"%1\" ").arg(title));
    // Puts the new title into the sound options list for the selected sequence at once; the titles
    // file is only written by OK.
    m_options.setItem(m_options.display().selection, title);
    repaint();
}

void TFAudio::BitBtn4Click()
{
    const QString file = selectedFile();
    // Nothing to associate while no file is selected.
    if (file.isEmpty())
        return;
    const QString entry = SoundFiles::MakeSoundEntry(file, driveRoot(), m_state.folders.program);
    if (!SoundFiles::canStoreEntry(entry)) {
        // Written as "?" it would name no file, and the check at the next start would replace it.
        QString refusal = m_texts.text(u"vUnstorableNameMsg");
        // A caption holding %1 gets the file name in its place, otherwise the name follows after a
        // space; trimmed() covers an empty caption.
        refusal = refusal.contains(QLatin1String("%1")) ? refusal.arg(file) : (refusal + QLatin1Char(' ') + file).trimmed();
        // Thrown before m_changed is set, so the sequence stays untouched.
        throw AppError(refusal);
    }
    // Only this marks the sequence changed, so OK asks about saving only after an association.
    m_changed = true;
    const int k = selectedEvent();
    // A sequence file shorter than eight lines gets default sounds up to this event.
    while (m_context.CurrentSequence.size() <= k)
        m_context.CurrentSequence.append(SoundFiles::defaultEntry(m_state.folders));
    // For a sequence of 3 entries and event 5, three defaults are appended (indexes 3, 4 and 5)
    // and index 5 is then replaced.
    m_context.CurrentSequence[k] = entry;
    showEntry(k);
}

void TFAudio::BitBtn2Click()
{
    // Enter takes OK with the focus still in the title field: the title step runs first.
    if (Edit1->text() != sequenceTitle())
        Edit1Exit();
    if (m_changed) {
        const QString question = QStringLiteral("\"%1\" ").arg(sequenceTitle()) + m_texts.text(u"vChangedMessageDlg");
        if (m_confirm(question))
            m_context.saveCurrentSequence();
    }
    // The titles are saved even when the user declines to save the sequence.
    SoundFiles::SaveTitles(m_state.folders, m_context.SequenceTitles);
    // Hides the browser and restores the narrow size, so the next opening starts narrow.
    BitBtn3Click();
    m_context.MP2().close(); // the close step
    accept();
}

void TFAudio::keyPressEvent(QKeyEvent *event)
{
    // Escape belongs to the browser's Cancel; with the browser hidden it does nothing.
    if (event->key() == Qt::Key_Escape) {
        if (controlsBuilt() && Panel1->isVisible())
            BitBtn3->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFAudio::closeEvent(QCloseEvent *event)
{
    // A close from the window system (title bar, keyboard) is refused; a close the program
    // requests is accepted and stops the browser's player.
    event->setAccepted(!event->spontaneous());
    if (event->isAccepted())
        m_context.MP2().close(); // the close step
}
