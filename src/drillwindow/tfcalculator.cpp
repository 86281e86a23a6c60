/*
 * Wires the calculator's controls and three timers to a DrillSession and redraws from the
 * session's display after each step. The constructor makes the timers, the session and the texts;
 * the controls themselves come later, when buildControls runs. Until then, colours and texts are
 * kept in m_look and m_texts and replayed once the controls exist. Showing fills the operation
 * list, then runs FormShow and FormActivate; done runs FormClose first. As DrillHost, the window
 * lets the session redraw it, pump events and open or close the recording dialogs.
 */
#include "tfcalculator.h"

#include "calculatorui.h"
#include "drillannouncer.h"
#include "drillwidgets.h"
#include "gradient.h"
#include "helpviewer.h"
#include "linklabel.h"
#include "qttimerbackend.h"
#include "tablechoice.h"
#include "trecorddlg.h"
#include "userinterface.h"

#include <QApplication>
#include <QKeyEvent>

TFCalculator::TFCalculator(ProgramState &state, DrillSound &sound, const QString &title, QWidget *parent)
    : LazyDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                             | Qt::WindowCloseButtonHint),
      m_state(state), m_texts(Captions::designTime(CaptionSections::FCalculator))
{
    setObjectName(QStringLiteral("FCalculator"));
    setModal(true);
    setFont(UserInterface::pixelFont(QStringLiteral("Arial"), 13));
    resize(CalculatorUi::kDesignSize);
    setMinimumSize(CalculatorUi::kDesignSize);
    m_gradient = CalculatorUi::makeBackground(this);

    // Each timer tick runs its session callback through step(), like the control handlers. The
    // timers are made before m_session because the session takes references to all three, and the
    // lambdas only use m_session when a tick fires.
    m_timer1 = std::make_unique<QtTimerBackend>([this] { step([this] { m_session->thinkingTimeOut(); }); });
    m_timer2 = std::make_unique<QtTimerBackend>([this] { step([this] { m_session->displayTimeOut(); }); });
    m_timer3 = std::make_unique<QtTimerBackend>([this] { step([this] { m_session->gaugeStep(); }); });
    m_session = std::make_unique<DrillSession>(DrillSession::Links{state.settings, state.LBChoice, state.LBRange,
                                                                   state.random, *this, sound, *m_timer1, *m_timer2,
                                                                   *m_timer3});
    applyCaptions(); // the French design texts, until the language file is read

    // Creation step.
    LoadCaptions();
    setCalculatorColor(state.settings.CalcColor);
    setWindowTitle(title);
    m_session->created();
}

void TFCalculator::buildControls()
{
    // Order matters: connectControls needs m_ui, and applyCaptions sets the announcer's captions
    // once the controls are built, so m_announcer must exist before the replays below.
    m_ui = std::make_unique<CalculatorUi>(this, m_gradient, m_state.folders);
    m_announcer = std::make_unique<DrillAnnouncer>(*m_ui, this);
    m_ui->loadPictures(m_state.folders);
    connectControls();
    // What the creation step and the steps since have set, as controls made at creation would show it.
    applyCaptions();
    setCalculatorColor(m_look.calculator);
    showTopBarColours();
    setSoundButtonEnabled(m_look.soundButtonEnabled);
    // The session's current display is drawn before arrangeControls fits the controls to the
    // window's size at that moment.
    render(m_session->display());
    arrangeControls();
}

TFCalculator::~TFCalculator() = default;

void TFCalculator::setLinks(Links links)
{
    m_links = std::move(links);
}

void TFCalculator::setRecordingDialogs(TRecordDlg *record, TAfterRecordDlg *afterRecord)
{
    m_recordDlg = record;
    m_afterRecordDlg = afterRecord;
}

DrillSession &TFCalculator::session()
{
    return *m_session;
}

TGradient *TFCalculator::gradient() const
{
    return m_gradient;
}

void TFCalculator::step(const std::function<void()> &work)
{
    // Every control handler and timer tick goes through UserInterface::runStep with this window.
    UserInterface::runStep(this, work);
}

void TFCalculator::connectControls()
{
    CalculatorUi &ui = *m_ui;
    DrillSession &s = *m_session;
    // on() wraps a session call in step(). The digit loop captures digit by value, so each of the
    // keys 0 to 9 appends its own digit.
    const auto on = [this](auto *sender, auto signal, auto work) {
        connect(sender, signal, this, [this, work] { step(work); });
    };
    // Typed edits skip step(): the session takes the whole text and the display is redrawn at
    // once.
    connect(ui.Ans, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_session->setAnswerText(text);
        render(m_session->display());
    });
    for (int digit = 0; digit <= 9; ++digit)
        on(ui.digitKeys[digit], &QPushButton::clicked, [&s, digit] { s.appendDigit(digit); });
    on(ui.BitBtn2, &QPushButton::clicked, [&s] { s.confirmAnswer(); });
    on(ui.BitBtn11, &QPushButton::clicked, [&s] { s.clearAnswer(); });
    on(ui.SpeedButton11, &QPushButton::clicked, [&s] { s.showAnswer(); });
    on(ui.BitBtn7, &QPushButton::clicked, [&s] { s.recordButton(); });
    on(ui.BitBtn3, &QPushButton::clicked, [&s] { s.reset(); });
    on(ui.BitBtn12, &QPushButton::clicked, [&s] { s.toggleStopwatch(); });
    on(ui.Button1, &QPushButton::clicked, [&s] { s.revealNow(); });
    connect(ui.SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { step([this, v] { m_session->setThinkingTime(v); }); });
    connect(ui.TrackBar2, &QSlider::valueChanged, this,
            [this](int v) { step([this, v] { m_session->setDisplayTimePosition(v); }); });
    // In an exclusive QButtonGroup, idToggled fires for the button unchecked and for the one
    // checked; only the checked id is passed on, so each change reaches the session once.
    connect(ui.gaugeChoice, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            step([this, id] { m_session->setGaugeChoice(id); });
    });
    connect(ui.modeChoice, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            step([this, id] { m_session->setModeChoice(id); });
    });
    connect(ui.OpSel, &QComboBox::currentIndexChanged, this,
            [this](int index) { step([this, index] { m_session->selectOperation(index); }); });
    on(ui.OpSel, &OperationList::popupAboutToShow, [&s] { s.operationListOpened(); });

    // However the dialog closes (OK, Cancel, Escape), the keyboard focus comes back here.
    const auto openDialog = [this](const std::function<void()> &open) {
        // The session is disengaged before the dialog and gets the focus back after it; an empty
        // link function skips only the opening.
        m_session->disengageIfEngaged();
        if (open)
            open();
        m_session->focusAfterDialog();
    };
    on(ui.BitBtn6, &QPushButton::clicked, [this, openDialog] { openDialog(m_links.openExpertOptions); });
    on(ui.BitBtn8, &QPushButton::clicked, [this, openDialog] { openDialog(m_links.openSoundOptions); });
    on(ui.BitBtn10, &QPushButton::clicked, [this, openDialog] { openDialog(m_links.openScreenColours); });
    on(ui.BitBtn9, &QPushButton::clicked, [this] { openHelp(); });
    on(ui.BitBtn4, &QPushButton::clicked, [this] { closeHelp(); });
    on(ui.Label26, &LinkLabel::clicked, [&s] { s.toggleLeftTexts(); });
    on(ui.Label27, &LinkLabel::clicked, [&s] { s.toggleRightTexts(); });
    on(ui.BitBtn1, &QPushButton::clicked, [this] {
        // The session is told before accept(), which ends the modal run through the done()
        // override below.
        m_session->closing();
        accept();
    });
}

// ---- Texts -------------------------------------------------------------------------------

void TFCalculator::LoadCaptions()
{
    // The catalog's texts for this section replace the design-time texts set in the constructor;
    // applyCaptions then hands them on.
    m_texts = LanguageCatalog::LoadCaptions(m_state.languageFile(), CaptionSections::FCalculator);
    applyCaptions();
}

void TFCalculator::applyCaptions()
{
    // Before the controls exist only the session gets the texts; buildControls calls applyCaptions
    // again once they do.
    if (!controlsBuilt()) {
        m_session->setTexts(m_texts);
        return; // the controls take them when they are made
    }
    CalculatorUi &ui = *m_ui;
    const auto t = [this](const char16_t *key) { return m_texts.text(key); };
    ui.BitBtn1->setText(t(u"vCaptionBtn1"));
    ui.BitBtn6->setText(t(u"vCaptionBtn6"));
    ui.BitBtn8->setText(t(u"vCaptionBtn8"));
    ui.BitBtn10->setText(t(u"vCaptionBtn10"));
    ui.BitBtn9->setText(t(u"vCaptionBtn9"));
    ui.BitBtn2->setCaption(t(u"vCaptionBtn2"));
    ui.BitBtn2->setAccessibleName(t(u"vCaptionBtn2"));
    ui.Label13->setText(t(u"vLastCalcLbl"));
    ui.Label24->setText(t(u"vCounterLbl"));
    ui.Label7->setText(t(u"vOperationLbl"));
    ui.Label9->setText(t(u"vErrorsLbl"));
    ui.Label22->setText(t(u"vAverageLbl"));
    ui.BitBtn3->setText(t(u"vResetBtn"));
    ui.GroupBox1->setTitle(t(u"vThinkTimeCaption"));
    // The accessible names take the trimmed caption, so spaces around the group box title are not
    // read out.
    ui.SpinEdit1->setAccessibleName(t(u"vThinkTimeCaption").trimmed());
    ui.RadioGroup1->setTitle(t(u"vGaugeCaption"));
    ui.gaugeVisibleItem->setText(t(u"vGaugeVisibleItem"));
    ui.gaugeHiddenItem->setText(t(u"vGaugeHiddenItem"));
    ui.RadioGroup2->setTitle(t(u"vModeCaption"));
    ui.modeWrittenItem->setText(t(u"vModeWrittenItem"));
    ui.modeMentalItem->setText(t(u"vModeMentalItem"));
    ui.GroupBox2->setTitle(t(u"vDispAnswerCaption"));
    ui.TrackBar2->setAccessibleName(t(u"vDispAnswerCaption").trimmed());
    m_session->setTexts(m_texts);
    m_announcer->setCaptions(m_texts);
}

QString TFCalculator::helpTitleText() const
{
    return m_texts.text(u"vHelpTopInfoLbl");
}

QString TFCalculator::helpCloseText() const
{
    return m_texts.text(u"vHelpCloseBtn");
}

// ---- Colours -----------------------------------------------------------------------------

namespace {
QColor toColor(ColorValue c)
{
    // QColor built from three components is opaque, so the packed value only supplies red, green
    // and blue.
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
} // namespace

void TFCalculator::setTopBarColor(ColorValue color)
{
    // Both sides are stored so that a build after this call still shows them.
    m_look.topBarLeft = m_look.topBarRight = color;
    showTopBarColours();
}

void TFCalculator::setTopBarLeftColor(ColorValue color)
{
    m_look.topBarLeft = color;
    showTopBarColours();
}

void TFCalculator::showTopBarColours()
{
    if (!controlsBuilt())
        return;
    // A side never set keeps the design's colour; Panel17 and Panel18 share the right-hand colour.
    if (m_look.topBarLeft)
        m_ui->setPanelColor(m_ui->Panel16, toColor(*m_look.topBarLeft));
    if (m_look.topBarRight) {
        m_ui->setPanelColor(m_ui->Panel17, toColor(*m_look.topBarRight));
        m_ui->setPanelColor(m_ui->Panel18, toColor(*m_look.topBarRight));
    }
}

void TFCalculator::setGaugeColor(ColorValue color)
{
    // Unlike the other colours, the gauge colour is not kept in m_look: it goes to the session
    // through step().
    step([this, color] { m_session->setGaugeColor(color); });
}

void TFCalculator::setCalculatorColor(ColorValue color)
{
    // Stored first so buildControls can replay it; the constructor calls this before any control
    // exists, with CalcColor from the settings.
    m_look.calculator = color;
    if (controlsBuilt())
        m_ui->setPanelColor(m_ui->Panel13, toColor(color));
}

void TFCalculator::setSoundButtonEnabled(bool enabled)
{
    m_look.soundButtonEnabled = enabled;
    if (controlsBuilt())
        m_ui->BitBtn8->setEnabled(enabled);
}

void TFCalculator::setSoundButtonOn(bool on)
{
    // Through the engine's display, which every later refresh draws again.
    m_session->setSoundOn(on);
}

int TFCalculator::operationIndex() const
{
    return controlsBuilt() ? m_ui->OpSel->currentIndex() : -1;
}

// ---- Showing, presenting and closing -----------------------------------------------------

void TFCalculator::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // restored from the task bar: not an opening
    // Two separate steps in this order: the list is filled and the session told of the showing
    // before it presents the operation.
    step([this] { FormShow(); });
    step([this] { FormActivate(); });
}

void TFCalculator::fillOperationList()
{
    // The names and the preselected index depend on the folders and the current language. Signals
    // are blocked so that clear, addItems and setCurrentIndex do not call selectOperation; the
    // session learns the index through shown() instead.
    const TableChoice::OperationModes modes = TableChoice::loadOperationModes(m_state.folders, m_state.settings.Language);
    const QSignalBlocker blocker(m_ui->OpSel);
    m_ui->OpSel->clear();
    m_ui->OpSel->addItems(modes.names);
    m_ui->OpSel->setCurrentIndex(modes.selected);
}

void TFCalculator::FormShow()
{
    // fillOperationList must come first, since shown() receives the list's current index.
    fillOperationList();
    m_session->shown(m_ui->OpSel->currentIndex());
    applyInformationTexts();
}

void TFCalculator::FormActivate()
{
    m_session->presentOperation();
}

void TFCalculator::done(int result)
{
    // FormClose runs as a step before QDialog::done ends the dialog, so help is closed and the
    // session told while the window is still open.
    step([this] { FormClose(); });
    QDialog::done(result);
}

void TFCalculator::FormClose()
{
    // An open help panel, that is Panel14 visible, is closed before the session hears of the
    // closing.
    if (controlsBuilt() && m_ui->Panel14->isVisible())
        closeHelp();
    m_session->closing();
}

void TFCalculator::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return; // the drill window is left with its back button or close box only
    // Without an openProgress link, F9 falls through to QDialog. Otherwise the same disengage and
    // refocus as the option dialogs wrap the progress map.
    if (event->key() == Qt::Key_F9 && m_links.openProgress) {
        step([this] {
            m_session->disengageIfEngaged();
            m_links.openProgress();
            m_session->focusAfterDialog();
        });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFCalculator::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (controlsBuilt())
        arrangeControls();
}

void TFCalculator::arrangeControls()
{
    m_ui->arrange(size());
    // After each arrangement, Panel8 copies Panel17's current window colour.
    m_ui->setPanelColor(m_ui->Panel8, m_ui->Panel17->palette().color(QPalette::Window));
}

// ---- The engine's host -------------------------------------------------------------------

void TFCalculator::refresh()
{
    // Before the controls exist there is nothing to draw; buildControls renders the display when
    // it makes them.
    if (controlsBuilt())
        render(m_session->display());
}

void TFCalculator::processEvents()
{
    // Runs pending Qt events when the session asks for it.
    QCoreApplication::processEvents();
}

void TFCalculator::openRecordDialog()
{
    // With no record dialog set, nothing opens; exec() returns only when the dialog ends.
    if (m_recordDlg)
        m_recordDlg->exec();
}

bool TFCalculator::recordDialogVisible() const
{
    return m_recordDlg && m_recordDlg->isVisible();
}

void TFCalculator::closeRecordDialog()
{
    // Only a visible dialog is closed, with Accepted; otherwise the call does nothing.
    if (recordDialogVisible())
        m_recordDlg->done(QDialog::Accepted);
}

void TFCalculator::openAfterRecordDialog()
{
    if (m_afterRecordDlg)
        m_afterRecordDlg->exec();
}

bool TFCalculator::afterRecordDialogVisible() const
{
    return m_afterRecordDlg && m_afterRecordDlg->isVisible();
}

void TFCalculator::closeAfterRecordDialog()
{
    if (afterRecordDialogVisible())
        m_afterRecordDlg->done(QDialog::Accepted);
}

void TFCalculator::showEraseMessage()
{
    // With no after-record dialog, an empty QString is shown.
    UserInterface::showMessage(this, m_afterRecordDlg ? m_afterRecordDlg->eraseMessage() : QString());
}
