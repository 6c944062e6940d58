#include "qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "ui/accent_keys.h"

void QtDialogs::ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                  QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

std::string QtDialogs::InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) {
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(caption));
  box.setLabelText(QString::fromStdString(prompt));
  box.setTextValue(QString::fromStdString(defaultText));
  box.setCancelButtonText(QStringLiteral("Ofbriechen"));  // Qt has no Luxembourgish translation
  // The verb asked for may need the letters that the quiz window types with Ctrl+1 to 6.
  TypeAccentsWithCtrlDigits(box.findChild<QLineEdit*>());
  return box.exec() == QDialog::Accepted ? box.textValue().toStdString() : defaultText;
}

bool QtDialogs::Confirm(const std::string& caption, const std::string& question) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(caption), QString::fromStdString(question),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Jo"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Neen"));
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}
