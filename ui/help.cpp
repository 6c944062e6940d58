/*
 * Builds the help window in one go, in its constructor: the lines from HelpLines are joined into a
 * single read-only text, with a button under it that closes the window. The focus starts on that
 * button, and Tab takes it to the text, where the keys scroll.
 */
#include "help.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>

#include "help/help_text.h"
#include "ui/fit_text.h"
#include "ui/keyboard_access.h"
#include "ui/screen_scale.h"
#include "ui/tool_window.h"

namespace {

QFont MonospacedFont() {
  // Looked up first because QFont accepts a name that is not installed and quietly substitutes
  // another font, which need not be monospaced.
  if (QFontDatabase::families().contains(QStringLiteral("Consolas"))) return QFont(QStringLiteral("Consolas"));
  return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

QString JoinedHelpText() {
  QStringList lines;
  for (const std::string& line : HelpLines()) lines << QString::fromStdString(line);
  // The break goes between the lines only, so the text does not end in an extra empty one.
  return lines.join(u'\n');
}

}  // namespace

// Hidden with its own button, Esc or the menu.
TfHelp::TfHelp() : Memo1(new QPlainTextEdit(this)), btClose(new QPushButton(this)) {
  SetUpToolWindow(*this, "fHelp", QStringLiteral("Quirbel2: Programm Hëllef"), 202, 145, 948, 545);

  Memo1->setObjectName("Memo1");
  PlaceScaled(Memo1, 11, 10, 926, 473);
  Memo1->setFont(MonospacedFont());
  // After setFont, which replaces the whole font and with it a height set earlier.
  SetScaledFont(Memo1, 15);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab reaches the text, so that the keys scroll it.
  Memo1->setFocusPolicy(Qt::StrongFocus);
  ScrollWithKeys(Memo1);
  Memo1->setPlainText(JoinedHelpText());
  Memo1->setAccessibleName(QStringLiteral("Hëllefstext"));

  btClose->setObjectName("btClose");
  PlaceScaled(btClose, 843, 504, 94, 31);
  btClose->setText(QStringLiteral("Zoumaachen"));
  WidenToCaption(btClose, Qt::AlignRight);
  btClose->setAutoDefault(false);
  PressWithEnter(btClose);
  connect(btClose, &QPushButton::clicked, this, &TfHelp::btCloseClick);
  btClose->setFocus();  // where the focus starts; Tab goes on to the text
  CloseWithEscape(this);
}

void TfHelp::btCloseClick() { close(); }
