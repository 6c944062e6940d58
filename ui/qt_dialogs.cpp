#include "qt_dialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "ui/accent_keys.h"

namespace {

// At least as wide as a title bar needs to show the caption whole: in the bold face of
// the application's font, beside the window's icon and up to three buttons, each about
// two lines of text wide. Qt sizes a box for its contents only, and the desktop cuts
// the caption of a narrow one ("Lëtz… rben").
void FitCaption(QDialog& box) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  const int width =
      QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 4 * 2 * QFontMetrics(QApplication::font()).height();
  // The boxes fix their sizes from their layouts, which a minimum width of the box
  // would not reach: an empty item of that width is part of the layout. The input box
  // builds its layout only when it is first measured.
  box.sizeHint();
  QLayout* layout = box.layout();
  const QMargins margins = layout->contentsMargins();
  auto* room = new QSpacerItem(width - margins.left() - margins.right(), 0);
  // Under the message box's cells, across all of them, so that it moves none.
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
  else layout->addItem(room);
}

}  // namespace

void QtDialogs::ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                  QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  FitCaption(box);
  box.exec();
}

std::string QtDialogs::InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) {
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(caption));
  box.setLabelText(QString::fromStdString(prompt));
  box.setTextValue(QString::fromStdString(defaultText));
  FitCaption(box);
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
  FitCaption(box);
  return box.exec() == QMessageBox::Yes;
}
