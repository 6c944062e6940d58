#include "qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// Runs the box modally; once it is closed, the window it came from has the keys again,
// on the control that had them, also where no window manager gives them back.
int Run(QDialog& box) {
  const QPointer<QWidget> from = box.parentWidget();
  const int result = box.exec();
  const QWidget* active = QApplication::activeWindow();
  if (from && from->isVisible() && (!active || active == &box)) from->activateWindow();
  return result;
}

}  // namespace

void QtDialogs::ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                  QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  Run(box);
}

std::string QtDialogs::InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) {
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(caption));
  box.setLabelText(QString::fromStdString(prompt));
  box.setTextValue(QString::fromStdString(defaultText));
  box.setCancelButtonText(QStringLiteral("Ofbriechen"));  // Qt has no Luxembourgish translation
  return Run(box) == QDialog::Accepted ? box.textValue().toStdString() : defaultText;
}

bool QtDialogs::Confirm(const std::string& caption, const std::string& question) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(caption), QString::fromStdString(question),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Jo"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Neen"));
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return Run(box) == QMessageBox::Yes;
}
