#pragma once
// The help window: the program's help text, shown and hidden from the quiz window.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TfHelp final : public QWidget {
  Q_OBJECT

 public:
  TfHelp();

 private:
  void btCloseClick();

  QPlainTextEdit* Memo1;
  QPushButton* btClose;
};
