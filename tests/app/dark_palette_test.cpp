// A dark desktop theme: whatever background the program sets, it sets the text on it
// too, so that no light text of the theme stands on cream, silver or the mark's colour.

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <cmath>

#include "tests/support/fixture_line.h"
#include "tests/support/program_fixture.h"

using namespace Qt::StringLiterals;

namespace {

const std::string kafen = FixtureLine("kafen", "--  H- T", "kaufen", "acheter");

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
  dark.setColor(QPalette::Text, QColor(240, 240, 240));
  dark.setColor(QPalette::Button, QColor(53, 53, 53));
  dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  return dark;
}

// The contrast ratio of two colours, from 1 to 21, as WCAG counts it.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// "name: text on background" for every control whose own background has text the theme
// gave it. 3 is enough for the red of a wrong verdict on cream (3.9), far too much for
// the theme's light grey on cream (1.1).
QStringList Unreadable(const QPalette& theme) {
  QStringList unreadable;
  for (const QWidget* window : QApplication::topLevelWidgets())
    for (const QWidget* control : window->findChildren<QWidget*>()) {
      const QPalette colours = control->palette();
      const auto check = [&](QPalette::ColorRole background, QPalette::ColorRole text) {
        if (colours.color(background) == theme.color(background)) return;
        if (Contrast(colours.color(background), colours.color(text)) < 3)
          unreadable << control->objectName() + u": "_s + colours.color(text).name() + u" on "_s +
                            colours.color(background).name();
      };
      check(QPalette::Base, QPalette::Text);
      if (control->autoFillBackground()) check(QPalette::Window, QPalette::WindowText);
    }
  return unreadable;
}

}  // namespace

class DarkPaletteTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setPalette(DarkPalette()); }
  void cleanup() { QApplication::setPalette(QPalette()); }

  void everyTextStandsOutFromTheBackgroundUnderIt() {
    ProgramFixture program({kafen});
    program.dialogs.Answer("kafen");
    Choose("mExerciseConj");
    Choose("mHelpAbout");
    QCOMPARE(Unreadable(DarkPalette()), QStringList());
    // The mark on lime, yellow and red, the verdict in both colours.
    const std::pair<const char*, QString> answers[] = {{"right", u"ech hu gekaaft"_s},
                                                       {"wrong", u"ech hu kaaft"_s},
                                                       {"right", u"ech hu gekaaft"_s},
                                                       {"wrong", u"ech hu kaaft"_s},
                                                       {"wrong", u"ech hu kaaft"_s}};
    for (const auto& [what, typed] : answers) {
      Ask(program, kPerfektFirstSingular);
      Answer(typed);
      QVERIFY2(Unreadable(DarkPalette()).isEmpty(), qPrintable(Unreadable(DarkPalette()).join(u", "_s)));
    }
    QCOMPARE(Edit("edSuccess")->palette().color(QPalette::Base), QColor(255, 0, 0));
    // The glosses keep the window's own background, with the theme's text on it.
    QCOMPARE(Edit("edVerbGe")->palette().color(QPalette::Base), DarkPalette().color(QPalette::Window));
    QCOMPARE(Edit("edVerbGe")->palette().color(QPalette::Text), DarkPalette().color(QPalette::WindowText));
  }
};

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
