// The Qt dialogs, answered from a timer as a learner would answer them.

#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs answer on the dialog of type T once it is the active modal widget.
template <typename T>
void WhenShown(std::function<void(T*)> answer) {
  // A modal dialog holds up its caller, so the answer is queued before the dialog opens and runs
  // in the dialog's own event loop. The function is captured by value because WhenShown has
  // returned by then.
  QTimer::singleShot(0, [answer] {
    // The cast gives null for a widget of another type too, so the wait goes on until the right
    // kind of dialog is up.
    QTRY_VERIFY(qobject_cast<T*>(QApplication::activeModalWidget()));
    answer(qobject_cast<T*>(QApplication::activeModalWidget()));
  });
}

}  // namespace

// Each test first queues an answer with WhenShown and then calls the QtDialogs method, which
// returns once the answer has closed the dialog. The order matters: queued after the call, the
// answer would come too late. What the answer notes about the dialog goes into locals of the test,
// captured by reference, which are compared after the call returns.
class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxShowsCaptionTextAndIcon() {
    for (const MessageIcon icon : {MessageIcon::Error, MessageIcon::Information}) {
      QString caption, text;
      // Neither expected icon is NoIcon, so an answer that never ran would fail the comparison.
      QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
      WhenShown<QMessageBox>([&](QMessageBox* box) {
        caption = box->windowTitle();
        text = box->text();
        shownIcon = box->icon();
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
      });
      QtDialogs().ShowMessage("Fehler", "Et ass keng Verbzäit ausgewielt!", icon);
      QCOMPARE(caption, u"Fehler"_s);
      QCOMPARE(text, u"Et ass keng Verbzäit ausgewielt!"_s);
      QCOMPARE(shownIcon, icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information);
    }
  }

  void inputBoxReturnsTheTypedText() {
    QString caption, prompt, shownDefault, cancel;
    WhenShown<QInputDialog>([&](QInputDialog* box) {
      caption = box->windowTitle();
      cancel = box->cancelButtonText();
      prompt = box->labelText();
      shownDefault = box->textValue();
      box->setTextValue(u"7"_s);
      box->accept();
    });
    QCOMPARE(QtDialogs().InputBox("Lëtzeburgesch Verben", "Zuel vun de Foen", "20"), std::string("7"));
    QCOMPARE(caption, u"Lëtzeburgesch Verben"_s);
    QCOMPARE(prompt, u"Zuel vun de Foen"_s);
    QCOMPARE(shownDefault, u"20"_s);
    QCOMPARE(cancel, u"Ofbriechen"_s);
  }

  // Enter and Space press the button that has the focus; Enter in the field is OK, Esc
  // cancels.
  void theDialogsAnswerFromTheKeyboard() {
    // The result tells which way the dialog closed: "7" is the typed text, "20" the default handed
    // to InputBox.
    struct Case {
      const char* what;
      const char* button;  // focused before the key; nullptr: the field keeps the focus
      Qt::Key key;
      std::string result;
    };
    const Case cases[] = {
        {"Enter in the field", nullptr, Qt::Key_Return, "7"},
        {"keypad Enter in the field", nullptr, Qt::Key_Enter, "7"},
        {"Enter on Ofbriechen", "Ofbriechen", Qt::Key_Return, "20"},
        {"Space on Ofbriechen", "Ofbriechen", Qt::Key_Space, "20"},
        {"Esc", nullptr, Qt::Key_Escape, "20"},
    };
    for (const Case& c : cases) {
      WhenShown<QInputDialog>([&c](QInputDialog* box) {
        QLineEdit* field = box->findChild<QLineEdit*>();
        field->setFocus();
        // The digit has to replace the proposed 20; added to it, it would give 207 or 720.
        QTest::keyClicks(field, u"7"_s);
        QWidget* target = field;
        // The button is found by its caption. If none matched, the field would stay the target,
        // and "Enter on Ofbriechen" would return 7 instead of 20.
        if (c.button)
          for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8(c.button)) target = button;
        target->setFocus();
        // The keypad's Enter carries KeypadModifier on a real keyboard, so it is sent that way
        // here.
        QTest::keyClick(target, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      });
      QCOMPARE(QtDialogs().InputBox("Lëtzeburgesch Verben", "Zuel vun de Foen", "20"), c.result);
    }
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
      // Nothing is compared: the test goes on only when the key has closed the box and ShowMessage
      // has returned.
      WhenShown<QMessageBox>([key](QMessageBox* box) { QTest::keyClick(box->button(QMessageBox::Ok), key); });
      QtDialogs().ShowMessage("Lëtzebuergesch Verben", "Enn vum Exercice...", MessageIcon::Information);
    }
  }

  // Ctrl+1 to Ctrl+6 type é, è, ë, ä, ö, ü where the caret is, as in the quiz window.
  void theInputBoxTypesTheAccentsWithCtrlAndADigit() {
    struct Case {
      const char* what;
      std::function<void(QLineEdit*)> type;
      std::string result;
    };
    const auto ctrl = [](QLineEdit* field, Qt::Key digit) { QTest::keyClick(field, digit, Qt::ControlModifier); };
    const Case cases[] = {
        {"typed between letters",
         [&](QLineEdit* field) {
           QTest::keyClicks(field, u"sech w"_s);
           ctrl(field, Qt::Key_4);
           QTest::keyClicks(field, u"schen"_s);
         },
         "sech wäschen"},
        {"every key",
         [&](QLineEdit* field) {
           for (const Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6})
             ctrl(field, digit);
         },
         "éèëäöü"},
        {"at the caret",
         [&](QLineEdit* field) {
           QTest::keyClicks(field, u"sech wschen"_s);
           // Typing leaves the caret at the end, after 11 letters. Position 6 is behind "sech w",
           // so the ä lands inside the word; an accent added at the end would give "sech wschenä".
           field->setCursorPosition(6);
           ctrl(field, Qt::Key_4);
         },
         "sech wäschen"},
    };
    for (const Case& c : cases) {
      WhenShown<QInputDialog>([&c](QInputDialog* box) {
        // Keyboard focus and shortcuts belong to the active window, so the keys wait for it.
        QVERIFY(QTest::qWaitForWindowActive(box));
        auto* field = box->findChild<QLineEdit*>();
        field->setFocus();
        c.type(field);
        QTest::keyClick(field, Qt::Key_Return);
      });
      QCOMPARE(QtDialogs().InputBox("Lëtzeburgesch Verben", "Konjugatioun vu wellechem Verb", ""), c.result);
    }
  }

  void cancelledInputBoxReturnsTheDefault() {
    WhenShown<QInputDialog>([](QInputDialog* box) {
      // The field is changed before the cancel, so that a result of 20 shows the new text was
      // dropped and not merely that nothing was entered.
      box->setTextValue(u"7"_s);
      box->reject();
    });
    QCOMPARE(QtDialogs().InputBox("Lëtzeburgesch Verben", "Zuel vun de Foen", "20"), std::string("20"));
  }

  // Only "Jo" says yes; Esc and the closed box say no.
  void questionAsksWithJoAndNeen_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Jo") << u"Jo"_s << true;
    QTest::newRow("Neen") << u"Neen"_s << false;
    QTest::newRow("Esc") << u"Esc"_s << false;
    QTest::newRow("closed") << u"closed"_s << false;
  }

  void questionAsksWithJoAndNeen() {
    QFETCH(QString, how);
    QFETCH(bool, yes);
    QStringList buttons;
    QString caption, text, defaultButton;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
      caption = box->windowTitle();
      text = box->text();
      for (QAbstractButton* button : box->buttons()) buttons << button->text();
      // Without a default button the string stays empty and the last comparison fails, with no
      // null pointer followed.
      if (box->defaultButton()) defaultButton = box->defaultButton()->text();
      // "Jo" and "Neen" click their buttons; the other two rows press none, and Confirm still has
      // to come back with false.
      if (how == u"Jo"_s) box->button(QMessageBox::Yes)->click();
      else if (how == u"Neen"_s) box->button(QMessageBox::No)->click();
      else if (how == u"Esc"_s) QTest::keyClick(box, Qt::Key_Escape);
      else box->close();
    });
    QCOMPARE(QtDialogs().Confirm("Fortschrëtt läschen", "Alles läschen?"), yes);
    QCOMPARE(caption, u"Fortschrëtt läschen"_s);
    QCOMPARE(text, u"Alles läschen?"_s);
    // The order of the buttons depends on the platform's style, so only the set of captions is
    // compared.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{u"Jo"_s, u"Neen"_s}));
    // With "Neen" as the default, an Enter pressed without reading does not say yes.
    QCOMPARE(defaultButton, u"Neen"_s);
  }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
