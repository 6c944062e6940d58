// The help window on its own: its frame, its memo and its close button.

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "help/help_text.h"
#include "ui/help.h"
#include "ui/screen_scale.h"

using namespace Qt::StringLiterals;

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
    QCOMPARE(help.minimumSize(), QSize(Scaled(948), Scaled(545)));
    QCOMPARE(help.maximumSize(), QSize(Scaled(948), Scaled(545)));
    QCOMPARE(help.pos(), QPoint(Scaled(202), Scaled(145)));
    QVERIFY(!help.isVisible());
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
    QVERIFY(!(memo->focusPolicy() & Qt::TabFocus));
    // Banners line up only in a font whose letters all take the same width.
    const QFontMetrics metrics(memo->font());
    QCOMPARE(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));
    QCOMPARE(metrics.horizontalAdvance(u"="_s), metrics.horizontalAdvance(u"ü"_s));
    QCOMPARE(memo->font().pixelSize(), Scaled(15));
    // One block per line of the help text, whose length the text test checks.
    const std::vector<std::string>& lines = HelpLines();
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
    QTRY_VERIFY(!memo->verticalScrollBar()->isVisible());
  }

  void closeButtonHidesTheWindow() {
    TfHelp help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    auto* close = help.findChild<QPushButton*>(u"btClose"_s);
    QCOMPARE(close->text(), u"Zoumaachen"_s);
    QCOMPARE(close->geometry(), QRect(Scaled(843), Scaled(504), Scaled(94), Scaled(31)));
    QVERIFY(QFontMetrics(close->font()).horizontalAdvance(close->text()) < close->width());
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!help.isVisible());
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
