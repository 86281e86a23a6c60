#include "weakfacts.h"

#include "randomsource.h"

#include <algorithm>
#include <cmath>

namespace WeakFacts {

namespace {

struct Candidate
{
    WeakExercise exercise;
    double weight = 0;
    int lines = 0;
};

// Shares 'total' lines out in proportion to the weights, each candidate at least one line and at
// most 'cap' (largest remainders first).
void shareLines(QVector<Candidate> &candidates, int total, int cap)
{
    for (Candidate &c : candidates)
        c.lines = 1;
    int left = total - int(candidates.size());
    while (left > 0) {
        double weight = 0;
        for (const Candidate &c : candidates)
            if (c.lines < cap)
                weight += c.weight;
        if (weight <= 0)
            return;
        // Whole shares first; the remainders then go one by one to the largest.
        QVector<std::pair<double, int>> remainders;
        int given = 0;
        for (int i = 0; i < candidates.size(); ++i) {
            Candidate &c = candidates[i];
            if (c.lines >= cap)
                continue;
            const double share = left * c.weight / weight;
            const int whole = qMin(int(share), cap - c.lines);
            c.lines += whole;
            given += whole;
            if (c.lines < cap)
                remainders.append({share - whole, i});
        }
        if (given == 0) {
            std::stable_sort(remainders.begin(), remainders.end(),
                             [](const auto &a, const auto &b) { return a.first > b.first; });
            for (const auto &[remainder, i] : remainders) {
                if (given == left)
                    break;
                ++candidates[i].lines;
                ++given;
            }
        }
        left -= given;
    }
}

// Lays the lines out so that no fact follows itself: each line takes, among the facts other than
// the last one placed, one with the most lines left (a random one among equals).
void arrange(QVector<Candidate> &candidates, RandomSource &random, QVector<WeakExercise> &out)
{
    int previous = -1;
    for (;;) {
        int most = 0;
        QVector<int> equals;
        for (int i = 0; i < candidates.size(); ++i) {
            const int lines = candidates[i].lines;
            if (i == previous || lines == 0 || lines < most)
                continue;
            if (lines > most)
                equals.clear();
            most = lines;
            equals.append(i);
        }
        if (equals.isEmpty())
            return;
        previous = equals.size() == 1 ? equals.first() : equals.at(random.random(int(equals.size())));
        --candidates[previous].lines;
        out.append(candidates[previous].exercise);
    }
}

} // namespace

QVector<WeakExercise> draw(const ProgressMap &map, RandomSource &random)
{
    QVector<Candidate> missed, learning;
    for (int op = 0; op < 2; ++op)
        for (int t = 1; t <= kTables; ++t)
            for (int m = 1; m <= kTables; ++m) {
                const FactCell &cell = map.cells[op][t - 1][m - 1];
                const Candidate candidate{{FactOperation(op), t, m}, cell.missWeight, 0};
                if (cell.misses > 0)
                    missed.append(candidate);
                else if (cell.mastery == Mastery::Learning)
                    learning.append(candidate);
            }

    QVector<WeakExercise> drawn;
    // The most missed facts first when there are more of them than lines.
    std::stable_sort(missed.begin(), missed.end(), [](const Candidate &a, const Candidate &b) {
        return a.weight > b.weight;
    });
    if (missed.size() > kExercises)
        missed.resize(kExercises);
    // The most missed fact takes six lines, the others as many in proportion, at least one.
    int total = 0;
    for (Candidate &c : missed) {
        c.lines = qBound(1, int(std::lround(kMaxRepeats * c.weight / missed.first().weight)), kMaxRepeats);
        total += c.lines;
    }
    if (total > kExercises)
        shareLines(missed, kExercises, kMaxRepeats);
    arrange(missed, random, drawn);

    // Never missed facts after every missed one, in a random order.
    for (qsizetype i = learning.size() - 1; i > 0; --i)
        std::swap(learning[i], learning[random.random(int(i + 1))]);
    for (const Candidate &c : learning) {
        if (drawn.size() == kExercises)
            break;
        for (int n = 0; n < kFillerRepeats; ++n)
            drawn.append(c.exercise);
    }
    return drawn;
}

QString line(const WeakExercise &e, const QString &divisionSign, bool answer)
{
    const int product = e.table * e.multiplier;
    const QString question = e.operation == FactOperation::Multiply
                                 ? QStringLiteral("%1 x %2").arg(e.multiplier).arg(e.table)
                                 : QStringLiteral("%1 %2 %3").arg(product).arg(divisionSign).arg(e.table);
    if (!answer)
        return question + QStringLiteral(" =  ____");
    return question + QStringLiteral(" = ")
           + QString::number(e.operation == FactOperation::Multiply ? product : e.multiplier);
}

std::array<QStringList, 3> columns(const QVector<WeakExercise> &exercises, const QString &divisionSign, bool answers)
{
    constexpr int kPerColumn = kExercises / 3;
    constexpr int kPerPass = kPerColumn / 2;
    const QString blank = QStringLiteral(" ");
    std::array<QStringList, 3> result;
    for (qsizetype i = 0; i < exercises.size(); ++i) {
        QStringList &lines = result[size_t(i / kPerColumn)];
        if (i % kPerColumn == kPerPass)
            lines << blank << blank;
        lines << line(exercises.at(i), divisionSign, answers) << blank;
    }
    return result;
}

} // namespace WeakFacts
