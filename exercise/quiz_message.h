#pragma once
// A message for the learner: a modal box with one OK button. The exercise's messages and
// the store's notices share it, so that a view shows them in one way.

#include <string>

enum class QuizMessageKind { Error, Information };

struct QuizMessage {
  std::string Caption;
  std::string Text;
  QuizMessageKind Kind = QuizMessageKind::Information;

  bool operator==(const QuizMessage& other) const {
    return Caption == other.Caption && Text == other.Text && Kind == other.Kind;
  }
};
