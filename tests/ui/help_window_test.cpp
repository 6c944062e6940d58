// The help window on its own: its frame, its memo and its close button.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <functional>

#include "help/help_text.h"
#include "ui/help.h"
#include "ui/screen_scale.h"

using namespace Qt::StringLiterals;

// Each test builds its own TfHelp on the stack, so no state passes from one to the next. What the
// window holds is checked before it is shown; the scroll bar, the focus and the button's click are
// tried only after show() and a wait until the window is exposed or active. The controls are found
// by their object names, and expected places go through Scaled, so that they follow the density of
// the screen.
class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void frameHasNoButtonsAndFixedSize() {
    TfHelp help;
    QCOMPARE(help.windowTitle(), u"Quirbel2: Programm Hëllef"_s);
    const Qt::WindowFlags flags = help.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                  Qt::WindowCloseButtonHint})
      QVERIFY(!(flags & button));
    // With the minimum equal to the maximum, the window cannot be resized.
    QCOMPARE(help.minimumSize(), QSize(Scaled(948), Scaled(545)));
    QCOMPARE(help.maximumSize(), QSize(Scaled(948), Scaled(545)));
    QCOMPARE(help.pos(), QPoint(Scaled(202), Scaled(145)));
    QVERIFY(!help.isVisible());
    // Qt quits when the last window with this attribute closes; without it, a help window still
    // open does not keep the program running.
    QVERIFY(!help.testAttribute(Qt::WA_QuitOnClose));
  }

  void memoHoldsTheHelpTextReadOnlyAndWrapped() {
    TfHelp help;
    auto* memo = help.findChild<QPlainTextEdit*>(u"Memo1"_s);
    QVERIFY(memo);
    QCOMPARE(memo->geometry(), QRect(Scaled(11), Scaled(10), Scaled(926), Scaled(473)));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // Banners line up only in a font whose letters all take the same width.
    const QFontMetrics metrics(memo->font());
    // A narrow letter against a wide one; the next line adds a letter outside ASCII, which must be
    // as wide as the rest.
    QCOMPARE(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));
    QCOMPARE(metrics.horizontalAdvance(u"="_s), metrics.horizontalAdvance(u"ü"_s));
    QCOMPARE(memo->font().pixelSize(), Scaled(15));
    // One block per line of the help text, whose length the text test checks.
    const std::vector<std::string>& lines = HelpLines();
    // A block is a paragraph, not a row on the screen, so wrapping does not change the count. A
    // failed comparison leaves the test here, which keeps the index into lines in range below.
    QCOMPARE(memo->document()->blockCount(), static_cast<int>(lines.size()));
    for (int i = 0; i < memo->document()->blockCount(); ++i)
      QCOMPARE(memo->document()->findBlockByNumber(i).text().toStdString(), lines[static_cast<std::size_t>(i)]);
  }

  void scrollBarOnlyWhenTheTextIsLonger() {
    TfHelp help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    auto* memo = help.findChild<QPlainTextEdit*>(u"Memo1"_s);
    QVERIFY(memo->verticalScrollBar()->isVisible());
    memo->setPlainText(u"kuerz"_s);
    // The bar goes only when the new text has been laid out, so the check is repeated while events
    // run.
    QTRY_VERIFY(!memo->verticalScrollBar()->isVisible());
  }

  // Tab goes from "Zoumaachen", where the focus starts, to the text, which the keys
  // scroll: every line can be read without the mouse.
  void theTextIsReachedAndScrolledFromTheKeyboard() {
    TfHelp help;
    help.show();
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    auto* memo = help.findChild<QPlainTextEdit*>(u"Memo1"_s);
    QCOMPARE(QApplication::focusWidget(), help.findChild<QPushButton*>(u"btClose"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), memo);
    const QScrollBar* bar = memo->verticalScrollBar();
    // This length keeps the first steps clear of the end, where the bar would stop short of the
    // expected value.
    QVERIFY(bar->maximum() > 2 * bar->pageStep());  // the text is several pages long
    struct Step {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      // A function, so that the expected value is read from the bar after the key.
      std::function<int()> position;
    };
    // Each step starts where the one before left the bar. With a single step of 1 and a page step
    // of 25, the first four give 1, 26, 25 and 0.
    const Step steps[] = {
        {Qt::Key_Down, Qt::NoModifier, [&] { return bar->singleStep(); }},
        {Qt::Key_PageDown, Qt::NoModifier, [&] { return bar->singleStep() + bar->pageStep(); }},
        {Qt::Key_Up, Qt::NoModifier, [&] { return bar->pageStep(); }},
        {Qt::Key_PageUp, Qt::NoModifier, [] { return 0; }},
        {Qt::Key_End, Qt::ControlModifier, [&] { return bar->maximum(); }},
        {Qt::Key_Home, Qt::ControlModifier, [] { return 0; }},
        {Qt::Key_End, Qt::NoModifier, [&] { return bar->maximum(); }},
        {Qt::Key_Home, Qt::NoModifier, [] { return 0; }},
    };
    for (const Step& step : steps) {
      QTest::keyClick(memo, step.key, step.modifiers);
      QCOMPARE(bar->value(), step.position());
      QCOMPARE(QApplication::focusWidget(), memo);
    }
    QVERIFY(help.isVisible());
  }

  void closeButtonHidesTheWindow() {
    TfHelp help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    auto* close = help.findChild<QPushButton*>(u"btClose"_s);
    QCOMPARE(close->text(), u"Zoumaachen"_s);
    // The layout's place, as wide as the caption needs in the default font.
    const QRect layout(Scaled(843), Scaled(504), Scaled(94), Scaled(31));
    // A wider caption moves the left edge only: at a scale of 1, a size hint of 110 gives a button
    // from 843 - 16 = 827, with the right edge unchanged.
    QCOMPARE(close->geometry().topRight(), layout.topRight());
    QCOMPARE(close->height(), layout.height());
    QCOMPARE(close->width(), std::max(layout.width(), close->sizeHint().width()));
    // QFontInfo gives the size in use; QFont::pixelSize() is -1 for a font set in points.
    QCOMPARE(QFontInfo(close->font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize());
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!help.isVisible());
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
