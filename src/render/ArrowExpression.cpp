/*
 * Evaluates arrow-style expressions by reading operands and one-character operators in turn,
 * strictly left to right without precedence. A 64-bit accumulator is saturated to the 32-bit range
 * after every step. ReadOperand yields a number, a %variable looked up in the map (0 when
 * unknown), or 0 for anything else. EvalArrowExpression fails only when an operator character is
 * not one of + - * /.
 */
#include "render/ArrowExpression.h"

#include <algorithm>
#include <limits>

namespace rindo {

namespace {

constexpr int64_t Lowest = std::numeric_limits<int32_t>::min();
constexpr int64_t Highest = std::numeric_limits<int32_t>::max();

// Values stay in 32 bits so that products of two operands never overflow.
int64_t Saturate(int64_t v) { return std::clamp(v, Lowest, Highest); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EndsVariableName(char c) { return c == ' ' || c == '+' || c == '-' || c == '/' || c == '*'; }

// Reads the operand at pos; a character that starts no operand counts as 0 and
// is left for the operator reader.
int64_t ReadOperand(std::string_view text, size_t& pos, const TArrowVariables& variables)
{
    if (pos >= text.size())
        return 0;
    if (IsDigit(text[pos])) {
        int64_t value = 0;
        while (pos < text.size() && IsDigit(text[pos]))
            value = Saturate(value * 10 + (text[pos++] - '0'));
        return value;
    }
    if (text[pos] != '%')
        return 0;
    // A variable name runs up to a blank or an operator, so "%a+1" looks up "a".
    const size_t start = ++pos;
    while (pos < text.size() && !EndsVariableName(text[pos]))
        ++pos;
    const auto found = variables.find(text.substr(start, pos - start));
    return found == variables.end() ? 0 : found->second;
}

} // namespace

int64_t RoundedDivide(int64_t a, int64_t b)
{
    if (b == 0)
        return 0;
    // For example, 7/2 gives quotient 3 and remainder 1; twice is 2, which equals the divisor, and
    // 3 is odd, so the result is 4. For 5/2 the quotient 2 is even and stays. For -7/2 the
    // quotient -3 moves away from zero to -4.
    int64_t quotient = a / b;
    const int64_t remainder = a % b;
    const int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    const int64_t divisor = b < 0 ? -b : b;
    const int64_t away = (a < 0) != (b < 0) ? -1 : 1;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
        quotient += away;
    return quotient;
}

std::optional<int32_t> EvalArrowExpression(std::string_view expression, const TArrowVariables& variables)
{
    size_t pos = 0;
    int64_t accumulator = ReadOperand(expression, pos, variables);
    while (pos < expression.size()) {
        const char op = expression[pos++];
        const int64_t operand = ReadOperand(expression, pos, variables);
        switch (op) {
        case '+': accumulator = Saturate(accumulator + operand); break;
        case '-': accumulator = Saturate(accumulator - operand); break;
        case '*': accumulator = Saturate(accumulator * operand); break;
        // Dividing by 0 gives 0. Lowest / -1 fits in 64 bits and saturates to Highest.
        case '/': accumulator = Saturate(RoundedDivide(accumulator, operand)); break;
        default: return std::nullopt;
        }
    }
    // The accumulator is saturated, so narrowing it to 32 bits loses nothing.
    return int32_t(accumulator);
}

} // namespace rindo
