#pragma once
// The program as main() starts it, with scripted dialogs, in a folder of its own
// that holds the given verbes.txt (or none).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/application_windows.h"
#include "app/verbes2.h"
#include "tests/app/scripted_dialogs.h"

struct NoLexiconFile {};

class ProgramFixture {
 public:
  // Starts with these lines in verbes.txt.
  explicit ProgramFixture(const std::vector<std::string>& lexicon) : previous_(QDir::currentPath()) {
    QFile file(folder_.filePath(QStringLiteral("verbes.txt")));
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the test lexicon");
    for (const std::string& line : lexicon) file.write((line + "\n").c_str());
    file.close();
    Start();
  }

  explicit ProgramFixture(NoLexiconFile) : previous_(QDir::currentPath()) { Start(); }

  ~ProgramFixture() {
    windows_.reset();
    QDir::setCurrent(previous_);
  }

  ScriptedDialogs dialogs;
  SeededRandom random;

 private:
  void Start() {
    QDir::setCurrent(folder_.path());
    windows_ = std::make_unique<ApplicationWindows>(dialogs, random);
    random.Seed(7);  // a fixed seed in place of the tick count
    fVerbes->show();
    fVerbes->activateWindow();
    if (!QTest::qWaitForWindowActive(fVerbes)) qFatal("the quiz window was not shown");
  }

  QTemporaryDir folder_;
  QString previous_;
  std::unique_ptr<ApplicationWindows> windows_;
};
