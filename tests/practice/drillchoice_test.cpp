/*
 * Checks how the drill session picks each operation, with and without a fact chooser, using the
 * Drill fixture's session, scripted random draws, shown display and state. When adaptive practice
 * is off, setting an AdaptivePractice as the chooser must leave the uniform draws unchanged and
 * must never read the history. An active chooser gets a frame of tables, multipliers and the
 * operators the mode offers, and the session then draws only the crossing. During a review the
 * recorded operations replay without any call to the chooser.
 */
#include "adaptivepractice.h"
#include "drillfixture.h"

namespace {

// Joins the operands and the operator with single blanks, the form of the expected strings such as
// "7 x 3".
QString shownOperation(const DrillDisplay &shown)
{
    return shown.firstOperand + u' ' + shown.operatorText + u' ' + shown.secondOperand;
}

// Hands out the facts the test gives, and keeps the frames it was asked with.
class ScriptedChooser : public FactChooser
{
public:
    bool on = true;
    QList<Fact> facts;
    QList<FactFrame> frames;

    bool active() const override { return on; }
    Fact choose(const FactFrame &frame) override
    {
        frames.append(frame);
        // Once the script is used up it answers 7 × 1, rather than calling takeFirst on an empty
        // list.
        return facts.isEmpty() ? Fact{FactOperation::Multiply, 7, 1} : facts.takeFirst();
    }
};

struct DrillChoice : Drill
{
    DrillChoice()
    {
        tables = {"3", "7"};
        settings.Inversion = true;
    }
};

} // namespace

TEST_F(DrillChoice, WithAdaptivePracticeOffTheDrawsAreTheUniformOnesUnchanged)
{
    struct Case
    {
        int mode;
        QList<int> draws;
        QStringList expected;
    };
    // Operator (random mode), multiplier index (again while it repeats the last), table index,
    // crossing (multiply mode with crossing on).
    const Case cases[] = {
        {0, {2, 1, 1, 2, 4, 0, 0, 11, 1, 0}, {"7 x 3", "5 x 3", "12 x 7"}},
        {1, {2, 1, 2, 0, 0, 5, 1}, {"21 ÷ 7", "3 ÷ 3", "42 ÷ 7"}},
        {2, {2, 1, 3, 1, 3, 8, 0}, {"3 x 7", "28 ÷ 7", "9 x 3"}},
        {3, {1, 2, 1, 0, 6, 0, 0, 6, 9, 1}, {"21 ÷ 7", "7 x 3", "10 x 7"}},
    };
    // Each case runs twice, once with no chooser and once with the inactive AdaptivePractice, and
    // both runs must give the same three operations from the same draws.
    for (const bool withChooser : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(::testing::Message() << "mode " << c.mode << (withChooser ? " with the chooser off" : ""));
            DrillRig rig;
            rig.tables = {"3", "7"};
            rig.settings.Inversion = true;
            rig.settings.Adaptive = false;
            int historyReads = 0;
            AdaptivePractice practice(rig.settings, [&] { ++historyReads; return QVector<AnswerRecord>(); }, rig.random,
                                      [] { return qint64(0); });
            if (withChooser)
                rig.session.setFactChooser(&practice);
            rig.session.shown(c.mode);
            // In mode 1 the draws 2 and 1 give multiplier 3 and table 7, so 21 ÷ 7. The next 2
            // would repeat multiplier 3, so 0 is drawn again, giving multiplier 1 with table 3, so
            // 3 ÷ 3. Then 5 and 1 give 42 ÷ 7.
            rig.random.values = c.draws;
            QStringList shown;
            for (int i = 0; i < 3; ++i) {
                rig.session.presentOperation();
                shown << shownOperation(rig.shown);
            }
            EXPECT_EQ(shown, c.expected);
            // Leftover draws mean the session drew fewer times than the script expects.
            EXPECT_TRUE(rig.random.values.isEmpty()) << "draws left over";
            EXPECT_EQ(historyReads, 0);
        }
    }
}

TEST_F(DrillChoice, AnActiveChooserGetsTheModesOperatorsAndTheCrossingDrawStays)
{
    ScriptedChooser chooser;
    session.setFactChooser(&chooser);
    multipliers = {"4", "5", "6", "7", "8", "9", "10", "11", "12"};
    struct Step
    {
        int mode;
        Fact fact;
        QList<int> draws; // the crossing draw, in multiply mode only
        bool multiplyOffered, divideOffered;
        QString expected;
        int answer;
    };
    // In random mode 3 the chooser's fact decides the operator. In mode 0 a crossing draw of 1
    // shows the table first (3 x 4) and a draw of 0 shows it second (5 x 3). Alternate mode 2
    // offers only the operator that is due next.
    const Step steps[] = {
        {3, {FactOperation::Divide, 7, 8}, {}, true, true, "56 ÷ 7", 8},   // random: no operator draw
        {3, {FactOperation::Multiply, 7, 8}, {}, true, true, "8 x 7", 56}, // and no crossing either
        {0, {FactOperation::Multiply, 3, 4}, {1}, true, false, "3 x 4", 12},
        {0, {FactOperation::Multiply, 3, 5}, {0}, true, false, "5 x 3", 15},
        {1, {FactOperation::Divide, 3, 12}, {}, false, true, "36 ÷ 3", 12},
        {2, {FactOperation::Multiply, 7, 9}, {}, true, false, "9 x 7", 63}, // alternate, after a division
        {2, {FactOperation::Divide, 7, 9}, {}, false, true, "63 ÷ 7", 9},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.expected.toStdString());
        session.shown(s.mode);
        chooser.facts = {s.fact};
        random.values = s.draws;
        session.presentOperation();
        EXPECT_EQ(shownOperation(shown), s.expected);
        EXPECT_EQ(state.Expected, s.answer);
        EXPECT_TRUE(random.values.isEmpty());
        ASSERT_FALSE(chooser.frames.isEmpty());
        // takeLast checks only this step's frame. Whatever the mode, the frame must carry the
        // fixture's tables and the multipliers set above.
        const FactFrame frame = chooser.frames.takeLast();
        EXPECT_EQ(frame.tables, QVector<int>({3, 7}));
        EXPECT_EQ(frame.multipliers, QVector<int>({4, 5, 6, 7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(frame.multiply, s.multiplyOffered);
        EXPECT_EQ(frame.divide, s.divideOffered);
    }
}

TEST_F(DrillChoice, AReviewReplaysTheRecordedOperationsWithoutAskingTheChooser)
{
    settings.Inversion = false;
    ScriptedChooser chooser;
    for (int m = 1; m <= 12; ++m)
        chooser.facts.append({FactOperation::Multiply, 7, m});
    session.setFactChooser(&chooser);
    session.presentOperation(); // 7 × 1
    // The record dialog is answered at once with the next 10 operations, so recordButton returns
    // with recording under way.
    host.onRecordDialog = [this] {
        session.setRecordChoice(RecordMode::NextOperations, 10);
        session.recordChoiceConfirmed();
    };
    session.recordButton(); // presents 7 × 2, the first recorded
    // review() runs from the host's after-dialog hook, so the replay begins inside the tenth
    // confirmAnswer, as the Replaying check then requires.
    host.onAfterDialog = [this] { session.review(); };
    for (int i = 0; i < 10; ++i) {
        session.setAnswerText("0");
        session.confirmAnswer();
    }
    ASSERT_TRUE(state.Replaying);
    const qsizetype asked = chooser.frames.size();
    QStringList replayed;
    for (int i = 0; i < 10; ++i) {
        replayed << shownOperation(shown);
        session.setAnswerText("0");
        if (i < 9)
            session.confirmAnswer();
    }
    // The frame count taken when the replay began must not grow. A chooser fact {Multiply, 7, m}
    // shows as "m x 7", so these come from the record, not from chooser.facts.
    EXPECT_EQ(chooser.frames.size(), asked);
    EXPECT_EQ(replayed, QStringList({"2 x 7", "3 x 7", "4 x 7", "5 x 7", "6 x 7", "7 x 7", "8 x 7", "9 x 7",
                                     "10 x 7", "11 x 7"}));
}
