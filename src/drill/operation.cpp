/*
 * Builds each operation's operand texts and expected answer into DrillState. chooseOperator sets
 * the operator from the operation mode, then draw or present picks the multiplier and table, and
 * fill writes the operands, turning a multiplication into its matching division when the operator
 * is not ×. recordedLine and replay write and read an operation as one compact line, and
 * answerOfShownOperands recomputes the answer from whatever operands are shown. fill reads the
 * operator chooseOperator left, so that choice must come first.
 */
#include "operation.h"

#include "randomsource.h"

namespace Operation {

namespace {

// Integer quotient that never divides by zero (lists hold tables 1 to 12, but a bad line must not crash).
int quotient(int dividend, int divisor)
{
    // quotient(28, 7) is 4 and quotient(28, 0) is 0.
    return divisor != 0 ? dividend / divisor : 0;
}

// The texts and the answer of 'multiplier' × 'table' for the operator already chosen, then the crossing draw.
void fill(DrillState &state, int multiplier, int table, const DrawInputs &inputs, RandomSource &random)
{
    state.Multiplier = qint16(multiplier);
    state.PrevMultiplier = qint8(multiplier);
    state.FirstText = QString::number(state.Multiplier);
    state.Table = qint16(table);
    state.SecondText = QString::number(state.Table);
    state.Expected = qint16(state.Multiplier * state.Table);

    // A division shows the product first and expects the multiplier: multiplier 4 and table 7 give
    // "28" and "7" with answer 4.
    if (state.Operator != kTimes) {
        state.FirstText = QString::number(state.Expected);
        state.Expected = qint16(quotient(state.Expected, state.Table));
    }
    // Crossing swaps the operands of about half the operations, only in Multiply mode with the
    // Inversion setting on.
    if (inputs.crossing && inputs.mode == int(OperationMode::Multiply) && random.random(2) == 1)
        std::swap(state.FirstText, state.SecondText);
}

} // namespace

QString DivisionSign(const QString &language)
{
    // French and German get ":", every other language gets ÷.
    if (language == QLatin1StringView("fr") || language == QLatin1StringView("de"))
        return QStringLiteral(":");
    return QString(QChar(0x00F7));
}

int chooseOperator(DrillState &state, int mode, const QString &language, RandomSource &random)
{
    if (mode == int(OperationMode::Random)) {
        // Random mode picks × or the division sign with even odds and returns the mode unchanged.
        state.Operator = random.random(2) == 0 ? kTimes : DivisionSign(language);
        return mode;
    }
    // A negative mode is taken as Multiply and returned, so the caller keeps the corrected mode.
    if (mode < 0)
        mode = int(OperationMode::Multiply);
    // Alternate flips the previous operator; a mode matching none of these branches leaves the
    // operator as it was.
    if (mode == int(OperationMode::Multiply))
        state.Operator = kTimes;
    else if (mode == int(OperationMode::Divide))
        state.Operator = DivisionSign(language);
    else if (mode == int(OperationMode::Alternate))
        state.Operator = state.Operator == kTimes ? DivisionSign(language) : kTimes;
    return mode;
}

void draw(DrillState &state, const DrawInputs &inputs, RandomSource &random)
{
    const qsizetype k = inputs.multipliers.size();
    // A single multiplier is always used; with none, value(0) is empty and the multiplier is 0.
    int multiplier = inputs.multipliers.value(0).toInt();
    if (k > 1) {
        // Two drawn operations in a row never share a multiplier (the list holds distinct values).
        do {
            multiplier = inputs.multipliers.at(random.random(int(k))).toInt();
        } while (multiplier == state.PrevMultiplier);
    }
    const qsizetype n = inputs.tables.size();
    // No tables gives table 0, which quotient keeps from being used as a divisor.
    const int table = n > 0 ? inputs.tables.at(random.random(int(n))).toInt() : 0;
    fill(state, multiplier, table, inputs, random);
}

void present(DrillState &state, const Fact &fact, const DrawInputs &inputs, RandomSource &random)
{
    fill(state, fact.multiplier, fact.table, inputs, random);
}

QString recordedLine(const DrillState &state)
{
    // Operands and operator with no spaces, which replay splits at the operator.
    return state.FirstText + state.Operator + state.SecondText;
}

void replay(DrillState &state, const QString &line)
{
    qsizetype p = line.indexOf(kTimes);
    if (p < 0)
        p = line.indexOf(u':');
    if (p < 0)
        p = line.indexOf(QChar(0x00F7));
    if (p < 0)
        p = line.size(); // not written by a recording: the whole line is the first operand
    state.Operator = p < line.size() ? QString(line.at(p)) : kTimes;
    state.FirstText = line.left(p);
    // The second operand is at most 10 characters after the operator.
    state.SecondText = line.mid(p + 1, 10);
    state.Multiplier = qint16(state.FirstText.toInt());
    state.Table = qint16(state.SecondText.toInt());
    // Multiplier holds the first operand even for a division, e.g. "28÷7" gives Multiplier 28 and
    // Expected 4.
    state.Expected = qint16(state.Operator == kTimes ? state.Multiplier * state.Table
                                                     : quotient(state.Multiplier, state.Table));
}

int answerOfShownOperands(const DrillState &state)
{
    const int first = state.FirstText.toInt();
    const int second = state.SecondText.toInt();
    // A crossed "7 x 4" gives 28, and a zero divisor gives 0.
    return state.Operator == kTimes ? first * second : quotient(first, second);
}

} // namespace Operation
