#pragma once
// A small frameless panel with a bold title and a body text that pops up over its
// window; a click on it, or Esc, dismisses it.

#include <QFrame>
#include <string>

class QLabel;

class TAboutNotifier final : public QFrame {
  Q_OBJECT

 public:
  explicit TAboutNotifier(QWidget* parent);

  void SetTitle(const std::string& title);
  // Carriage returns in the text are shown as line breaks.
  void SetText(const std::string& text);
  const std::string& Text() const { return text_; }

  // Raised above the other controls of the window.
  void Popup();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QLabel* title_;
  QLabel* body_;
  std::string text_;
};
