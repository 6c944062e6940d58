#pragma once
// The program as main() starts it, with scripted dialogs and scripted draws, in a
// folder of its own that holds the given verbes.txt (or none).

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application_windows.h"
#include "tests/support/fake_clock.h"
#include "tests/support/question_draws.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_random.h"
#include "tests/support/window_helpers.h"
#include "ui/application_identity.h"
#include "ui/conj2.h"
#include "ui/help.h"
#include "ui/mistakes.h"
#include "ui/progress_window.h"
#include "ui/verbes2.h"

struct NoLexiconFile {};

// How far the fixture takes the start: until every window exists and the quiz window
// is active, or only as far as main() goes before it runs the event loop.
enum class StartedUntil { EveryWindowExists, EventLoop };

// The learner's store of a program started in folder: inside it, never in the home.
inline QString StorePathIn(const QString& folder) { return folder + QStringLiteral("/data/Quirbel2/progress.sqlite"); }

// 2024-03-15 12:00 UTC, where the fixture's clock starts.
inline constexpr std::int64_t kFixtureNow = 1710504000000;

// Writes the lines as the file path.
inline void WriteLexicon(const QString& path, const std::vector<std::string>& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the test lexicon");
  for (const std::string& line : lines) file.write((line + "\n").c_str());
}

class ProgramFixture {
 public:
  // Starts with these lines in verbes.txt.
  explicit ProgramFixture(const std::vector<std::string>& lexicon, StartedUntil until = StartedUntil::EveryWindowExists)
      : previous_(QDir::currentPath()) {
    WriteLexicon(folder_.filePath(QStringLiteral("verbes.txt")), lexicon);
    Start(until);
  }

  explicit ProgramFixture(NoLexiconFile) : previous_(QDir::currentPath()) { Start(StartedUntil::EveryWindowExists); }

  // Starts after prepare has made what it likes of verbes.txt (and of the store, at
  // StorePathIn) in the given folder, the working directory; the program runs from
  // programFolder.
  explicit ProgramFixture(const std::function<void(const QString& folder)>& prepare,
                          const QString& programFolder = QCoreApplication::applicationDirPath(),
                          StartedUntil until = StartedUntil::EveryWindowExists)
      : previous_(QDir::currentPath()) {
    prepare(folder_.path());
    Start(until, programFolder);
  }

  ~ProgramFixture() {
    windows_.reset();
    running_ = nullptr;
    QDir::setCurrent(previous_);
  }

  // The program of the running test, whose windows the helpers below reach.
  static ProgramFixture& Running() {
    if (!running_) qFatal("no program is running");
    return *running_;
  }
  const ApplicationWindows& windows() const { return *windows_; }
  QString StorePath() const { return StorePathIn(folder_.path()); }

  ScriptedDialogs dialogs;
  ScriptedRandom random;
  FakeClock clock{kFixtureNow};

 private:
  void Start(StartedUntil until, const QString& programFolder = QCoreApplication::applicationDirPath()) {
    SetApplicationIdentity();
    QDir::setCurrent(folder_.path());
    running_ = this;
    windows_ = std::make_unique<ApplicationWindows>(dialogs, random, clock, programFolder.toStdString(),
                                                    StorePath().toStdString());
    TfVerbes& quiz = windows_->fVerbes();
    quiz.show();
    if (until == StartedUntil::EventLoop) return;
    quiz.activateWindow();
    if (!QTest::qWaitForWindowActive(&quiz)) qFatal("the quiz window was not shown");
    // The other windows follow the quiz window's first frame.
    if (!QTest::qWaitFor([this] { return windows_->fConj() && windows_->fHelp() && windows_->fMistakes(); }))
      qFatal("the hidden windows were not created");
  }

  inline static ProgramFixture* running_ = nullptr;
  QTemporaryDir folder_;
  QString previous_;
  std::unique_ptr<ApplicationWindows> windows_;
};

// The windows of the running program; the hidden ones are null until created.
inline TfVerbes* fVerbes() { return &ProgramFixture::Running().windows().fVerbes(); }
inline TfConj* fConj() { return ProgramFixture::Running().windows().fConj(); }
inline TfHelp* fHelp() { return ProgramFixture::Running().windows().fHelp(); }
inline TfMistakes* fMistakes() { return ProgramFixture::Running().windows().fMistakes(); }
inline TfProgress* fProgress() { return ProgramFixture::Running().windows().fProgress(); }

template <typename T>
T* Find(const char* name) {
  return FindIn<T>(fVerbes(), name);
}

// Chooses an item of the quiz window's menu.
inline void Choose(const char* item) { Find<QAction>(item)->trigger(); }

// The store is opened and read away from the window: these wait for what the learner
// would see.
[[nodiscard]] inline bool KeepProgress() {
  Choose("mSettingsProgress");
  return QTest::qWaitFor([] { return Find<QAction>("mExerciseDue")->isEnabled(); });
}
[[nodiscard]] inline bool OpenProgressWindow() {
  Choose("mExerciseProgress");
  return QTest::qWaitFor([] { return fProgress() && fProgress()->isVisible(); });
}

inline QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
inline QString Text(const char* edit) { return Edit(edit)->text(); }
inline void Press(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

// Key presses for every character; QTest::keyClicks knows only ASCII keys.
inline void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

// Types the text into a cleared answer field and presses the answer button.
inline void Answer(const QString& text) {
  Edit("edAnswer")->clear();
  Type(Edit("edAnswer"), text);
  Press("btQuestion");
}

// Asks the next question with these draws (tests/support/question_draws.h).
inline void Ask(ProgramFixture& program, const std::vector<int>& draws) {
  program.random.Script(draws);
  Press("btQuestion");
}

// The box that closes an exercise, as ScriptedDialogs records it.
inline const std::string kEndMessage = "Lëtzebuergesch Verben | Enn vum Exercice... | information";
