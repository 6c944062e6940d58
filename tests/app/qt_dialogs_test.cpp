// The Qt dialogs, answered from a timer as a learner would answer them.

#include "app/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs answer on the dialog of type T once it is the active modal widget.
template <typename T>
void WhenShown(std::function<void(T*)> answer) {
  // Must be called before the dialog is opened: the opening call blocks, and this timer fires
  // inside the dialog's own event loop. The function is copied into the timer's lambda because the
  // parameter is gone by then.
  QTimer::singleShot(0, [answer] {
    QTRY_VERIFY(qobject_cast<T*>(QApplication::activeModalWidget()));
    answer(qobject_cast<T*>(QApplication::activeModalWidget()));
  });
}

}  // namespace

class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxShowsCaptionTextAndIcon() {
    for (const MessageIcon icon : {MessageIcon::Error, MessageIcon::Information}) {
      QString caption, text;
      QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
      // Capturing the locals by reference works because ShowMessage doesn't return until the box
      // is closed, so they are still alive. The click on Ok is what ends the box; the comparisons
      // below run afterwards.
      WhenShown<QMessageBox>([&](QMessageBox* box) {
        caption = box->windowTitle();
        text = box->text();
        shownIcon = box->icon();
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
      });
      QtDialogs().ShowMessage("Fehler", "Et ass keng Verbzäit ausgewielt!", icon);
      QCOMPARE(caption, QString("Fehler"));
      QCOMPARE(text, QString("Et ass keng Verbzäit ausgewielt!"));
      QCOMPARE(shownIcon, icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information);
    }
  }

  void inputBoxReturnsTheTypedText() {
    QString caption, prompt, shownDefault, cancel;
    // The shown values are read before the text is replaced, or the default would be seen as 7.
    WhenShown<QInputDialog>([&](QInputDialog* box) {
      caption = box->windowTitle();
      cancel = box->cancelButtonText();
      prompt = box->labelText();
      shownDefault = box->textValue();
      box->setTextValue("7");
      box->accept();
    });
    QCOMPARE(QtDialogs().InputBox("Lëtzeburgesch Verben", "Zuel vun de Foen", "20"), std::string("7"));
    QCOMPARE(caption, QString("Lëtzeburgesch Verben"));
    QCOMPARE(prompt, QString("Zuel vun de Foen"));
    QCOMPARE(shownDefault, QString("20"));
    QCOMPARE(cancel, QString("Ofbriechen"));
  }

  void cancelledInputBoxReturnsTheDefault() {
    WhenShown<QInputDialog>([](QInputDialog* box) {
      // A text is typed before cancelling, so the result tells a discarded entry (20) from one
      // that was kept (7).
      box->setTextValue("7");
      box->reject();
    });
    QCOMPARE(QtDialogs().InputBox("Lëtzeburgesch Verben", "Zuel vun de Foen", "20"), std::string("20"));
  }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
