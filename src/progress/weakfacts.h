#pragma once

#include "mastery.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class RandomSource;

// One exercise of the weak-facts sheet.
struct WeakExercise
{
    FactOperation operation = FactOperation::Multiply;
    int table = 0;
    int multiplier = 0;

    bool operator==(const WeakExercise &) const = default;
};

namespace WeakFacts {

inline constexpr int kExercises = 72;   // as many as the random sheet holds
inline constexpr int kMaxRepeats = 6;   // lines one missed fact may take on a sheet
inline constexpr int kFillerRepeats = 1; // lines a fact never missed, still learning, may take

// Draws up to 72 exercises. The facts missed in the period come first, each on lines in
// proportion to its miss weight (how often and how recently it was missed): six for the most
// missed, at least one. Only then, on the lines left, the facts still learning that were never missed, once
// each. No fact stands on two lines in a row; a fact that could only follow itself is left out
// there, so few weak facts give a shorter sheet.
QVector<WeakExercise> draw(const ProgressMap &map, RandomSource &random);

// "3 x 7 =  ____", "21 ÷ 7 =  ____" as on the random sheet; with 'answer' the key's "3 x 7 = 21".
QString line(const WeakExercise &exercise, const QString &divisionSign, bool answer);

// The three columns of a sheet, laid out as the random sheet's: 12 exercises with a blank line
// after each, two more blank lines, 12 more.
std::array<QStringList, 3> columns(const QVector<WeakExercise> &exercises, const QString &divisionSign, bool answers);

} // namespace WeakFacts
