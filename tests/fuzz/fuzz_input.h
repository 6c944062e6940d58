#pragma once
// Cuts a fuzzer input into texts at NUL bytes, so one input feeds several arguments.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::string> SplitFuzzInput(const std::uint8_t* data, std::size_t size, std::size_t parts) {
  std::vector<std::string> texts(parts);
  std::size_t part = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && part + 1 < parts) ++part;
    else texts[part] += static_cast<char>(data[i]);
  }
  return texts;
}
