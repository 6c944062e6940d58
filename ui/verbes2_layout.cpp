// The controls and the menu of the quiz window, in pixels at 120 ppi.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include "ui/about_notifier.h"
#include "ui/about_text.h"
#include "ui/screen_scale.h"
#include "ui/verbes2.h"
#include "ui/widget_colours.h"

using namespace Qt::StringLiterals;

namespace {

enum class Background { Default, Window, Silver, Cream };

struct LabelRow {
  QLabel* TfVerbes::*member;
  const char* name;
  int left, top;
  const char* caption;
};

struct EditRow {
  QLineEdit* TfVerbes::*member;
  const char* name;
  int left, top, width;
  Background background;
  bool bold;
  bool readOnly;
  bool rightAligned;
};

struct ButtonRow {
  QPushButton* TfVerbes::*member;
  const char* name;
  int left, width;
  const char* caption;
  int key;  // with Ctrl, the same as a click; 0 for none
};

constexpr int kRowHeight = 31;
constexpr int kButtonTop = 320;

QLabel* AddLabel(QWidget* parent, const char* name, int left, int top, const char* caption) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(name);
  label->move(Scaled(left), Scaled(top));
  return label;
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(name);
  return item;
}

QAction* AddExplainedItem(QMenu* menu, const char* name, const char* caption, const char* tip) {
  QAction* item = AddItem(menu, name, caption);
  item->setToolTip(QString::fromUtf8(tip));
  return item;
}

// Ticked or not as the session's settings are, once the menu is built.
QAction* AddSetting(QMenu* menu, const char* name, const char* caption) {
  QAction* item = AddItem(menu, name, caption);
  item->setCheckable(true);
  return item;
}

QMenu* AddMenu(QWidget* parent, const char* name, const char* caption) {
  auto* menu = new QMenu(QString::fromUtf8(caption), parent);
  menu->setObjectName(name);
  return menu;
}

}  // namespace

void TfVerbes::BuildControls() {
  // Inside the member, so that the tables may point to the private controls.
  static const LabelRow kLabels[] = {
      {&TfVerbes::Label1, "Label1", 16, 55, "Verb"},     {&TfVerbes::laConj, "laConj", 16, 188, "Konjugatioun"},
      {&TfVerbes::Label4, "Label4", 488, 55, "Froen"},   {&TfVerbes::Label5, "Label5", 488, 93, "Richteg"},
      {&TfVerbes::Label6, "Label6", 488, 131, "Falsch"}, {&TfVerbes::Label7, "Label7", 488, 188, "Punkten"},
  };

  static const EditRow kEdits[] = {
      {&TfVerbes::edVerb, "edVerb", 130, 51, 318, Background::Silver, true, true, false},
      {&TfVerbes::edVerbGe, "edVerbGe", 130, 89, 318, Background::Window, false, true, false},
      {&TfVerbes::edVerbFr, "edVerbFr", 130, 127, 318, Background::Window, false, true, false},
      {&TfVerbes::edConj, "edConj", 130, 184, 318, Background::Silver, true, true, false},
      {&TfVerbes::edAnswer, "edAnswer", 15, 240, 433, Background::Default, false, false, false},
      {&TfVerbes::edEval, "edEval", 16, 280, 432, Background::Cream, false, true, false},
      {&TfVerbes::edQuestions, "edQuestions", 556, 51, 60, Background::Cream, false, true, true},
      {&TfVerbes::edCorrect, "edCorrect", 556, 89, 60, Background::Cream, false, true, true},
      {&TfVerbes::edFalse, "edFalse", 556, 127, 60, Background::Cream, false, true, true},
      {&TfVerbes::edSuccess, "edSuccess", 556, 184, 60, Background::Cream, false, true, true},
  };

  static const ButtonRow kButtons[] = {
      {&TfVerbes::btAccAigu, "btAccAigu", 16, 31, "é", Qt::Key_1},
      {&TfVerbes::btAccGrave, "btAccGrave", 72, 31, "è", Qt::Key_2},
      {&TfVerbes::btTrema, "btTrema", 128, 31, "ë", Qt::Key_3},
      {&TfVerbes::btAe, "btAe", 305, 31, "ä", Qt::Key_4},
      {&TfVerbes::btOe, "btOe", 361, 31, "ö", Qt::Key_5},
      {&TfVerbes::btUe, "btUe", 417, 31, "ü", Qt::Key_6},
      {&TfVerbes::btQuestion, "btQuestion", 522, 94, kAskCaption, 0},
  };

  auto* client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);

  laQuestion = AddLabel(client, "laQuestion", 16, 8, kAskCaption);
  SetScaledFont(laQuestion, 18, true, true);
  laQuestion->adjustSize();
  for (const LabelRow& row : kLabels) {
    QLabel* label = AddLabel(client, row.name, row.left, row.top, row.caption);
    SetScaledFont(label, kQuizFontHeight);
    label->adjustSize();
    this->*row.member = label;
  }

  const QColor windowColour = palette().color(QPalette::Window);
  for (const EditRow& row : kEdits) {
    auto* edit = new QLineEdit(client);
    edit->setObjectName(row.name);
    PlaceScaled(edit, row.left, row.top, row.width, kRowHeight);
    SetScaledFont(edit, kQuizFontHeight, row.bold);
    edit->setReadOnly(row.readOnly);
    // Read-only fields can still be clicked to copy from them, but Tab skips them.
    edit->setFocusPolicy(row.readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    if (row.rightAligned) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (row.background == Background::Window) SetBackgroundColour(edit, windowColour);
    if (row.background == Background::Silver) SetBackgroundColour(edit, kSilver);
    if (row.background == Background::Cream) SetBackgroundColour(edit, kCream);
    this->*row.member = edit;
  }

  for (const ButtonRow& row : kButtons) {
    auto* button = new QPushButton(QString::fromUtf8(row.caption), client);
    button->setObjectName(row.name);
    PlaceScaled(button, row.left, kButtonTop, row.width, kRowHeight);
    // Enter in the answer must not press a button; the accent keys leave the focus
    // where the learner is typing.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    if (row.key != 0) {
      const QKeySequence keys(Qt::CTRL | row.key);
      auto* shortcut = new QShortcut(keys, this);
      connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
      button->setToolTip(QStringLiteral("En %1 un d'Enn vun der Äntwert setzen (%2)")
                             .arg(QString::fromUtf8(row.caption), keys.toString(QKeySequence::PortableText)));
    }
    this->*row.member = button;
  }
  btQuestion->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(btQuestion, edAnswer);

  pnAbout = new TAboutNotifier(client);
  pnAbout->setObjectName("pnAbout");
  pnAbout->SetTitle(kAboutTitle);
  pnAbout->setFixedWidth(Scaled(430));
  pnAbout->move(Scaled(100), Scaled(60));
}

void TfVerbes::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("mMenu");

  mExercise = AddMenu(bar, "mExercise", "Exercice");
  mExerciseNew = AddItem(mExercise, "mExerciseNew", "Neien Exercice");
  mExerciseConj = AddItem(mExercise, "mExerciseConj", "Konjugatioun");
  mExerciseMistakes =
      AddExplainedItem(mExercise, "mExerciseMistakes", "Feeler nokucken",
                       "All falsch Äntwerte vun dësem Exercice weisen, mat der richteger Form an der Aart vum Feeler.");
  mExerciseRepeat =
      AddExplainedItem(mExercise, "mExerciseRepeat", "Feeler widderhuelen",
                       "En neien Exercice mat de Froen ufänken, déi falsch beäntwert goufen (op d'mannst 5 Froen).");
  mExerciseRepeat->setEnabled(false);  // until there is a mistake to repeat
  // Enabled while progress is kept.
  mExerciseDue = AddExplainedItem(mExercise, "mExerciseDue", "Fälleg Froen",
                                  "En neien Exercice mat de Formen ufänken, déi fälleg sinn; sinn et der manner wéi "
                                  "d'Zuel vun de Froen, kommen nei Froen dobäi.");
  mExerciseProgress =
      AddExplainedItem(mExercise, "mExerciseProgress", "Fortschrëtt",
                       "D'Äntwerte vun de leschten 30 Deeg, d'Feeler an d'Formen, déi fälleg sinn, weisen.");
  mExercise->setToolTipsVisible(true);
  mExerciseExit = AddItem(mExercise, "mExerciseExit", "Verloossen");
  bar->addMenu(mExercise);

  mSettings = AddMenu(bar, "mSettings", "Astellungen");
  mSettingsQuestions = AddItem(mSettings, "mSettingsQuestions", "Zuel vun de Froen ...");
  mSettingsTenses = AddMenu(mSettings, "mSettingsTenses", "Zäitenauswiel");
  mSettingsTensesPP = AddSetting(mSettingsTenses, "mSettingsTensesPP", "Partizip");
  mSettingsTensesPC = AddSetting(mSettingsTenses, "mSettingsTensesPC", "Perfekt");
  mSettingsTensesPQP = AddSetting(mSettingsTenses, "mSettingsTensesPQP", "Plusquamperfekt");
  mSettings->addMenu(mSettingsTenses);
  mSettingsP100 = AddSetting(mSettings, "mSettingsP100", "Punkten op 100");
  mSettingsNoFrench = AddSetting(mSettings, "mSettingsNoFrench", "Keng Verben op -éieren");
  mSettingsInfHide = AddSetting(mSettings, "mSettingsInfHide", "Infinitiv verstoppen");
  MenuItem1 = mSettings->addSeparator();
  MenuItem1->setObjectName("MenuItem1");
  mSettingsNoEN = AddSetting(mSettings, "mSettingsNoEN", "-en Endunge wegloossen");
  mSettingsExplain = AddSetting(mSettings, "mSettingsExplain", "Feeler erklären");
  mSettingsExplain->setToolTip(QStringLiteral("Bei enger falscher Äntwert och soen, wéi eng Zort Feeler et war."));
  mSettingsEnglish = AddSetting(mSettings, "mSettingsEnglish", "Englesch Iwwersetzung");
  mSettingsEnglish->setToolTip(QStringLiteral("Déi englesch Iwwersetzung amplaz vun der franséischer weisen."));
  const QString store =
      progress_.Path().empty() ? QString() : u" ("_s + QString::fromStdString(progress_.Path()) + u')';
  mSettingsProgress = AddSetting(mSettings, "mSettingsProgress", "Fortschrëtt späicheren");
  mSettingsProgress->setToolTip(u"All Äntwerten an d'Astellunge späicheren"_s + store +
                                u". Si bleiwen do, bis se mat \"Fortschrëtt läschen\" geläscht ginn."_s);
  mSettingsProgressRemove = AddItem(mSettings, "mSettingsProgressRemove", "Fortschrëtt läschen");
  mSettingsProgressRemove->setToolTip(u"All d'Äntwerten an d'Astellungen, déi gespäichert sinn, läschen"_s + store +
                                      u'.');
  mSettings->setToolTipsVisible(true);
  bar->addMenu(mSettings);

  mHelp = AddMenu(bar, "mHelp", "Hëllef");
  mHelpHelp = AddItem(mHelp, "mHelpHelp", "Hëllef");
  mHelpAbout = AddItem(mHelp, "mHelpAbout", "Iwwer");
  bar->addMenu(mHelp);
}
