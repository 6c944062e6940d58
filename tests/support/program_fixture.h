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
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_random.h"
#include "tests/support/window_helpers.h"
#include "ui/application_identity.h"
#include "ui/conj2.h"
#include "ui/help.h"
#include "ui/mistakes.h"
#include "ui/verbes2.h"

struct NoLexiconFile {};

// How far the fixture takes the start: until every window exists and the quiz window
// is active, or only as far as main() goes before it runs the event loop.
enum class StartedUntil { EveryWindowExists, EventLoop };

class ProgramFixture {
 public:
  // Starts with these lines in verbes.txt.
  explicit ProgramFixture(const std::vector<std::string>& lexicon, StartedUntil until = StartedUntil::EveryWindowExists)
      : previous_(QDir::currentPath()) {
    QFile file(folder_.filePath(QStringLiteral("verbes.txt")));
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the test lexicon");
    for (const std::string& line : lexicon) file.write((line + "\n").c_str());
    file.close();
    Start(until);
  }

  explicit ProgramFixture(NoLexiconFile) : previous_(QDir::currentPath()) { Start(StartedUntil::EveryWindowExists); }

  // Starts after prepare has made what it likes of verbes.txt in the given folder.
  explicit ProgramFixture(const std::function<void(const QString& folder)>& prepare) : previous_(QDir::currentPath()) {
    prepare(folder_.path());
    Start(StartedUntil::EveryWindowExists);
  }

  ~ProgramFixture() {
    windows_.reset();
    QDir::setCurrent(previous_);
  }

  ScriptedDialogs dialogs;
  ScriptedRandom random;

 private:
  void Start(StartedUntil until) {
    SetApplicationIdentity();
    QDir::setCurrent(folder_.path());
    windows_ = std::make_unique<ApplicationWindows>(dialogs, random);
    fVerbes->show();
    if (until == StartedUntil::EventLoop) return;
    fVerbes->activateWindow();
    if (!QTest::qWaitForWindowActive(fVerbes)) qFatal("the quiz window was not shown");
    // The other windows follow the quiz window's first frame.
    if (!QTest::qWaitFor([] { return fConj && fHelp && fMistakes; })) qFatal("the hidden windows were not created");
  }

  QTemporaryDir folder_;
  QString previous_;
  std::unique_ptr<ApplicationWindows> windows_;
};

template <typename T>
T* Find(const char* name) {
  return FindIn<T>(fVerbes, name);
}

// Chooses an item of the quiz window's menu.
inline void Choose(const char* item) { Find<QAction>(item)->trigger(); }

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
