/*
 * Cuts a person out of a description by its brackets.
 */
#include "stored_item.h"

// "Perfekt (1. Pers. singulier)" gives "1. Pers. singulier"; without a bracket pair the result is
// empty.
std::string PersonOf(const std::string& description) {
  const std::size_t open = description.find('(');
  const std::size_t close = description.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  return description.substr(open + 1, close - open - 1);
}
