// Expressions of the arrow-style language: integers and %variables combined
// strictly from left to right, "/" rounding to the nearest (ties to even).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rindo {

using TArrowVariables = std::map<std::string, int32_t, std::less<>>;

// The value, or nothing when a character stands where an operator is expected.
std::optional<int32_t> EvalArrowExpression(std::string_view expression, const TArrowVariables& variables);

// Pascal-style rounding division: nearest integer, ties to even; 0 for b = 0.
int64_t RoundedDivide(int64_t a, int64_t b);

} // namespace rindo
