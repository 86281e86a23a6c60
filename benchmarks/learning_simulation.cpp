// Learning simulation: how many answers a simulated child needs until every fact of tables 2 to 12
// (× and ÷, multipliers 1 to 12) is mastered by the progress map's rule, with the adaptive
// scheduler and with the uniform draw, under two recall models. One session of 40 operations a
// day, operation mode random (× and ÷ mixed), no crossing. Each simulated child is drilled twice,
// once per condition, from the same prior knowledge and with the same hidden parameters.
//
// The scheduler sees what the program sees: the verdict and the thinking time of each answer,
// with its moment; never a child's recall state.
//
//   learning_simulation [children per condition, default 200] [seed, default 1]

#include "mastery.h"
#include "operation.h"
#include "practicescheduler.h"
#include "randomsource.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kOperationsPerDay = 40;
constexpr int kMaxDays = 2000; // a child not done by then counts with the answers given so far
constexpr qint64 kDayMs = 86'400'000;
constexpr qint64 kFeedbackMs = 1500; // the verdict shown before the next operation
constexpr qint64 kFluentMs = MasteryRule::kFluentMs; // thinking time 3 s, countdown off
constexpr int kFacts = 2 * 11 * 12;

struct SimFact
{
    FactOperation operation;
    int table;
    int multiplier;
};

int factIndex(FactOperation op, int table, int multiplier)
{
    return (int(op) * 11 + table - 2) * 12 + multiplier - 1;
}

// "×1, ×2, ×5, ×10 mostly known": the facts with one of these numbers.
bool easy(int table, int multiplier)
{
    const auto e = [](int n) { return n == 1 || n == 2 || n == 5 || n == 10; };
    return e(table) || e(multiplier);
}

class MersenneRandom : public RandomSource
{
public:
    explicit MersenneRandom(std::uint32_t seed) : m_generator(seed) {}
    int random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_generator); }

private:
    std::mt19937 m_generator;
};

struct Answer
{
    bool recalled;
    qint64 thinkingMs;
};

// A simulated child: what one answer to a fact at a moment gives, and what practice does.
class Child
{
public:
    virtual ~Child() = default;
    virtual Answer answer(int fact, qint64 nowMs, std::mt19937 &rng) = 0;
    // The chance of recalling the fact at that moment, without practising it.
    virtual double recall(int fact, qint64 nowMs) const = 0;
};

// Thinking time of a recalled fact: faster the stronger the memory, with the child's own pace.
qint64 recallTime(double strengthSeconds, double pace, std::mt19937 &rng)
{
    std::lognormal_distribution<double> noise(0.0, 0.2);
    return qint64(1000.0 * (0.6 + strengthSeconds) * pace * noise(rng));
}

qint64 failureTime(std::mt19937 &rng)
{
    return std::uniform_int_distribution<qint64>(2500, 8000)(rng);
}

// Model 1: ACT-R activation with a rate of forgetting that rises with the activation at each
// practice (Pavlik & Anderson 2005, "Practice and forgetting effects on vocabulary memory: an
// activation-based model of the spacing effect", Cognitive Science 29; also Pavlik & Anderson
// 2008). m(t) = β + ln Σ (t − tj)^−dj, dj = c·e^(m(tj) − β) + α, recall probability
// 1 / (1 + e^((τ − m)/s)), retrieval time F·e^−m; time between sessions counts h = 0.025 of its
// length (their psychological time). c, α, τ, s and h as fitted there; α varies by fact and β by
// child here, so children and facts differ.
class ActrChild : public Child
{
public:
    static constexpr double c = 0.217, alpha = 0.177, tau = -0.704, s = 0.255, h = 0.025, F = 1.2;
    // The children's mean intercept β. Number facts practised for years end near certain recall,
    // which the fitted model (for new vocabulary) reaches only if β shifts retrieval without
    // speeding the decay: here dj = c·e^(m(tj) − β) + α.
    static constexpr double kBeta = 0.8;

    ActrChild(std::mt19937 &rng)
    {
        std::normal_distribution<double> childBeta(kBeta, 0.3), factAlpha(alpha, 0.04), pace(1.0, 0.1);
        m_beta = childBeta(rng);
        m_pace = std::max(0.7, pace(rng));
        std::uniform_real_distribution<double> u(0, 1);
        for (int i = 0; i < kFacts; ++i) {
            m_alpha[i] = std::clamp(factAlpha(rng), 0.08, 0.35);
            const int table = i % 132 / 12 + 2, multiplier = i % 12 + 1;
            const bool divide = i >= 132;
            // Prior practice, before day 0: the easy facts mostly known, a few others half known.
            const double known = easy(table, multiplier) ? (divide ? 0.6 : 0.8) : 0.15;
            const int traces = u(rng) < known ? (easy(table, multiplier) ? 8 : 3) : 0;
            for (int k = 0; k < traces; ++k)
                practise(i, psychTime(-qint64(u(rng) * 120 + 2) * kDayMs));
        }
    }

    double recall(int fact, qint64 nowMs) const override
    {
        return 1.0 / (1.0 + std::exp((tau - activation(fact, psychTime(nowMs))) / s));
    }

    Answer answer(int fact, qint64 nowMs, std::mt19937 &rng) override
    {
        const double t = psychTime(nowMs);
        const double m = activation(fact, t);
        const double p = 1.0 / (1.0 + std::exp((tau - m) / s));
        const bool recalled = std::uniform_real_distribution<double>(0, 1)(rng) < p;
        practise(fact, t, m); // a test, or the answer shown after a miss: both are practice
        if (!recalled)
            return {false, failureTime(rng)};
        return {true, recallTime(F * std::exp(-m), m_pace, rng)};
    }

private:
    struct Trace
    {
        double time;
        double decay;
    };

    // Seconds, with the time between sessions (the nights) counted at h of its length.
    static double psychTime(qint64 ms)
    {
        const qint64 day = ms >= 0 ? ms / kDayMs : (ms - kDayMs + 1) / kDayMs;
        const double within = double(ms - day * kDayMs) / 1000.0;
        return double(day) * 86400.0 * h + within;
    }

    double activation(int fact, double t) const
    {
        double sum = 0;
        for (const Trace &trace : m_traces[fact])
            sum += std::pow(std::max(t - trace.time, 0.5), -trace.decay);
        return sum > 0 ? m_beta + std::log(sum) : -1e9;
    }

    void practise(int fact, double t) { practise(fact, t, activation(fact, t)); }
    void practise(int fact, double t, double m)
    {
        m_traces[fact].push_back({t, c * std::exp(std::min(m - m_beta, 5.0)) + m_alpha[fact]});
    }

    double m_beta = 0, m_pace = 1;
    std::array<double, kFacts> m_alpha{};
    std::array<std::vector<Trace>, kFacts> m_traces;
};

// Model 2: exponential forgetting, recall probability 2^(−Δ/h) with a half-life h per fact
// (Ebbinghaus's forgetting curve in the form of half-life regression: Settles & Meeder 2016,
// "A trainable spaced repetition model for language learning", ACL). h = h0 · 2^(θr·r + θw·w) from
// the counts of recalls r and of misses w (each miss is followed by the answer shown); a recall
// counts 1 − p, as much as the fact had been forgotten, so repetitions in quick succession teach
// little (the spacing effect, which the plain counts leave out). h0, θr, θw and the pace vary by child.
class HalfLifeChild : public Child
{
public:
    HalfLifeChild(std::mt19937 &rng)
    {
        std::lognormal_distribution<double> h0(std::log(3600.0), 0.5);
        std::normal_distribution<double> thetaR(1.5, 0.2), thetaW(0.7, 0.15), pace(1.0, 0.1);
        m_h0 = h0(rng);
        m_thetaR = std::max(0.8, thetaR(rng));
        m_thetaW = std::max(0.2, thetaW(rng));
        m_pace = std::max(0.7, pace(rng));
        std::uniform_real_distribution<double> u(0, 1);
        for (int i = 0; i < kFacts; ++i) {
            const int table = i % 132 / 12 + 2, multiplier = i % 12 + 1;
            const bool divide = i >= 132;
            const double known = easy(table, multiplier) ? (divide ? 0.6 : 0.8) : 0.15;
            if (u(rng) < known) {
                m_right[i] = easy(table, multiplier) ? 6 : 2;
                m_last[i] = -qint64(u(rng) * 30 + 1) * kDayMs;
            }
        }
    }

    double recall(int fact, qint64 nowMs) const override
    {
        if (m_last[fact] == kNever)
            return 0;
        const double halfLife = m_h0 * std::exp2(m_thetaR * m_right[fact] + m_thetaW * m_wrong[fact]);
        return std::exp2(-double(nowMs - m_last[fact]) / 1000.0 / halfLife);
    }

    Answer answer(int fact, qint64 nowMs, std::mt19937 &rng) override
    {
        const double p = recall(fact, nowMs);
        const bool recalled = std::uniform_real_distribution<double>(0, 1)(rng) < p;
        m_last[fact] = nowMs;
        if (!recalled) {
            m_wrong[fact] += 1;
            return {false, failureTime(rng)};
        }
        m_right[fact] += std::max(kLeastGain, 1.0 - p);
        return {true, recallTime(1.2 * (1.0 + 2.0 * (1.0 - p)) - 0.6, m_pace, rng)};
    }

private:
    static constexpr qint64 kNever = std::numeric_limits<qint64>::min();
    static constexpr double kLeastGain = 0.25; // what an easy recall still adds
    double m_h0 = 3600, m_thetaR = 1.5, m_thetaW = 0.7, m_pace = 1;
    std::array<double, kFacts> m_right{};
    std::array<double, kFacts> m_wrong{};
    std::array<qint64, kFacts> m_last = [] {
        std::array<qint64, kFacts> a;
        a.fill(kNever);
        return a;
    }();
};

struct Outcome
{
    int answers = 0;          // until every fact was mastered (or the last day)
    int onMastered = 0;       // answers to facts already mastered when asked
    bool done = false;
    double retention = 0;     // mean recall of all facts a week after the end, without practice
};

// The progress map's rule, kept up to date answer by answer: the last three answers right and fluent.
struct MasteryCount
{
    std::array<int, kFacts> fluentRun{};
    int mastered = 0;

    bool isMastered(int fact) const { return fluentRun[fact] >= MasteryRule::kMasteredStreak; }
    void add(int fact, bool fluent)
    {
        const bool before = isMastered(fact);
        fluentRun[fact] = fluent ? fluentRun[fact] + 1 : 0;
        mastered += int(isMastered(fact)) - int(before);
    }
};

enum class Condition { Uniform, Adaptive };

// Drills until every fact is mastered, or the last day, or 'maxAnswers'.
Outcome drill(Child &child, Condition condition, std::uint32_t seed, int maxAnswers = std::numeric_limits<int>::max())
{
    std::mt19937 rng(seed); // the child's answers
    MersenneRandom random(seed ^ 0x9E3779B9u); // the program's generator
    qint64 now = 0;
    PracticeScheduler scheduler(random, [&now] { return now; });
    const QStringList tables = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    const QStringList multipliers = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    const FactFrame frame{{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true, true};
    constexpr int kRandomMode = int(OperationMode::Random);
    DrillState state;

    MasteryCount mastery;
    Outcome outcome;
    for (int day = 0; day < kMaxDays && !outcome.done && outcome.answers < maxAnswers; ++day) {
        now = day * kDayMs + 17 * 3'600'000LL; // after school
        for (int op = 0; op < kOperationsPerDay; ++op) {
            Fact fact;
            if (condition == Condition::Adaptive) {
                fact = scheduler.choose(frame);
            } else {
                Operation::chooseOperator(state, kRandomMode, QStringLiteral("en"), random);
                Operation::draw(state, {tables, multipliers, kRandomMode, false}, random);
                const bool multiply = state.Operator == Operation::kTimes;
                fact = {multiply ? FactOperation::Multiply : FactOperation::Divide, state.Table,
                        multiply ? state.Multiplier : state.Expected};
            }
            const int index = factIndex(fact.operation, fact.table, fact.multiplier);
            const Answer a = child.answer(index, now, rng);
            now += a.thinkingMs;
            const Verdict verdict = a.recalled ? Verdict::Right : Verdict::Wrong;
            const bool fluent = a.recalled && a.thinkingMs <= kFluentMs;
            ++outcome.answers;
            outcome.onMastered += int(mastery.isMastered(index));
            mastery.add(index, fluent);
            if (condition == Condition::Adaptive) {
                AnswerRecord record;
                record.moment = now;
                record.thinkingMs = a.thinkingMs;
                record.judged.operation = fact.operation;
                record.judged.table = fact.table;
                record.judged.multiplier = fact.multiplier;
                record.judged.verdict = verdict;
                scheduler.learn(record, kFluentMs);
            }
            now += kFeedbackMs;
            if (mastery.mastered == kFacts) {
                outcome.done = true;
                break;
            }
            if (outcome.answers == maxAnswers)
                break;
        }
    }
    for (int fact = 0; fact < kFacts; ++fact)
        outcome.retention += child.recall(fact, now + 7 * kDayMs) / kFacts;
    return outcome;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <typename MakeChild>
void run(const char *name, int children, std::uint32_t seed, MakeChild make)
{
    const auto started = std::chrono::steady_clock::now();
    std::vector<double> ratios, uniformAnswers, adaptiveAnswers, uniformRetention, adaptiveRetention, sameRetention;
    long long uniformTotal = 0, uniformMastered = 0, adaptiveTotal = 0, adaptiveMastered = 0;
    int uniformUnfinished = 0, adaptiveUnfinished = 0;
    for (int i = 0; i < children; ++i) {
        const std::uint32_t childSeed = seed * 1'000'003u + std::uint32_t(i);
        std::mt19937 makeRng(childSeed);
        std::unique_ptr<Child> a = make(makeRng);
        std::mt19937 makeAgain(childSeed);
        std::unique_ptr<Child> b = make(makeAgain); // the same child, untouched
        std::mt19937 makeThird(childSeed);
        std::unique_ptr<Child> c = make(makeThird);
        const Outcome u = drill(*a, Condition::Uniform, childSeed);
        const Outcome d = drill(*b, Condition::Adaptive, childSeed);
        // The uniform draw stopped where the adaptive child was done: what it knows by then.
        sameRetention.push_back(drill(*c, Condition::Uniform, childSeed, d.answers).retention);
        ratios.push_back(double(d.answers) / double(u.answers));
        uniformAnswers.push_back(u.answers);
        uniformRetention.push_back(u.retention);
        adaptiveRetention.push_back(d.retention);
        adaptiveAnswers.push_back(d.answers);
        uniformTotal += u.answers;
        uniformMastered += u.onMastered;
        adaptiveTotal += d.answers;
        adaptiveMastered += d.onMastered;
        uniformUnfinished += !u.done;
        adaptiveUnfinished += !d.done;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s\n", name);
    std::printf("  answers until all %d facts mastered, median: uniform %.0f (%.0f days), adaptive %.0f (%.0f days)\n",
                kFacts, median(uniformAnswers), median(uniformAnswers) / kOperationsPerDay,
                median(adaptiveAnswers), median(adaptiveAnswers) / kOperationsPerDay);
    std::printf("  median ratio adaptive/uniform: %.3f\n", median(ratios));
    std::printf("  share of answers on facts already mastered: uniform %.1f %%, adaptive %.1f %%\n",
                100.0 * double(uniformMastered) / double(uniformTotal),
                100.0 * double(adaptiveMastered) / double(adaptiveTotal));
    std::printf("  recall a week after the end, mean over the facts, median: uniform %.3f, adaptive %.3f;\n"
                "    uniform stopped after as many answers as the adaptive run took: %.3f\n",
                median(uniformRetention), median(adaptiveRetention), median(sameRetention));
    std::printf("  children not done after %d days: uniform %d, adaptive %d (of %d)   [%.1f s]\n", kMaxDays,
                uniformUnfinished, adaptiveUnfinished, children, seconds);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // only for the arguments' conversion, as every Qt program
    const int children = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const std::uint32_t seed = argc > 2 ? std::uint32_t(std::atoi(argv[2])) : 1;
    std::printf("%d simulated children per condition, %d operations a day, tables 2-12, x and ÷ mixed\n",
                children, kOperationsPerDay);
    run("Recall model 1: ACT-R activation (Pavlik & Anderson 2005)", children, seed,
        [](std::mt19937 &rng) { return std::unique_ptr<Child>(new ActrChild(rng)); });
    run("Recall model 2: exponential forgetting with half-lives (Settles & Meeder 2016)", children, seed,
        [](std::mt19937 &rng) { return std::unique_ptr<Child>(new HalfLifeChild(rng)); });
    return 0;
}
