#include "answer_check.h"

bool IsRightAnswer(const std::string& typed, const std::string& expected) { return typed == expected; }
