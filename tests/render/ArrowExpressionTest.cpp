/*
 * Checks EvalArrowExpression and RoundedDivide. Operators apply strictly left to right, with no
 * precedence. Division rounds halves to even and gives 0 for a zero divisor. %name reads a
 * variable, and an unknown name counts as 0. Overflow saturates. A character other than an
 * operator where one is expected gives no value.
 */
#include "render/ArrowExpression.h"

#include <gtest/gtest.h>

namespace rindo {
namespace {

struct ExpressionCase {
    const char* text;
    int32_t value;
};

TEST(ArrowExpression, EvaluatesStrictlyFromLeftToRight)
{
    const TArrowVariables variables{{"THIN", 10}, {"W", 250}, {"NAME", 7}};
    const ExpressionCase cases[] = {
        {"100-16*1000/100", 840}, // ((100 - 16) * 1000) / 100
        {"2+3*4", 20},
        {"7/2", 4},      // 3.5 rounds to even 4
        {"5/2", 2},      // 2.5 rounds to even 2
        {"-7/2", -4},    // -3.5 rounds to even -4
        {"11/4", 3},     // 2.75
        {"9/0", 0},
        {"-8", -8},      // a missing operand counts as 0
        {"5*-3", -3},    // (5 * 0) - 3
        {"0", 0},
        {"", 0},
        {"%THIN*3", 30},
        {"%W/2+1", 126},
        {"%UNDEFINED+5", 5},
        {"%NAME", 7},
        {"1000*%W/1000", 250},
        {"99999999999*99999999999", 2147483647}, // saturates instead of overflowing
    };
    for (const ExpressionCase& c : cases) {
        const auto value = EvalArrowExpression(c.text, variables);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
}

TEST(ArrowExpression, FailsOnACharacterWhereAnOperatorIsExpected)
{
    for (const char* text : {"5x", "12=3", "1+2)", "%A%B+1x"})
        EXPECT_FALSE(EvalArrowExpression(text, {}).has_value()) << text;
}

TEST(ArrowExpression, RoundedDivisionRoundsHalvesToEven)
{
    EXPECT_EQ(RoundedDivide(1, 2), 0);
    EXPECT_EQ(RoundedDivide(3, 2), 2);
    EXPECT_EQ(RoundedDivide(-3, 2), -2);
    // -5 / -2 = 2.5, and the half rounds to the even 2.
    EXPECT_EQ(RoundedDivide(-5, -2), 2);
    // 5 / -3 ≈ -1.67, which rounds to -2.
    EXPECT_EQ(RoundedDivide(5, -3), -2);
    EXPECT_EQ(RoundedDivide(4, 0), 0);
}

} // namespace
} // namespace rindo
