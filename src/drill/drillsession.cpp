/*
 * Runs the drill window's engine. Each operation is chosen (by the fact chooser while it is
 * active, else by the operator and uniform draws in Operation), then shown, then judged when the
 * learner confirms or the thinking timer runs out, counted into the mark and reported to the
 * answer log. Public handlers open a Step, and the window is refreshed and the collected spoken
 * text announced only when the outermost Step ends, so nested calls such as confirmAnswer into
 * presentOperation give one refresh. In mental mode the thinking timer reveals the answer and the
 * display timer brings the next operation; in written mode a time-out judges the typed answer as
 * late. While Replaying is set, operations come from the recorded lines in m_recorded.
 */
#include "drillsession.h"

#include "mark.h"
#include "operation.h"
#include "randomsource.h"

#include <QScopedValueRollback>

namespace {
// Outcome captions are cut to this many characters before they are shown and spoken.
constexpr int kOutcomeTextLength = 20;
} // namespace

// Each bounded control value is tied to its change step through onChange.
DrillSession::DrillSession(const Links &links)
    : m_links(links), m_settings(links.settings), m_texts(Captions::designTime(CaptionSections::FCalculator)),
      m_timer1(links.thinkingTimer), m_timer2(links.displayTimer), m_timer3(links.gaugeTimer)
{
    m_thinkingTime.onChange([this](int v) { thinkingTimeChanged(v); });
    m_displayTime.onChange([this](int v) { displayTimeChanged(v); });
    m_gaugeChoice.onChange([this](int v) { gaugeChoiceChanged(v); });
    m_modeChoice.onChange([this](int v) { modeChoiceChanged(v); });
    m_countdown.onChange([this](int v) { countdownChanged(v); });
    // The gauge maximum starts at eight times the thinking time, so the default of 3 seconds gives
    // 24.
    m_display.gaugeMaximum = 8 * m_thinkingTime.value();
}

void DrillSession::setTexts(const Captions &texts)
{
    m_texts = texts;
}

QString DrillSession::text(QStringView key) const
{
    return m_texts.text(key);
}

QString DrillSession::outcomeText(Outcome outcome) const
{
    // Outcome values start at Right = 2, so subtracting Right maps Right to the first key and Late
    // to the fifth; the keys must stay in the enum's order.
    static const char16_t *const keys[] = {u"vResultRightLbl", u"vResultWrongLbl", u"vResultRightLateLbl",
                                           u"vResultWrongLateLbl", u"vResultLateLbl"};
    return text(keys[int(outcome) - int(Outcome::Right)]).left(kOutcomeTextLength);
}

QString DrillSession::markLabel() const
{
    return m_state.MarkText + u' ' + text(u"vAverageCalc");
}

QString DrillSession::operationWithAnswer() const
{
    return m_state.FirstText + u' ' + m_state.Operator + u' ' + m_state.SecondText + QStringLiteral(" = ")
           + QString::number(m_state.Expected);
}

void DrillSession::focus(DrillFocus target)
{
    m_display.focus = target;
    // The counter grows on every request, so asking twice for the same target still differs from
    // the last request.
    ++m_display.focusRequests;
}

void DrillSession::focusAfterDialog()
{
    Step step(*this);
    focus(m_state.Mental ? DrillFocus::RevealButton : DrillFocus::Answer);
}

void DrillSession::setGaugeColor(ColorValue color)
{
    Step step(*this);
    m_display.gaugeColor = color;
}

void DrillSession::setSoundOn(bool on)
{
    Step step(*this);
    m_display.soundOn = on;
}

void DrillSession::refreshNow()
{
    // Control values are copied into the display on every refresh, and the gauge progress is
    // clamped to 0..gaugeMaximum, so 30 against a maximum of 24 shows 24.
    m_display.thinkingTime = m_thinkingTime.value();
    m_display.displayTimePosition = m_displayTime.value();
    m_display.gaugeChoice = m_gaugeChoice.value();
    m_display.modeChoice = m_modeChoice.value();
    m_display.gaugeProgress = std::clamp(m_display.gaugeProgress, 0, m_display.gaugeMaximum);
    // Spoken text is held back while any Step is open, so a direct refresh in the middle of a
    // handler shows the window but announces nothing until the outermost Step ends.
    if (m_stepDepth == 0 && !m_spoken.isEmpty()) {
        m_display.announcement = m_spoken.take();
        ++m_display.announcements;
    }
    m_links.host.refresh();
}

// ---- Window life -------------------------------------------------------------------------

void DrillSession::created()
{
    // Counters and the replay flag start cleared for each new window.
    m_state.OpCount = 0;
    m_state.ErrCount = 0;
    m_state.Replaying = false;
}

void DrillSession::shown(int savedOperationIndex)
{
    Step step(*this);
    m_display.operationIndex = savedOperationIndex;
    m_display.timerButton = text(u"vTimerGoBtn");
    m_display.mark = markLabel();
    m_display.lastOperation = text(u"vModeWaitingStateLbl");
    m_display.outcome = text(u"vResultWaitLbl");
    m_display.errorCaptionVisible = true;
    // Jauge on selects gauge choice 0 and shows the gauge; off selects 1 and hides it.
    if (m_settings.Jauge) {
        m_gaugeChoice.set(0);
        m_display.gaugeVisible = true;
    } else {
        m_gaugeChoice.set(1);
        m_display.gaugeVisible = false;
    }
    // Each showing starts in written mode.
    m_state.Mental = false;
    m_display.errorCountVisible = true;
    m_display.leftTextsHidden = m_settings.HideTextLeft;
    m_display.rightTextsHidden = m_settings.HideTextRight;
}

void DrillSession::toggleLeftTexts()
{
    Step step(*this);
    m_settings.HideTextLeft = !m_settings.HideTextLeft;
    m_display.leftTextsHidden = m_settings.HideTextLeft;
}

void DrillSession::toggleRightTexts()
{
    Step step(*this);
    m_settings.HideTextRight = !m_settings.HideTextRight;
    m_display.rightTextsHidden = m_settings.HideTextRight;
}

void DrillSession::presentOperation()
{
    Step step(*this);
    // A replayed line carries its own operator, so the operator choice is skipped.
    if (!m_state.Replaying)
        chooseOperation();
    m_display.soundOn = m_settings.Bouton != 0;
    // The operation is counted when it is presented, so when its answer is judged calcMark already
    // includes it.
    ++m_state.OpCount;
    m_display.mentalPanelVisible = m_state.Mental;
    m_display.gaugeProgress = 0;
    // A countdown switch of 2 (on) restarts the thinking timer in milliseconds, e.g. 3 s gives
    // 3000; it uses the thinking time from before Timer1 is put back below.
    if (m_countdown.value() == 2)
        m_timer1.restart(m_thinkingTime.value() * 1000);
    m_displayTime.set(m_settings.Timer2);
    m_display.gaugeColor = m_settings.Couleur;
    m_thinkingTime.set(m_settings.Timer1);
    m_display.errorCount = QString::number(m_state.ErrCount);
    m_display.answer.clear();
    drawOrReplay();
    if (!m_state.Mental)
        focus(DrillFocus::Answer);
}

void DrillSession::chooseOperation()
{
    m_chosenFact.reset();
    // operationIndex holds the operation list's mode; chooseOperator may write a normalised mode
    // back.
    const int mode = m_display.operationIndex;
    const bool byNeed = m_factChooser && m_factChooser->active();
    FactFrame frame;
    if (byNeed && mode == int(OperationMode::Random)) {
        // The mix of both operators comes from the chooser, without the operator draw.
        frame.divide = true;
    } else {
        m_display.operationIndex = Operation::chooseOperator(m_state, mode, m_settings.Language, m_links.random);
        frame.multiply = m_state.Operator == Operation::kTimes;
        frame.divide = !frame.multiply;
    }
    if (byNeed) {
        for (const QString &table : m_links.tables)
            frame.tables.append(table.toInt());
        for (const QString &multiplier : m_links.multipliers)
            frame.multipliers.append(multiplier.toInt());
        // choose needs at least one table and one multiplier; with an empty list the chooser is
        // skipped and the uniform draw follows, with the operator already set, or in random mode
        // the previous one.
        if (!frame.tables.isEmpty() && !frame.multipliers.isEmpty()) {
            m_chosenFact = m_factChooser->choose(frame);
            const bool multiply = m_chosenFact->operation == FactOperation::Multiply;
            // The chosen fact's operation overrides any operator drawn above.
            m_state.Operator = multiply ? Operation::kTimes : Operation::DivisionSign(m_settings.Language);
        }
    }
    m_display.operatorText = m_state.Operator;
}

void DrillSession::drawOrReplay()
{
    if (m_state.Replaying) {
        // value(0) gives an empty string on an empty list, so running out of recorded lines ends
        // the review.
        const QString line = m_recorded.value(0);
        if (line.isEmpty()) {
            // The review is over: erase, then go on with drawn operations counted from 1.
            m_state.Replaying = false;
            erase();
            // Replaying is now false, so this nested presentation chooses and draws afresh.
            presentOperation();
            return;
        }
        Operation::replay(m_state, line);
        // Each line is used once; removing it brings the next one to the front.
        m_recorded.removeFirst();
        m_display.operatorText = m_state.Operator;
    } else {
        const Operation::DrawInputs inputs{m_links.tables, m_links.multipliers, m_display.operationIndex,
                                           m_settings.Inversion};
        if (m_chosenFact)
            Operation::present(m_state, *m_chosenFact, inputs, m_links.random);
        else
            Operation::draw(m_state, inputs, m_links.random);
        // A chosen fact serves one drawing only.
        m_chosenFact.reset();
    }
    m_display.firstOperand = m_state.FirstText;
    m_display.secondOperand = m_state.SecondText;
    // A new operation starts unrevealed, so reportAnswer passes the real verdict until showAnswer
    // is used.
    m_answerShown = false;
    m_answerLog->operationShown();
    m_spoken.add(m_state.FirstText + u' ' + m_state.Operator + u' ' + m_state.SecondText);
}

void DrillSession::closing()
{
    Step step(*this);
    if (engaged()) {
        m_display.stopwatchPanelVisible = false;
        m_display.timerButton = text(u"vTimerGoBtn");
    }
    m_state.Mental = false;
    // The window reopens in written mode, so the mode choice and what it governs follow Mental
    // back; without its change step, which would reset the counters and present an operation.
    if (m_modeChoice.value() == 1) {
        m_modeChoice.restore(0);
        m_display.displayTimeVisible = false;
        showWrittenModeControls();
    }
    m_timer1.setEnabled(false);
    m_timer2.setEnabled(false);
    m_timer3.setEnabled(false);
    // An unfinished recording is erased when the window closes.
    if (recording())
        erase();
}

// ---- Answer field and keypad -----------------------------------------------------------

bool DrillSession::isAcceptableAnswer(const QString &text)
{
    // Accepts up to kAnswerLength (3) ASCII digits, empty included; the < 128 test rejects digits
    // of other scripts that isDigit accepts, so toInt can read whatever is kept. "12" passes,
    // while "1234" and "1a" do not.
    return text.size() <= kAnswerLength && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

void DrillSession::setAnswerText(const QString &text)
{
    // Refused text leaves the previous answer in the display; no Step is opened, so nothing is
    // refreshed from here.
    if (!m_state.Mental && isAcceptableAnswer(text))
        m_display.answer = text;
}

void DrillSession::appendDigit(int digit)
{
    Step step(*this);
    // The length test matches isAcceptableAnswer's limit, so a fourth digit is dropped.
    if (!m_state.Mental && m_display.answer.size() < kAnswerLength)
        m_display.answer += QString::number(digit); // nothing is typed in mental mode
}

void DrillSession::clearAnswer()
{
    Step step(*this);
    m_display.answer.clear();
    focus(DrillFocus::Answer);
}

void DrillSession::confirmAnswer()
{
    Step step(*this);
    // This only picks the outcome; showCalcString checks again for the colour and error count
    // after turning an empty answer into "00".
    const bool right = m_display.answer.toInt() == m_state.Expected;
    showCalcString(right ? Outcome::Right : Outcome::Wrong);
    m_display.markVisible = true;
    m_display.operationCount = QString::number(m_state.OpCount);
    if (m_countdown.value() == 2)
        m_timer1.restart(m_thinkingTime.value() * 1000);
    // RecCount is counted after showCalcString, whose "00" for an empty answer never equals the
    // expected text; NextErrors counts answers that differ, NextOperations every answer.
    if (m_recordMode == RecordMode::NextErrors && answerDiffersFromExpected())
        ++m_state.RecCount;
    else if (m_recordMode == RecordMode::NextOperations)
        ++m_state.RecCount;
    // calcMark also checks the recording through recordAndMaybeEnd before the next operation is
    // presented.
    calcMark();
    m_display.answer.clear();
    m_display.mark = markLabel();
    presentOperation();
}

void DrillSession::showAnswer()
{
    Step step(*this);
    m_display.lastOperation = text(u"vModeClickEnterStateLbl");
    // Computed from the shown operand texts, so a crossed or replayed operation gives the answer
    // to what is on screen, e.g. "7 x 4" gives 28.
    m_display.answer = QString::number(Operation::answerOfShownOperands(m_state));
    // The current operation is then reported as Revealed, whatever is typed.
    m_answerShown = true;
    m_spoken.add(m_display.answer);
    m_spoken.add(m_display.lastOperation);
}

void DrillSession::revealNow()
{
    Step step(*this);
    m_display.answer = QString::number(m_state.Expected);
    // An interval of 1 lets the thinking timer fire almost at once, so thinkingTimeOut finishes
    // the operation.
    m_timer1.setInterval(1);
}

// ---- Judging -----------------------------------------------------------------------------

bool DrillSession::answerDiffersFromExpected() const
{
    // Compares texts, not numbers: "07" differs from an expected 7 although its value is equal.
    return m_display.answer != QString::number(m_state.Expected);
}

void DrillSession::reportAnswer(Verdict verdict, const QString &typed)
{
    JudgedAnswer judged;
    const bool multiply = m_state.Operator == Operation::kTimes;
    judged.operation = multiply ? FactOperation::Multiply : FactOperation::Divide;
    // For example, 56 ÷ 7 with expected 8 is logged as Divide, table 7, multiplier 8.
    judged.table = m_state.Table;
    // A division shows table × multiplier ÷ table; its expected answer is the multiplier.
    judged.multiplier = multiply ? m_state.Multiplier : m_state.Expected;
    judged.replayed = m_state.Replaying;
    // A replayed line keeps no crossing: its first operand counts as the multiplier.
    judged.crossed = multiply && !m_state.Replaying && m_state.FirstText.toInt() != m_state.Multiplier;
    judged.verdict = m_answerShown ? Verdict::Revealed : verdict;
    judged.answer = typed;
    m_answerLog->answerJudged(judged);
}

void DrillSession::showCalcString(Outcome outcome)
{
    // Indexed like the outcome keys: Right = 2 maps to the first verdict.
    static constexpr Verdict kVerdicts[] = {Verdict::Right, Verdict::Wrong, Verdict::RightLate,
                                            Verdict::WrongLate, Verdict::NothingTyped};
    reportAnswer(kVerdicts[int(outcome) - int(Outcome::Right)], m_display.answer);
    QString comment = outcomeText(outcome);
    // A missing caption is shown as "xxxxx", so the outcome field is never blank.
    if (comment.isEmpty())
        comment = QStringLiteral("xxxxx");
    // An empty answer is shown as "00" and counts as 0 in the check below.
    if (m_display.answer.isEmpty())
        m_display.answer = QStringLiteral("00");
    if (m_display.answer.toInt() == m_state.Expected) {
        m_display.lastOperationColor = LastOperationColor::Right;
    } else {
        m_display.lastOperationColor = LastOperationColor::Wrong;
        ++m_state.ErrCount;
        m_display.errorCount = QString::number(m_state.ErrCount);
    }
    m_display.lastOperation = operationWithAnswer();
    m_display.outcome = comment;
    m_spoken.add(comment);
    m_spoken.add(m_display.lastOperation);
    // Refreshed before the sound so the outcome is on screen while the sound plays; spoken text
    // still waits for the outermost Step.
    refreshNow();
    // Timers that fire while the sound blocks are dropped; the step restarts the countdown after it.
    // The flag is cleared however the sound ends, so a failing sound cannot stop the clocks for good.
    const QScopedValueRollback soundPlaying(m_soundPlaying, true);
    m_links.sound.makeSound(int(outcome));
}

void DrillSession::calcMark()
{
    // The mark weighs ErrCount against OpCount, which already includes the operation just judged.
    m_state.Mark = Mark::compute(m_state.ErrCount, m_state.OpCount);
    m_state.MarkText = Mark::text(m_state.Mark, m_locale);
    recordAndMaybeEnd();
}

void DrillSession::thinkingTimeOut()
{
    if (m_inThinkingTimeOut || m_soundPlaying)
        return; // delivered while this step lets events through, or during a blocking sound
    Step step(*this);
    // Set after the guard: processEvents below may deliver this timer again, and the guard returns
    // at once for that delivery.
    const QScopedValueRollback inThisStep(m_inThinkingTimeOut, true);
    refreshNow();
    m_links.host.processEvents();
    if (m_state.Mental) {
        focus(DrillFocus::RevealButton);
        // The display timer is stopped, then restarted with the display time, so the revealed
        // answer stays up until displayTimeOut presents the next operation.
        m_timer2.setInterval(0);
        m_timer2.setEnabled(false);
        m_display.operationCount = QString::number(m_state.OpCount);
        if (m_gaugeChoice.value() == 0) {
            m_display.gaugeVisible = true;
            advanceGauge();
        }
        m_timer1.setInterval(0);
        m_timer2.setInterval(displayTimeMs());
        m_timer2.setEnabled(true);
        m_display.answer = QString::number(m_state.Expected);
        // Nothing is typed in mental mode, so the verdict is Revealed with an empty answer.
        reportAnswer(Verdict::Revealed, QString());
        m_spoken.add(operationWithAnswer());
        if (m_settings.Bouton != 0) {
            refreshNow();
            m_links.sound.playMentalSound();
        }
    } else {
        // An empty answer is Late; otherwise the typed value decides, e.g. expected 21 and typed
        // "12" gives WrongLate.
        Outcome outcome = Outcome::Late;
        if (!m_display.answer.isEmpty())
            outcome = m_display.answer.toInt() == m_state.Expected ? Outcome::RightLate : Outcome::WrongLate;
        // NextErrors counts Late and WrongLate but not RightLate.
        if (m_recordMode == RecordMode::NextErrors && outcome != Outcome::RightLate)
            ++m_state.RecCount;
        if (m_recordMode == RecordMode::NextOperations)
            ++m_state.RecCount;
        showCalcString(outcome);
        m_display.operationCount = QString::number(m_state.OpCount);
        calcMark();
        m_display.markVisible = true;
        m_display.mark = markLabel();
        presentOperation();
    }
}

void DrillSession::displayTimeOut()
{
    // A display time-out during a blocking sound is dropped, like a thinking time-out.
    if (m_soundPlaying)
        return;
    Step step(*this);
    m_timer1.setInterval(0);
    m_timer2.setInterval(0);
    presentOperation();
}

// ---- Counters and operation mode -------------------------------------------------------

void DrillSession::resetCounters()
{
    // The mark stays hidden until the next judged answer shows it again.
    m_display.markVisible = false;
    m_state.OpCount = 0;
    m_state.ErrCount = 0;
    m_display.operationCount = QStringLiteral("0");
    m_display.errorCount = QStringLiteral("0");
    // Refreshed in the middle of the step; the gauge and timer changes below show when the
    // enclosing Step ends.
    refreshNow();
    // Mode choice 1 is mental mode, where focus goes to the reveal button.
    focus(m_modeChoice.value() == 1 ? DrillFocus::RevealButton : DrillFocus::Answer);
    m_display.gaugeProgress = 0;
    m_timer1.setInterval(0);
}

void DrillSession::reset()
{
    Step step(*this);
    resetCounters();
    // presentOperation counts the new operation, so OpCount restarts at 1.
    presentOperation();
}

void DrillSession::selectOperation(int index)
{
    // Choosing the current mode again keeps the operation on screen.
    if (index == m_display.operationIndex)
        return;
    Step step(*this);
    m_display.operationIndex = index;
    presentOperation();
}

void DrillSession::operationListOpened()
{
    Step step(*this);
    // Opening the list stops the stopwatch if it is running.
    disengageIfEngaged();
    focus(DrillFocus::OperationList);
}
