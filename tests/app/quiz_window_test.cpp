// The quiz window driven as a learner drives it: clicks, typing and menu choices.

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <functional>

#include "exercise/setting_table.h"
#include "lexicon/second_list.h"
#include "lexicon/text_check.h"
#include "lexicon/verb_lexicon.h"
#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"
#include "ui/about_notifier.h"
#include "ui/help.h"
#include "ui/screen_scale.h"

using namespace Qt::StringLiterals;

namespace {

// The capital T gives a participle with ge-, "gekaaft", which is the form used in the table below.
// The fixture in the progress tests has a small t and expects "kaaft".
const std::string kafen = FixtureLine("kafen", "--  H- T", "kaufen", "acheter");
const std::string halen = FixtureLine("halen", "-A  H- N", "halten", "tenir");
const std::string reenen = FixtureLine("reenen", "I-  H- T", "regnen", "pleuvoir");
const std::string schneien = FixtureLine("schneien", "i-  H- T", "schneien", "neiger");
const std::string studeieren = FixtureLine("studéieren", "--  H- t", "studieren", "étudier");
// The fifth argument spells out the participle, here the same as the infinitive, so "ech hunn
// héieren" is the right answer. The verbs above do without it.
const std::string heieren = FixtureLine("héieren", "--  H- I", "hören", "entendre", "héieren");
const std::string leieren = FixtureLine("léieren", "--  H- t", "lernen", "apprendre");

// Every form of kafen the exercise can ask, by the question's description.
const QMap<QString, QString> kKafenForms = {
    {u"Partizip"_s, u"gekaaft"_s},
    {u"Perfekt (1. Pers. singulier)"_s, u"ech hu gekaaft"_s},
    {u"Perfekt (2. Pers. singulier)"_s, u"du hues gekaaft"_s},
    {u"Perfekt (3. Pers. singulier, m)"_s, u"hien huet gekaaft"_s},
    {u"Perfekt (3. Pers. singulier, f)"_s, u"si huet gekaaft"_s},
    {u"Perfekt (3. Pers. singulier, n)"_s, u"hatt huet gekaaft"_s},
    {u"Perfekt (1. Pers. pluriel)"_s, u"mir hu gekaaft"_s},
    {u"Perfekt (2. Pers. pluriel)"_s, u"dir hutt gekaaft"_s},
    {u"Perfekt (3. Pers. pluriel)"_s, u"si hu gekaaft"_s},
    {u"Plusquamperfekt (1. Pers. singulier)"_s, u"ech hat gekaaft"_s},
    {u"Plusquamperfekt (2. Pers. singulier)"_s, u"du has gekaaft"_s},
    {u"Plusquamperfekt (3. Pers. singulier, m)"_s, u"hien hat gekaaft"_s},
    {u"Plusquamperfekt (3. Pers. singulier, f)"_s, u"si hat gekaaft"_s},
    {u"Plusquamperfekt (3. Pers. singulier, n)"_s, u"hatt hat gekaaft"_s},
    {u"Plusquamperfekt (1. Pers. pluriel)"_s, u"mir hate gekaaft"_s},
    {u"Plusquamperfekt (2. Pers. pluriel)"_s, u"dir hat gekaaft"_s},
    {u"Plusquamperfekt (3. Pers. pluriel)"_s, u"si hate gekaaft"_s},
};

// Lime, yellow and red are the backgrounds of the mark. In the exercise of five below, 60 and 36
// show lime, 30 yellow and 20 red; cream is the field while it has no mark.
const QColor kCream(255, 251, 240), kLime(0, 255, 0), kYellow(255, 255, 0), kRed(255, 0, 0);

QString Caption(const char* label) { return Find<QLabel>(label)->text(); }
QString ButtonCaption() { return Find<QPushButton>("btQuestion")->text(); }
QColor Background(const char* edit) { return Edit(edit)->palette().color(QPalette::Base); }
QColor TextColour(const char* edit) { return Edit(edit)->palette().color(QPalette::Text); }
bool Ticked(const char* item) { return Find<QAction>(item)->isChecked(); }

// Looks up the form by the description on screen, so it holds as long as a question of kafen is
// shown. For any other text it returns a sentence that can't pass as an answer, and the test fails
// visibly.
QString RightAnswer() { return kKafenForms.value(Text("edConj"), u"(not a question of kafen)"_s); }

std::vector<std::string> Shown(ProgramFixture& program) { return program.dialogs.TakeShown(); }

const std::string kNoTense = "Fehler | Et ass keng Verbzäit ausgewielt! | error";
// Ends before the default that the box offers. Each test appends the number it expects, which is
// also how the tests read the current setting.
const std::string kInputBox = "input: Lëtzeburgesch Verben | Zuel vun de Foen | ";

// Ticks exactly the tenses given, by choosing the items whose mark differs.
void AskTenses(bool participle, bool perfekt, bool plusquamperfekt) {
  // Choosing an item flips its tick, so an item already in the wanted state must be left alone.
  // The function therefore works from whatever state the test has reached.
  if (Ticked("mSettingsTensesPP") != participle) Choose("mSettingsTensesPP");
  if (Ticked("mSettingsTensesPC") != perfekt) Choose("mSettingsTensesPC");
  if (Ticked("mSettingsTensesPQP") != plusquamperfekt) Choose("mSettingsTensesPQP");
}

const char* const kAllEdits[] = {"edVerb", "edVerbGe",    "edVerbFr",  "edConj",  "edAnswer",
                                 "edEval", "edQuestions", "edCorrect", "edFalse", "edSuccess"};

// The reply is queued first because the box asks for it during the choice. The new exercise comes
// last, since a running one keeps its old length.
void SetQuestions(ProgramFixture& program, const std::string& typed) {
  program.dialogs.Answer(typed);
  Choose("mSettingsQuestions");
  Choose("mExerciseNew");
}

}  // namespace

// Each test, and each row of a data-driven one, starts the program anew with its own small
// lexicon. Questions are made predictable by scripted draws in the order verb, tense, number,
// person and, for the third person singular, gender. The verb is an index into the list given to
// the fixture.
class QuizWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsReadyWithTwentyQuestions() {
    ProgramFixture program({kafen});
    QVERIFY(Shown(program).empty());
    QCOMPARE(fVerbes()->windowTitle(), u"Lëtzebuergesch Verben: Partizip"_s);
    QVERIFY(!(fVerbes()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(fVerbes()->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(fVerbes()->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(Caption("laQuestion"), u"Fro"_s);
    QCOMPARE(ButtonCaption(), u"Fro"_s);
    for (const char* edit : kAllEdits) QVERIFY2(Text(edit).isEmpty(), edit);
    for (const char* edit : {"edEval", "edQuestions", "edCorrect", "edFalse", "edSuccess"})
      QCOMPARE(Background(edit), kCream);
    QCOMPARE(Background("edVerb"), QColor(192, 192, 192));
    QCOMPARE(Background("edConj"), QColor(192, 192, 192));
    QCOMPARE(Background("edVerbGe"), fVerbes()->palette().color(QPalette::Window));
    QCOMPARE(Background("edVerbFr"), fVerbes()->palette().color(QPalette::Window));
    QVERIFY(!Ticked("mSettingsTensesPP"));
    QVERIFY(Ticked("mSettingsTensesPC"));
    QVERIFY(Ticked("mSettingsTensesPQP"));
    for (const char* item : {"mSettingsP100", "mSettingsNoFrench", "mSettingsInfHide", "mSettingsNoEN"})
      QVERIFY2(!Ticked(item), item);
    // Seeded once, at creation.
    QCOMPARE(program.random.Seeds().size(), std::size_t{1});
    // kPerfektFirstSingular holds exactly the draws that one question needs. AllUsed afterwards
    // shows that the program took all of them, so a change in how it draws is noticed here.
    Ask(program, kPerfektFirstSingular);
    QCOMPARE(Caption("laQuestion"), u"Fro 1 / 20"_s);
    QVERIFY(program.random.AllUsed());
  }

  void controlsFollowTheLayout_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");  // 0: sized to its text
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("font");  // character height; 0: the default font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("tab");
    // Where a caption is wider than the layout's column allows, the fields of the left
    // column begin later, their right edges kept, and the labels of the right column
    // earlier (the texts test checks that they keep apart).
    QTest::addColumn<char>("moves");  // 'F', 'L' or '-'
    // The letter for the allowed shift is worked out from the control's name, so that the rows
    // hold nothing but layout numbers. The four fields of the left column may begin later, and the
    // four labels on the right may begin earlier.
    const auto row = [](const char* name, int l, int t, int w, int h, int font, bool bold, bool readOnly, bool tab) {
      const QString control = QString::fromLatin1(name);
      const char moves = QStringList{u"edVerb"_s, u"edVerbGe"_s, u"edVerbFr"_s, u"edConj"_s}.contains(control) ? 'F'
                         : QStringList{u"Label4"_s, u"Label5"_s, u"Label6"_s, u"Label7"_s}.contains(control)   ? 'L'
                                                                                                               : '-';
      QTest::newRow(name) << l << t << w << h << font << bold << readOnly << tab << moves;
    };
    // Zero for width and height means that the label takes the size of its text; only its position
    // comes from the layout. The buttons further down have a zero font instead, which stands for
    // the application's own font.
    row("laQuestion", 16, 8, 0, 0, 18, true, false, false);
    row("Label1", 16, 55, 0, 0, 17, false, false, false);
    row("edVerb", 130, 51, 318, 31, 17, true, true, false);
    row("edVerbGe", 130, 89, 318, 31, 17, false, true, false);
    row("edVerbFr", 130, 127, 318, 31, 17, false, true, false);
    row("laConj", 16, 188, 0, 0, 17, false, false, false);
    row("edConj", 130, 184, 318, 31, 17, true, true, false);
    row("edAnswer", 15, 240, 433, 31, 17, false, false, true);
    row("edEval", 16, 280, 432, 31, 17, false, true, false);
    row("Label4", 488, 55, 0, 0, 17, false, false, false);
    row("edQuestions", 556, 51, 60, 31, 17, false, true, false);
    row("Label5", 488, 93, 0, 0, 17, false, false, false);
    row("edCorrect", 556, 89, 60, 31, 17, false, true, false);
    row("Label6", 488, 131, 0, 0, 17, false, false, false);
    row("edFalse", 556, 127, 60, 31, 17, false, true, false);
    row("Label7", 488, 188, 0, 0, 17, false, false, false);
    row("edSuccess", 556, 184, 60, 31, 17, false, true, false);
    row("btAccAigu", 16, 320, 31, 31, 0, false, false, false);
    row("btAccGrave", 72, 320, 31, 31, 0, false, false, false);
    row("btTrema", 128, 320, 31, 31, 0, false, false, false);
    row("btAe", 305, 320, 31, 31, 0, false, false, false);
    row("btOe", 361, 320, 31, 31, 0, false, false, false);
    row("btUe", 417, 320, 31, 31, 0, false, false, false);
    row("btQuestion", 522, 320, 94, 31, 0, false, false, true);
  }

  void controlsFollowTheLayout() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, font);
    QFETCH(bool, bold);
    QFETCH(bool, readOnly);
    QFETCH(bool, tab);
    QFETCH(char, moves);
    ProgramFixture program({kafen});
    // The row's tag is the object name of the control to be checked, so a renamed control needs
    // its row renamed as well.
    const QWidget* control = Find<QWidget>(QTest::currentDataTag());
    const QRect layout(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
    QCOMPARE(control->y(), layout.y());
    // A shifted field may lose width on the left but not move its right edge. With edVerb at 130
    // and 318 wide, a start at 140 leaves 308, and the edge stays where it was. Width is not
    // compared here, as it follows from the two.
    if (moves == 'F') {
      QVERIFY(control->x() >= layout.x());
      QCOMPARE(control->geometry().right(), layout.right());
      QCOMPARE(control->height(), layout.height());
    } else {
      if (moves == 'L') QVERIFY(control->x() <= layout.x());
      else QCOMPARE(control->x(), layout.x());
      if (width > 0) QCOMPARE(control->size(), layout.size());
    }
    // A label without a given width must be exactly as large as its text asks for; otherwise a
    // longer caption would be cut off.
    if (width == 0) QCOMPARE(control->size(), control->sizeHint());
    if (font > 0) {
      QCOMPARE(control->font().pixelSize(), Scaled(font));
      QCOMPARE(control->font().bold(), bold);
    } else {
      // Not the labels' size, should their font ever come from the window around them.
      QCOMPARE(QFontInfo(control->font()).pixelSize(), QFontInfo(QApplication::font(control)).pixelSize());
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) QCOMPARE(edit->isReadOnly(), readOnly);
    // The columns for read-only and for Tab are separate because they don't follow from each
    // other: the buttons for the letters are usable but aren't reached with Tab.
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), tab);
  }

  void windowHasItsSizeAndTheCountersAlignRight() {
    ProgramFixture program({kafen});
    // Sizes and positions are written in the layout's units and pass through Scaled, so the test
    // holds on screens with another scale.
    QCOMPARE(fVerbes()->centralWidget()->size(), QSize(Scaled(631), Scaled(363)));
    QCOMPARE(fVerbes()->pos(), QPoint(Scaled(189), Scaled(209)));
    QVERIFY(Find<QLabel>("laQuestion")->font().underline());
    for (const char* edit : {"edQuestions", "edCorrect", "edFalse", "edSuccess"})
      QVERIFY2(Edit(edit)->alignment() & Qt::AlignRight, edit);
    // Resizing keeps every control in its place.
    fVerbes()->resize(fVerbes()->width() + 200, fVerbes()->height() + 100);
    // The same 522 and 320 as in the table above, now after the window has grown by 200 and 100:
    // the controls are fixed and don't stretch with it.
    QCOMPARE(Find<QPushButton>("btQuestion")->pos(), QPoint(Scaled(522), Scaled(320)));
  }

  void menuHasEveryItemInOrder() {
    ProgramFixture program({kafen});
    QStringList items;
    // A lambda can't name itself while its type is still being deduced, so the recursion goes
    // through std::function. Each level of submenu adds two blanks of indent, which makes the
    // nesting part of the comparison.
    std::function<void(const QMenu*, const QString&)> walk = [&](const QMenu* menu, const QString& indent) {
      for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
          items << indent + action->objectName() + u" ----"_s;
        } else if (action->menu()) {
          // For a submenu the object name sits on the menu and the caption on the action that
          // opens it, so the two are read from different objects.
          items << indent + action->menu()->objectName() + u' ' + action->text();
          walk(action->menu(), indent + u"  "_s);
        } else {
          // An item without a tick gets no mark at all, so the list also tells a plain command
          // from an unticked setting.
          const QString mark = !action->isCheckable() ? QString() : action->isChecked() ? u" [x]"_s : u" [ ]"_s;
          items << indent + action->objectName() + u' ' + action->text() + mark;
        }
      }
    };
    const QMenuBar* bar = Find<QMenuBar>("mMenu");
    for (const QAction* top : bar->actions()) {
      // The ampersand marks the access key and isn't displayed as such, so it is taken out before
      // comparing.
      items << top->menu()->objectName() + u' ' + QString(top->text()).remove(u'&');  // as shown
      walk(top->menu(), u"  "_s);
    }
    const QStringList expected = {
        u"mExercise Exercice"_s,
        u"  mExerciseNew Neien Exercice"_s,
        u"  mExerciseConj Konjugatioun"_s,
        u"  mExerciseMistakes Feeler nokucken"_s,
        u"  mExerciseRepeat Feeler widderhuelen"_s,
        u"  mExerciseDue Fälleg Froen"_s,
        u"  mExerciseProgress Fortschrëtt"_s,
        u"  mExerciseExit Verloossen"_s,
        u"mSettings Astellungen"_s,
        u"  mSettingsQuestions Zuel vun de Froen ..."_s,
        u"  mSettingsTenses Zäitenauswiel"_s,
        u"    mSettingsTensesPP Partizip [ ]"_s,
        u"    mSettingsTensesPC Perfekt [x]"_s,
        u"    mSettingsTensesPQP Plusquamperfekt [x]"_s,
        u"  mSettingsP100 Punkten op 100 [ ]"_s,
        u"  mSettingsNoFrench Keng Verben op -éieren [ ]"_s,
        u"  mSettingsInfHide Infinitiv verstoppen [ ]"_s,
        u"  MenuItem1 ----"_s,
        u"  mSettingsNoEN -en Endunge wegloossen [ ]"_s,
        u"  mSettingsExplain Feeler erklären [ ]"_s,
        u"  mSettingsEnglish Englesch Iwwersetzung [ ]"_s,
        u"  mSettingsForgive Espacen a Groussschreiwung net zielen [ ]"_s,
        u"  mSettingsEnterAnswers Mat Enter äntweren [ ]"_s,
        u"  mSettingsMoreVerbs Méi Verben [ ]"_s,
        u"  mSettingsProgress Fortschrëtt späicheren [ ]"_s,
        u"  mSettingsProgressRemove Fortschrëtt läschen"_s,
        u"mHelp Hëllef"_s,
        u"  mHelpHelp Hëllef"_s,
        u"  mHelpAbout Iwwer"_s,
    };
    QCOMPARE(items, expected);
  }

  // Every setting of the table has its check item in "Astellungen", ticked as it starts.
  void settingsToggleOncePerChoice() {
    ProgramFixture program({kafen});
    const ExerciseSettings defaults;
    for (const SettingRow& row : kSettingRows) {
      const char* item = row.MenuItem;
      QVERIFY2(Find<QAction>(item)->isCheckable(), item);
      const bool before = Ticked(item);
      // Flag is a pointer to a member of ExerciseSettings, so this reads the default that belongs
      // to the row. A menu item connected to another setting's default shows up here.
      QCOMPARE(before, defaults.*row.Flag);
      Choose(item);
      QCOMPARE(Ticked(item), !before);
      // The second choice restores the tick, so the settings don't pile up from row to row. It
      // also unticks "Méi Verben" without a further message, which is why just one is expected
      // after the loop.
      Choose(item);
      QCOMPARE(Ticked(item), before);
    }
    // The fixture has no second list: the tick of "Méi Verben" says so.
    QCOMPARE(Shown(program),
             std::vector<std::string>{"Méi Verben | D'Datei \"verbes-mei.txt\" kann net gelies ginn. Et ginn dofir "
                                      "nëmmen d'Verben aus \"verbes.txt\" gefrot. | error"});
  }

  void wholeExerciseOfFive() {
    ProgramFixture program({kafen});
    SetQuestions(program, "5");
    // The box was opened once and offered the 20 set at the start; the reply of 5 appears nowhere
    // in the record, which holds what the program showed.
    QCOMPARE(Shown(program), std::vector<std::string>{kInputBox + "20"});

    struct Step {
      std::vector<int> draws;
      QString conj;
      QString answer;  // "right": the expected form
      QString eval, questions, correct, wrong, mark;
      QColor colour;
    };
    // The mark is the share of right answers out of 60, over the questions answered so far: 1 of 1
    // gives 60, 1 of 2 gives 30, 1 of 3 gives 20, 2 of 4 gives 30 and 3 of 5 gives 36. It can rise
    // again, and the colour with it.
    const Step steps[] = {
        {kPerfektFirstSingular, u"Perfekt (1. Pers. singulier)"_s, u"right"_s, u"Richteg!"_s, u"1"_s, u"1"_s, u"0"_s,
         u"60"_s, kLime},
        {{0, 2, 1, 1},
         u"Plusquamperfekt (2. Pers. pluriel)"_s,
         u"trailing blank"_s,
         u"Falsch! Richteg = "_s,
         u"2"_s,
         u"1"_s,
         u"1"_s,
         u"30"_s,
         kYellow},
        {{0, 1, 0, 2, 1},
         u"Perfekt (3. Pers. singulier, f)"_s,
         u""_s,
         u"Falsch! Richteg = "_s,
         u"3"_s,
         u"1"_s,
         u"2"_s,
         u"20"_s,
         kRed},
        {{0, 1, 1, 1},
         u"Perfekt (2. Pers. pluriel)"_s,
         u"right"_s,
         u"Richteg!"_s,
         u"4"_s,
         u"2"_s,
         u"2"_s,
         u"30"_s,
         kYellow},
        {{0, 1, 0, 2, 2},
         u"Perfekt (3. Pers. singulier, n)"_s,
         u"right"_s,
         u"Richteg!"_s,
         u"5"_s,
         u"3"_s,
         u"2"_s,
         u"36"_s,
         kLime},
    };
    int number = 0;
    for (const Step& step : steps) {
      Ask(program, step.draws);
      ++number;
      QCOMPARE(Caption("laQuestion"), u"Fro %1 / 5"_s.arg(number));
      QCOMPARE(ButtonCaption(), u"Äntwert"_s);
      QCOMPARE(Text("edVerb"), u"kafen"_s);
      QCOMPARE(Text("edVerbGe"), u"kaufen"_s);
      QCOMPARE(Text("edVerbFr"), u"acheter"_s);
      QCOMPARE(Text("edConj"), step.conj);
      QVERIFY(Text("edEval").isEmpty());
      QCOMPARE(QApplication::focusWidget(), Edit("edAnswer"));
      // Taken before the answer is given, as it serves both to build what is typed and to check
      // the correction shown.
      const QString expected = RightAnswer();
      // "right" stands for the expected form, an empty text is typed as it is, and anything else
      // means the expected form with a blank after it. That blank alone makes the answer wrong,
      // because ignoring blanks is a setting that starts unticked.
      Answer(step.answer == u"right"_s ? expected : step.answer.isEmpty() ? QString() : expected + u' ');
      const bool right = step.eval == u"Richteg!"_s;
      QCOMPARE(Text("edEval"), right ? step.eval : step.eval + expected);
      // A wrong answer is written in red. A right one must return to the field's ordinary text
      // colour, which shows after the wrong steps that the red doesn't linger.
      QCOMPARE(TextColour("edEval"), right ? QApplication::palette(Edit("edEval")).color(QPalette::Text) : kRed);
      QCOMPARE(Text("edQuestions"), step.questions);
      QCOMPARE(Text("edCorrect"), step.correct);
      QCOMPARE(Text("edFalse"), step.wrong);
      QCOMPARE(Text("edSuccess"), step.mark);
      QCOMPARE(Background("edSuccess"), step.colour);
      QCOMPARE(ButtonCaption(), u"Fro"_s);
      // The end message belongs to the fifth answer and not to the next press, so the first four
      // steps must show no dialog.
      QCOMPARE(Shown(program), number == 5 ? std::vector<std::string>{kEndMessage} : std::vector<std::string>{});
    }

    // After the last answer the button must be dead: no draw, no message, no change in the
    // counters or the question. The description is saved so that the two presses can be compared
    // against it.
    const QString lastQuestion = Text("edConj");
    Press("btQuestion");
    Press("btQuestion");
    QVERIFY(Shown(program).empty());
    QVERIFY(program.random.AllUsed());  // nothing was drawn after the end
    QCOMPARE(Caption("laQuestion"), u"Fro 5 / 5"_s);
    QCOMPARE(Text("edQuestions"), u"5"_s);
    QCOMPARE(Text("edConj"), lastQuestion);
    QCOMPARE(ButtonCaption(), u"Fro"_s);
    // Unticked tenses show nothing once the exercise is over.
    AskTenses(false, false, false);
    // Without a running question, this press would complain about missing tenses in an exercise
    // still under way; here the end of the exercise takes precedence.
    Press("btQuestion");
    QVERIFY(Shown(program).empty());
  }

  void scaleChangeMarksTheNextAnswer() {
    ProgramFixture program({kafen});
    Ask(program, kPerfektFirstSingular);
    Answer(RightAnswer());
    Ask(program, kPerfektFirstSingular);
    Answer(u"falsch"_s);
    // One right of two is 30 out of 60. Switching to marks out of 100 doesn't rewrite this to 50;
    // the new scale is used when the next answer is judged, where 2 of 3 gives 66.7, shown as 67.
    QCOMPARE(Text("edSuccess"), u"30"_s);
    Choose("mSettingsP100");
    QCOMPARE(Text("edSuccess"), u"30"_s);
    Ask(program, kPerfektFirstSingular);
    Answer(RightAnswer());
    QCOMPARE(Text("edSuccess"), u"67"_s);
  }

  void newExerciseDropsThePendingQuestion() {
    ProgramFixture program({kafen});
    Ask(program, kPerfektFirstSingular);
    Answer(u"falsch"_s);
    Ask(program, kPerfektFirstSingular);
    // A half-typed answer and an unjudged question must both vanish with the new exercise. The
    // earlier wrong answer is there to show that the counters start over too: the next right
    // answer gives 60, not 30.
    Type(Edit("edAnswer"), u"ech"_s);
    Choose("mExerciseNew");
    QCOMPARE(Caption("laQuestion"), u"Fro"_s);
    QCOMPARE(ButtonCaption(), u"Fro"_s);
    for (const char* edit : kAllEdits) QVERIFY2(Text(edit).isEmpty(), edit);
    QCOMPARE(Background("edSuccess"), kCream);
    Ask(program, kPerfektFirstSingular);
    QCOMPARE(Caption("laQuestion"), u"Fro 1 / 20"_s);
    Answer(RightAnswer());
    QCOMPARE(Text("edQuestions"), u"1"_s);
    QCOMPARE(Text("edCorrect"), u"1"_s);
    QCOMPARE(Text("edFalse"), u"0"_s);
    QCOMPARE(Text("edSuccess"), u"60"_s);
  }

  void numberOfQuestions_data() {
    QTest::addColumn<QString>("typed");   // "<cancel>" cancels the input box
    QTest::addColumn<QString>("error");   // the error box, if any
    QTest::addColumn<QString>("length");  // of the next exercise
    QTest::newRow("7") << "7"
                       << ""
                       << "7";
    QTest::newRow("abc") << "abc"
                         << "Quirbel2 | \"abc\" is an invalid integer | error"
                         << "20";
    QTest::newRow("cancel") << "<cancel>"
                            << ""
                            << "20";
  }

  void numberOfQuestions() {
    QFETCH(QString, typed);
    QFETCH(QString, error);
    QFETCH(QString, length);
    ProgramFixture program({kafen});
    Ask(program, kPerfektFirstSingular);
    Answer(RightAnswer());
    // An absent value cancels the box, which is different from typing an empty text; the tag in
    // the row is turned into it here.
    program.dialogs.Answer(typed == u"<cancel>"_s ? std::nullopt : std::optional(typed.toStdString()));
    Choose("mSettingsQuestions");
    std::vector<std::string> expected = {kInputBox + "20"};
    if (!error.isEmpty()) expected.push_back(error.toStdString());
    QCOMPARE(Shown(program), expected);

    // The running exercise keeps its length; the next one takes the new number.
    Ask(program, kPerfektFirstSingular);
    // The answered question was the first, so this is the second, still out of the 20 that held
    // when the exercise began.
    QCOMPARE(Caption("laQuestion"), u"Fro 2 / 20"_s);
    Choose("mExerciseNew");
    Ask(program, kPerfektFirstSingular);
    QCOMPARE(Caption("laQuestion"), u"Fro 1 / "_s + length);
    // The box is opened once more just to read the default it offers, which shows the number now
    // set. Cancelling leaves that number as it is.
    program.dialogs.Answer(std::nullopt);
    Choose("mSettingsQuestions");
    QCOMPARE(Shown(program), std::vector<std::string>{kInputBox + length.toStdString()});
  }

  void noTenseTicked() {
    ProgramFixture program({kafen});
    Ask(program, kPerfektFirstSingular);
    Answer(RightAnswer());
    AskTenses(false, false, false);
    // With no tense to ask there is one message and nothing else: no draw is made, the number
    // doesn't advance and the last verdict stays on view.
    Press("btQuestion");
    QCOMPARE(Shown(program), std::vector<std::string>{kNoTense});
    QVERIFY(program.random.AllUsed());
    QCOMPARE(Caption("laQuestion"), u"Fro 1 / 20"_s);
    QCOMPARE(ButtonCaption(), u"Fro"_s);
    QCOMPARE(Text("edEval"), u"Richteg!"_s);
    // The tense is drawn again until it is one of those ticked.
    Choose("mSettingsTensesPP");
    // The draws are verb 0, then tenses 1 and 2, which are turned down because they aren't ticked,
    // and then 0, the participle. A participle has neither number nor person, so nothing more is
    // drawn.
    Ask(program, {0, 1, 2, 0});
    QVERIFY(Shown(program).empty());
    QCOMPARE(Caption("laQuestion"), u"Fro 2 / 20"_s);
    QCOMPARE(Text("edConj"), u"Partizip"_s);
    QVERIFY(program.random.AllUsed());
  }

  void hiddenInfinitive() {
    ProgramFixture program({kafen});
    Choose("mSettingsInfHide");
    Ask(program, kPerfektFirstSingular);
    QVERIFY(Text("edVerb").isEmpty());
    QCOMPARE(Text("edVerbGe"), u"kaufen"_s);
    QCOMPARE(Text("edVerbFr"), u"acheter"_s);
    Answer(RightAnswer());

    // Unticking shows the infinitive again only from the next question.
    Choose("mSettingsInfHide");
    // The field was emptied when the question was asked and isn't refilled by the untick, although
    // the German and French words were visible all along.
    QVERIFY(Text("edVerb").isEmpty());
    Ask(program, kPerfektFirstSingular);
    QCOMPARE(Text("edVerb"), u"kafen"_s);
    // Ticking empties it at once, with the question pending.
    Choose("mSettingsInfHide");
    QVERIFY(Text("edVerb").isEmpty());
    QCOMPARE(ButtonCaption(), u"Äntwert"_s);
  }

  void noFrenchVerbsSkipsEveryEieren() {
    // The three verbs in -éieren stand in front, at 0 to 2, and kafen at 3, so the draws can run
    // into each of them before reaching one that is allowed.
    ProgramFixture program({studeieren, heieren, leieren, kafen});
    Choose("mSettingsNoFrench");
    // The verb is drawn again while it ends in -éieren, héieren included.
    Ask(program, {0, 1, 2, 3, 1, 0, 0});
    // Of the seven draws, 0, 1 and 2 are refused and 3 picks kafen; 1, 0, 0 then give Perfekt,
    // singular and first person. A verb that wasn't skipped would leave draws unused.
    QVERIFY(program.random.AllUsed());
    QCOMPARE(Text("edVerb"), u"kafen"_s);
    Answer(RightAnswer());
    QCOMPARE(Text("edEval"), u"Richteg!"_s);
    // Allowed again, they are asked.
    Choose("mSettingsNoFrench");
    Ask(program, {1, 1, 0, 0});
    QVERIFY(program.random.AllUsed());
    QCOMPARE(Text("edVerb"), u"héieren"_s);
    Answer(u"ech hunn héieren"_s);
    QCOMPARE(Text("edEval"), u"Richteg!"_s);
  }

  void noEnEndingsApplyFromTheNextQuestion() {
    ProgramFixture program({halen});
    AskTenses(true, false, false);
    Ask(program, kParticiple);
    // Ticked while the question is pending, on purpose: that question is still judged by the rule
    // it was asked under, and its correction shows "gehalen". The next one, with the same typed
    // answer, is corrected to "gehal".
    Choose("mSettingsNoEN");
    Answer(u"gehalt"_s);
    QCOMPARE(Text("edEval"), u"Falsch! Richteg = gehalen"_s);
    // "gehalt" is wrong under both rules, so the correction is displayed each time and reveals
    // which form the program holds to be right.
    Ask(program, kParticiple);
    Answer(u"gehalt"_s);
    QCOMPARE(Text("edEval"), u"Falsch! Richteg = gehal"_s);
    // The other way is right too, and the tooltip says what the program writes.
    Ask(program, kParticiple);
    Answer(u"gehalen"_s);
    QCOMPARE(Text("edEval"), u"Richteg!"_s);
    QCOMPARE(Edit("edEval")->toolTip(), u"D'Endung -en ass fakultativ; de Programm weist: gehal"_s);
  }

  // The side file beside verbes.txt gives the second forms and the English glosses.
  void theSideFileGivesSecondFormsAndEnglishGlosses() {
    ProgramFixture program([](const QString& folder) {
      WriteLexicon(folder + u"/verbes.txt"_s, {FixtureLine("goen", "--  S- I", "gehen", "aller", "gaangen")});
      WriteLexicon(folder + u"/verbes-extra.tsv"_s, {"infinitive\tparticiples\ten", "goen\tgaang\tto go"});
    });
    QVERIFY(program.dialogs.TakeShown().empty());
    Ask(program, kPerfektFirstSingular);
    QCOMPARE(Text("edVerbFr"), u"aller"_s);
    Choose("mSettingsEnglish");
    // The gloss changes at once, with the question still open; it doesn't wait for the next
    // question as the infinitive does when it is shown again.
    QCOMPARE(Text("edVerbFr"), u"to go"_s);
    // The main list has "gaangen" and the side file adds "gaang", so either is accepted. The
    // tooltip then names the form that the program itself would write.
    Answer(u"ech si gaang"_s);
    QCOMPARE(Text("edEval"), u"Richteg!"_s);
    QCOMPARE(Text("edCorrect"), u"1"_s);
    QCOMPARE(Edit("edEval")->toolTip(), u"En anere Partizip aus dem Wierderbuch; de Programm weist: ech si gaangen"_s);
  }

  // A side file that is there but malformed is named once; the drill goes on with its
  // well-formed rows.
  void aMalformedSideFileIsNamedOnce() {
    ProgramFixture program([](const QString& folder) {
      WriteLexicon(folder + u"/verbes.txt"_s, {FixtureLine("goen", "--  S- I", "gehen", "aller", "gaangen")});
      WriteLexicon(folder + u"/verbes-extra.tsv"_s, {"infinitive\tparticiples\ten\tother_auxiliary\tpersons",
                                                     "goen\tgaang\tto go\t\t", "kafen\tkaaft\tto buy"});
    });
    // The header names five columns and goen's row has five fields, the last two empty. The row of
    // kafen stops after three, which makes it the malformed one; goen's second participle is still
    // taken from the file.
    QCOMPARE(program.dialogs.TakeShown(),
             std::vector<std::string>{"Quirbel2 | " + MalformedSideFileMessage("verbes-extra.tsv", 3) + " | error"});
    Ask(program, kPerfektFirstSingular);
    Answer(u"ech si gaang"_s);
    QCOMPARE(Text("edEval"), u"Richteg!"_s);
    QVERIFY(program.dialogs.TakeShown().empty());
  }

  // Read as its bytes are, with one message that names where it stops being UTF-8.
  void aLexiconThatIsNotUtf8IsNamed() {
    // The byte E9 is é in Latin-1. In UTF-8 it would open a sequence of three bytes, which the n
    // after it can't continue. The escape ends before that n because n isn't a hexadecimal digit.
    ProgramFixture program({FixtureLine("kafen", "--  H- T", "kaufen", "acheter"),
                            FixtureLine("gr\xE9nen", "--  H- T", "weinen", "pleurer")});
    QCOMPARE(program.dialogs.TakeShown(),
             std::vector<std::string>{"Quirbel2 | " + NotUtf8Message("verbes.txt", {2, 3}) + " | error"});
    Ask(program, kPerfektFirstSingular);
    // A bad byte in the second line doesn't cost the program its list: the first verb can be asked
    // as usual.
    QCOMPARE(Text("edVerb"), u"kafen"_s);
  }

  void longTextsAreShownWhole() {
    ProgramFixture program({kafen});
    AskTenses(false, false, true);
    QLineEdit* conj = Edit("edConj");
    // The five draws lead to the third person singular of the Plusquamperfekt with its gender, one
    // of the longest descriptions there are. It has to fit the field in bold type.
    Ask(program, {0, 2, 0, 2, 0});
    QCOMPARE(Text("edConj"), u"Plusquamperfekt (3. Pers. singulier, m)"_s);
    QVERIFY(QFontMetrics(conj->font()).horizontalAdvance(conj->text()) < conj->width());
    QVERIFY(conj->font().bold());
    // The pending question has to be answered before another can be asked; an empty answer is
    // enough, as the verdict doesn't matter here.
    Answer(u""_s);
    AskTenses(true, false, false);
    Ask(program, kParticiple);
    QCOMPARE(Text("edConj"), u"Partizip"_s);
    QCOMPARE(conj->font().pixelSize(), Scaled(17));
    const QPushButton* button = Find<QPushButton>("btQuestion");
    QVERIFY(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width());
  }

  void startWithoutLexicon() {
    ProgramFixture program(NoLexiconFile{});
    QCOMPARE(Shown(program), std::vector<std::string>{"Quirbel2 | File not found | error"});
    QVERIFY(fVerbes()->isVisible());
    QCOMPARE(Caption("laQuestion"), u"Fro"_s);
    // Before an exercise has been set up the button does nothing at all, not even show a message.
    // The start has already reported the file.
    Press("btQuestion");
    QVERIFY(Shown(program).empty());
    QCOMPARE(Caption("laQuestion"), u"Fro"_s);
    QCOMPARE(ButtonCaption(), u"Fro"_s);

    // No number of questions was set: cancelling the input box gives the least, 5.
    program.dialogs.Answer(std::nullopt);
    Choose("mSettingsQuestions");
    Choose("mExerciseNew");
    // The box offers 0 because the start failed before the usual 20 was set.
    QCOMPARE(Shown(program), std::vector<std::string>{kInputBox + "0"});
    Press("btQuestion");
    // Now that there is an exercise with a length, the press gets as far as looking for a verb,
    // and finds none. The caption must not count a question that couldn't be asked.
    QCOMPARE(Shown(program), std::vector<std::string>{"Fehler | Et gëtt kee Verb, dat gefrot ka ginn! | error"});
    QCOMPARE(Caption("laQuestion"), u"Fro"_s);
  }

  void accentKeysAppendTheirLetter_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("bytes");
    for (const AccentKey& key : kAccentKeys)
      QTest::newRow(key.letter) << QString::fromLatin1(key.button) << QByteArray(key.bytes);
  }

  void accentKeysAppendTheirLetter() {
    QFETCH(QString, button);
    QFETCH(QByteArray, bytes);
    ProgramFixture program({kafen});
    // Kept in a variable because constData points into it; the pointer from a temporary would be
    // invalid after the statement that made it.
    const QByteArray name = button.toLatin1();
    QCOMPARE(Find<QPushButton>(name.constData())->text().toUtf8(), bytes);

    // Before any question, at the end whatever the caret, and the focus stays.
    QLineEdit* answer = Edit("edAnswer");
    Type(answer, u"g"_s);
    // The caret is put before the g and the focus on another control. The letter must still land
    // behind the g, and the focus must stay on the button it was set on.
    answer->setCursorPosition(0);
    Find<QPushButton>("btQuestion")->setFocus();
    Press(name.constData());
    QCOMPARE(answer->text().toUtf8(), "g" + bytes);
    QCOMPARE(QApplication::focusWidget(), Find<QPushButton>("btQuestion"));

    Ask(program, kPerfektFirstSingular);
    QVERIFY(answer->text().isEmpty());
    answer->selectAll();
    Press(name.constData());
    // Pressing twice shows that the second letter is added to the first and doesn't replace it.
    Press(name.constData());
    QCOMPARE(answer->text().toUtf8(), bytes + bytes);
    QCOMPARE(QApplication::focusWidget(), answer);
  }

  void tabMovesBetweenButtonAndAnswerOnly() {
    ProgramFixture program({kafen});
    Find<QPushButton>("btQuestion")->setFocus();
    // Going round twice shows that the order is a ring of two: the last press leads from the
    // answer back to the button, past the fields that can be read but not typed in.
    for (const char* next : {"edAnswer", "btQuestion", "edAnswer", "btQuestion"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"edAnswer"_s);
  }

  void enterInTheAnswerDoesNotPressTheButton() {
    ProgramFixture program({kafen});
    Ask(program, kPerfektFirstSingular);
    Type(Edit("edAnswer"), RightAnswer());
    // Return and Enter are separate keys in Qt, the second being the one on the number pad, so
    // both are tried. Judging with Enter is a setting, and it starts unticked.
    QTest::keyClick(Edit("edAnswer"), Qt::Key_Return);
    QTest::keyClick(Edit("edAnswer"), Qt::Key_Enter);
    QCOMPARE(ButtonCaption(), u"Äntwert"_s);
    QVERIFY(Text("edEval").isEmpty());
  }

  void helpShowsAndHides() {
    ProgramFixture program({kafen});
    QVERIFY(!fHelp()->isVisible());
    Choose("mHelpHelp");
    QVERIFY(fHelp()->isVisible());
    Choose("mHelpHelp");
    QVERIFY(!fHelp()->isVisible());
    Choose("mHelpHelp");
    // The place is noted before closing, because a window that is created or positioned anew each
    // time could come up somewhere else.
    const QPoint place = fHelp()->pos();
    QTest::mouseClick(fHelp()->findChild<QPushButton*>(u"btClose"_s), Qt::LeftButton);
    QVERIFY(!fHelp()->isVisible());
    QVERIFY(fVerbes()->isVisible());
    Choose("mHelpHelp");
    QVERIFY(fHelp()->isVisible());
    QCOMPARE(fHelp()->pos(), place);
  }

  void aboutShowsAndHides() {
    ProgramFixture program({kafen});
    auto* about = Find<TAboutNotifier>("pnAbout");
    QVERIFY(!about->isVisible());
    Choose("mHelpAbout");
    QVERIFY(about->isVisible());
    QCOMPARE(about->palette().color(QPalette::Window), QColor(255, 255, 220));
    // The text as a whole separates its parts with carriage returns, while the label for the body
    // is counted in line feeds; the two checks look at different forms of the same notice.
    QVERIFY(about->Text().find("\r\r") != std::string::npos);
    QCOMPARE(about->findChild<QLabel*>(u"pnAboutTitle"_s)->text(), u"Iwwer Quirbel2."_s);
    QCOMPARE(about->findChild<QLabel*>(u"pnAboutText"_s)->text().count(u'\n'), 2);
    Choose("mHelpAbout");
    QVERIFY(!about->isVisible());
    Choose("mHelpAbout");
    // The notice can be dismissed by clicking on it as well as by choosing the menu item again, so
    // it is opened a third time for this.
    QTest::mouseClick(about, Qt::LeftButton);
    QVERIFY(!about->isVisible());
    // The quiz window stays usable while it is shown.
    Choose("mHelpAbout");
    Ask(program, kPerfektFirstSingular);
    QCOMPARE(ButtonCaption(), u"Äntwert"_s);
  }

  void closingTheQuizWindowEndsTheProgram() {
    for (const char* how : {"Verloossen", "title bar"}) {
      // Each way of closing needs a program of its own, as the first one has already ended. The
      // help window is opened first, to show that another visible window doesn't keep the program
      // running.
      ProgramFixture program({kafen});
      Choose("mHelpHelp");
      QCOMPARE(RunEventLoop([how] {
                 // The name is compared as a string_view, since comparing the two char pointers
                 // would compare addresses and not the text.
                 if (std::string_view(how) == "Verloossen") Choose("mExerciseExit");
                 else fVerbes()->close();
               }),
               0);
      QVERIFY(!fVerbes()->isVisible());
    }
  }
};

// The slots run in the order of their declaration, and each function ending in _data fills the
// rows for the test of the same name without it; the two must be renamed together.
QTEST_MAIN(QuizWindowTest)
#include "quiz_window_test.moc"
