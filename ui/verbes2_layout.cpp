// The controls and the menu of the quiz window, in pixels at 120 ppi.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "exercise/setting_table.h"
#include "ui/about_notifier.h"
#include "ui/about_text.h"
#include "ui/accent_keys.h"
#include "ui/keyboard_access.h"
#include "ui/screen_scale.h"
#include "ui/verbes2.h"
#include "ui/widget_colours.h"

namespace {

// Default leaves the edit's colours alone. Window gives it the window's own colours, so that the
// field looks like part of the surface.
enum class Background { Default, Window, Silver, Cream };

// One label of the layout, its position in pixels at 120 ppi. The pointers to members let a loop
// store the new label in the window and later find the edit that belongs to it.
struct LabelRow {
  QLabel* TfVerbes::*member;
  const char* name;
  int left, top;
  const char* caption;
  QLineEdit* TfVerbes::*buddy;  // the edit it names, for a screen reader too
};

// One edit of the layout. No height is given, as they share kRowHeight, and the order of the
// members must match the rows of kEdits.
struct EditRow {
  QLineEdit* TfVerbes::*member;
  const char* name;
  int left, top, width;
  Background background;
  bool bold;
  bool readOnly;
  bool rightAligned;
  const char* spokenName;  // for an edit without a label; nullptr for the others
};

// One button of the layout. It has no top, since all of them stand in the row at kButtonTop.
struct ButtonRow {
  QPushButton* TfVerbes::*member;
  const char* name;
  int left, width;
  const char* caption;
  int key;  // with Ctrl, the same as a click; 0 for none
};

constexpr int kRowHeight = 31;
// The row ends at 320 + 31 = 351, inside the 363 that the window has without the explanation's
// line.
constexpr int kButtonTop = 320;
// The least room between a label's caption and its field, at 120 ppi.
constexpr int kCaptionGap = 8;

// The label comes back in the default font and without a fitted size: the caller sets the font
// first and then calls adjustSize, which measures with it. The parent owns it.
QLabel* AddLabel(QWidget* parent, const char* name, int left, int top, const char* caption) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(name);
  label->move(Scaled(left), Scaled(top));
  return label;
}

// The menu owns the item, and items appear in the order of these calls.
QAction* AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(name);
  return item;
}

// Qt menus hide the tooltips of their items, so tip is seen only because BuildMenu turns them on
// for the whole menu.
QAction* AddExplainedItem(QMenu* menu, const char* name, const char* caption, const char* tip) {
  QAction* item = AddItem(menu, name, caption);
  item->setToolTip(QString::fromUtf8(tip));
  return item;
}

// Ticked or not as the trainer's state is, once the menu is built.
QAction* AddCheckItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = AddItem(menu, name, caption);
  item->setCheckable(true);
  return item;
}

// An item of the settings table, with the table's text and tooltip.
QAction* AddSetting(QMenu* menu, const char* name) {
  // The object name is the key into the settings table, so renaming an item here means renaming it
  // there too.
  const SettingRow* row = SettingRowOfItem(name);
  // Thrown while the window is being built, so a name without a row stops the start instead of
  // leaving an item that sets nothing.
  if (!row) throw std::logic_error(std::string("no setting for the item ") + name);
  QAction* item = AddCheckItem(menu, name, row->Text);
  // A row without a tooltip holds an empty string, not a null pointer, which could not be read
  // here. Qt then falls back on the item's own text.
  if (*row->ToolTip) item->setToolTip(QString::fromUtf8(row->ToolTip));
  return item;
}

// The caption with its mnemonic: Alt and the marked letter open the menu. A screen
// reader names the open menu as it is shown.
QMenu* AddMenu(QWidget* parent, const char* name, const char* caption) {
  // The parent owns the menu but does not show it yet: the caller still has to put it in its place
  // with addMenu.
  auto* menu = new QMenu(QString::fromUtf8(caption), parent);
  menu->setObjectName(name);
  // Without the ampersand, which marks the mnemonic and is not part of the name to be spoken.
  menu->setAccessibleName(QString::fromUtf8(caption).remove(u'&'));
  return menu;
}

// The labels' columns were drawn for a narrower face than the desktops' default ones:
// where a caption would come closer to its field than kCaptionGap, the fields of the
// left column begin further right, their right edges where they were, and the labels
// of the right column move left, into the room between the columns.
void KeepCaptionsApart(std::initializer_list<const QLabel*> leftCaptions, std::initializer_list<QLineEdit*> leftFields,
                       std::initializer_list<QLabel*> rightCaptions, const QLineEdit* rightField) {
  // Everything below is in screen pixels, already scaled. The labels must have their fonts and
  // fitted sizes by now, and leftFields and rightCaptions must not be empty, as their first
  // elements give the columns' positions.
  const int gap = Scaled(kCaptionGap);
  int captionsEnd = 0;
  // right() is the last pixel inside a rectangle, x + width - 1, so one is added to get the edge.
  for (const QLabel* label : leftCaptions) captionsEnd = std::max(captionsEnd, label->geometry().right() + 1);
  // The fields move only to the right. At 120 dpi, a caption from 16 that is 120 wide ends at 136;
  // 136 + 8 = 144 lies beyond 130, so the fields start at 144 and their width falls from 318 to
  // 304, the right edge staying at 448.
  const int fieldsLeft = std::max((*leftFields.begin())->x(), captionsEnd + gap);
  for (QLineEdit* field : leftFields)
    field->setGeometry(fieldsLeft, field->y(), field->geometry().right() + 1 - fieldsLeft, field->height());
  int widest = 0;
  for (const QLabel* label : rightCaptions) widest = std::max(widest, label->width());
  // The labels move only to the left. With a widest caption of 70 they start at 556 - 8 - 70 = 478
  // instead of 488; with one of 55 the result would be 493, so they stay at 488.
  const int labelsLeft = std::min((*rightCaptions.begin())->x(), rightField->x() - gap - widest);
  for (QLabel* label : rightCaptions) label->move(labelsLeft, label->y());
}

}  // namespace

// Creates every control from the tables and stores it in its member, which is null until then.
// Labels come first, then edits, and only then what needs both: the buddies and the spacing of the
// captions.
void TfVerbes::BuildControls() {
  // Inside the member, so that the tables may point to the private controls.
  static const LabelRow kLabels[] = {
      {&TfVerbes::Label1, "Label1", 16, 55, "Verb", &TfVerbes::edVerb},
      {&TfVerbes::laConj, "laConj", 16, 188, "Konjugatioun", &TfVerbes::edConj},
      {&TfVerbes::Label4, "Label4", 488, 55, "Froen", &TfVerbes::edQuestions},
      {&TfVerbes::Label5, "Label5", 488, 93, "Richteg", &TfVerbes::edCorrect},
      {&TfVerbes::Label6, "Label6", 488, 131, "Falsch", &TfVerbes::edFalse},
      {&TfVerbes::Label7, "Label7", 488, 188, "Punkten", &TfVerbes::edSuccess},
  };

  // The rows on the left end at 448 and those on the right at 616, where btQuestion ends as well.
  static const EditRow kEdits[] = {
      {&TfVerbes::edVerb, "edVerb", 130, 51, 318, Background::Silver, true, true, false, nullptr},
      {&TfVerbes::edVerbGe, "edVerbGe", 130, 89, 318, Background::Window, false, true, false, "Däitsch"},
      {&TfVerbes::edVerbFr, "edVerbFr", 130, 127, 318, Background::Window, false, true, false, "Franséisch"},
      {&TfVerbes::edConj, "edConj", 130, 184, 318, Background::Silver, true, true, false, nullptr},
      {&TfVerbes::edAnswer, "edAnswer", 15, 240, 433, Background::Default, false, false, false, "Äntwert"},
      {&TfVerbes::edEval, "edEval", 16, 280, 432, Background::Cream, false, true, false, "Bewäertung"},
      {&TfVerbes::edQuestions, "edQuestions", 556, 51, 60, Background::Cream, false, true, true, nullptr},
      {&TfVerbes::edCorrect, "edCorrect", 556, 89, 60, Background::Cream, false, true, true, nullptr},
      {&TfVerbes::edFalse, "edFalse", 556, 127, 60, Background::Cream, false, true, true, nullptr},
      {&TfVerbes::edSuccess, "edSuccess", 556, 184, 60, Background::Cream, false, true, true, nullptr},
  };

  // The caption of an accent key is also the letter that a click adds to the answer. The first
  // seven numbers of the row are not all there: top and height are the same for each button.
  static const ButtonRow kButtons[] = {
      {&TfVerbes::btAccAigu, "btAccAigu", 16, 31, kAccentKeys[0].Letter, kAccentKeys[0].Digit},
      {&TfVerbes::btAccGrave, "btAccGrave", 72, 31, kAccentKeys[1].Letter, kAccentKeys[1].Digit},
      {&TfVerbes::btTrema, "btTrema", 128, 31, kAccentKeys[2].Letter, kAccentKeys[2].Digit},
      {&TfVerbes::btAe, "btAe", 305, 31, kAccentKeys[3].Letter, kAccentKeys[3].Digit},
      {&TfVerbes::btOe, "btOe", 361, 31, kAccentKeys[4].Letter, kAccentKeys[4].Digit},
      {&TfVerbes::btUe, "btUe", 417, 31, kAccentKeys[5].Letter, kAccentKeys[5].Digit},
      {&TfVerbes::btQuestion, "btQuestion", 522, 94, kAskCaption, 0},
  };

  // The window owns client and client owns the controls, so nothing here is deleted by hand.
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

  // The window's palette, taken once for the fields that should look like its surface.
  const QPalette colours = palette();
  for (const EditRow& row : kEdits) {
    auto* edit = new QLineEdit(client);
    edit->setObjectName(row.name);
    PlaceScaled(edit, row.left, row.top, row.width, kRowHeight);
    SetScaledFont(edit, kQuizFontHeight, row.bold);
    edit->setReadOnly(row.readOnly);
    // Read-only fields can still be clicked to copy from them, but Tab skips them.
    edit->setFocusPolicy(row.readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    if (row.rightAligned) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (row.background == Background::Window)
      SetColours(edit, colours.color(QPalette::Window), colours.color(QPalette::WindowText));
    if (row.background == Background::Silver) SetBackgroundColour(edit, kSilver);
    if (row.background == Background::Cream) SetBackgroundColour(edit, kCream);
    if (row.spokenName) edit->setAccessibleName(QString::fromUtf8(row.spokenName));
    this->*row.member = edit;
  }
  // A pass of its own, because the edits did not exist yet when the labels were made.
  for (const LabelRow& row : kLabels) (this->*row.member)->setBuddy(this->*row.buddy);
  // After the fonts and sizes are set, since it measures the captions as they will be drawn.
  KeepCaptionsApart({Label1, laConj}, {edVerb, edVerbGe, edVerbFr, edConj}, {Label4, Label5, Label6, Label7},
                    edQuestions);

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
      // Belongs to the window, so it works wherever the focus is in it, also while the learner
      // types in the answer.
      auto* shortcut = new QShortcut(keys, this);
      // Goes through click, so the key runs the same guarded handler as the mouse.
      connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
      button->setToolTip(QStringLiteral("En %1 un d'Enn vun der Äntwert setzen (%2)")
                             .arg(QString::fromUtf8(row.caption), keys.toString(QKeySequence::PortableText)));
    }
    this->*row.member = button;
  }
  // After the loop, which took the focus from every button: this one must be reachable with Tab,
  // unlike the accent keys.
  btQuestion->setFocusPolicy(Qt::StrongFocus);
  PressWithEnter(btQuestion);
  setTabOrder(btQuestion, edAnswer);
  // While the verdict has more to say than it shows, Tab reaches it after the answer.
  setTabOrder(edAnswer, edEval);
  ShowToolTipWithFocus(edEval);

  laExplanation = new QLabel(client);
  laExplanation->setObjectName("laExplanation");
  // Starts at 320 + 40 = 360, practically below the window's normal height of 363, and comes into
  // view when ShowExplanationLine adds the same 40. From 16 it spans 600, up to the right edge of
  // the other controls at 616.
  PlaceScaled(laExplanation, 16, kButtonTop + kExplanationLine, 600, kRowHeight);
  laExplanation->setTextFormat(Qt::PlainText);  // it quotes what the learner typed
  laExplanation->setWordWrap(true);
  laExplanation->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Must start hidden: ShowExplanationLine takes a visible label as a sign that the window has
  // already grown.
  laExplanation->hide();

  // Created after the other controls, as Qt stacks later siblings above earlier ones.
  pnAbout = new TAboutNotifier(client);
  pnAbout->setObjectName("pnAbout");
  pnAbout->SetTitle(kAboutTitle);
  pnAbout->setFixedWidth(Scaled(430));
  pnAbout->move(Scaled(100), Scaled(60));
}

// Fills the members that ConnectHandlers and the methods showing the state rely on, so it has to
// run before them. The trainer is already asked here for two tooltips.
void TfVerbes::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("mMenu");

  mExercise = AddMenu(bar, "mExercise", "&Exercice");
  mExerciseNew = AddItem(mExercise, "mExerciseNew", "Neien Exercice");
  SetShortcut(mExerciseNew, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
  mExerciseConj = AddItem(mExercise, "mExerciseConj", "Konjugatioun");
  mExerciseConj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  mExerciseMistakes =
      AddExplainedItem(mExercise, "mExerciseMistakes", "Feeler nokucken",
                       "All falsch Äntwerte vun dësem Exercice weisen, mat der richteger Form an der Aart vum Feeler.");
  mExerciseMistakes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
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
  // Needed for the tips given above; each menu has its own switch.
  mExercise->setToolTipsVisible(true);
  mExerciseExit = AddItem(mExercise, "mExerciseExit", "Verloossen");
  // QKeySequence::Quit has no key on some platforms, so Ctrl+Q is passed along with it.
  SetShortcut(mExerciseExit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
  bar->addMenu(mExercise);

  mSettings = AddMenu(bar, "mSettings", "&Astellungen");
  mSettingsQuestions = AddItem(mSettings, "mSettingsQuestions", "Zuel vun de Froen ...");
  mSettingsTenses = AddMenu(mSettings, "mSettingsTenses", kTensesSubmenu);
  mSettingsTensesPP = AddSetting(mSettingsTenses, "mSettingsTensesPP");
  mSettingsTensesPC = AddSetting(mSettingsTenses, "mSettingsTensesPC");
  mSettingsTensesPQP = AddSetting(mSettingsTenses, "mSettingsTensesPQP");
  // This call, not the creation above, decides where the submenu stands: after the number of
  // questions.
  mSettings->addMenu(mSettingsTenses);
  mSettingsP100 = AddSetting(mSettings, "mSettingsP100");
  mSettingsNoFrench = AddSetting(mSettings, "mSettingsNoFrench");
  mSettingsInfHide = AddSetting(mSettings, "mSettingsInfHide");
  // A separator is an action too, which is why it can be kept and named like an item.
  MenuItem1 = mSettings->addSeparator();
  MenuItem1->setObjectName("MenuItem1");
  mSettingsNoEN = AddSetting(mSettings, "mSettingsNoEN");
  mSettingsExplain = AddSetting(mSettings, "mSettingsExplain");
  mSettingsEnglish = AddSetting(mSettings, "mSettingsEnglish");
  mSettingsForgive = AddSetting(mSettings, "mSettingsForgive");
  mSettingsEnterAnswers = AddSetting(mSettings, "mSettingsEnterAnswers");
  mSettingsMoreVerbs = AddSetting(mSettings, "mSettingsMoreVerbs");
  // Not made by AddSetting, since its tick shows whether progress is being kept and is no setting
  // of the exercise.
  mSettingsProgress = AddCheckItem(mSettings, "mSettingsProgress", "Fortschrëtt späicheren");
  mSettingsProgress->setToolTip(QString::fromStdString(trainer_.KeepProgressToolTip()));
  mSettingsProgressRemove = AddItem(mSettings, "mSettingsProgressRemove", "Fortschrëtt läschen");
  mSettingsProgressRemove->setToolTip(QString::fromStdString(trainer_.RemoveProgressToolTip()));
  mSettings->setToolTipsVisible(true);
  bar->addMenu(mSettings);

  mHelp = AddMenu(bar, "mHelp", "&Hëllef");
  mHelpHelp = AddItem(mHelp, "mHelpHelp", "Hëllef");
  SetShortcut(mHelpHelp, QKeySequence::HelpContents, QKeySequence(Qt::Key_F1));
  mHelpAbout = AddItem(mHelp, "mHelpAbout", "Iwwer");
  bar->addMenu(mHelp);
  // Last, when the bar holds its three menus.
  OpenMenusWithF10(bar);
  GiveTheKeysBackAfterMenus(bar);
}
