#include "about_notifier.h"

#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QVBoxLayout>

#include "ui/screen_scale.h"

TAboutNotifier::TAboutNotifier(QWidget* parent) : QFrame(parent), title_(new QLabel(this)), body_(new QLabel(this)) {
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(255, 255, 220));
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);

  title_->setObjectName("pnAboutTitle");
  body_->setObjectName("pnAboutText");
  SetScaledFont(title_, 17, true);
  SetScaledFont(body_, 15);
  body_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Scaled(10), Scaled(8), Scaled(10), Scaled(10));
  layout->addWidget(title_);
  layout->addWidget(body_);
  // Its window's shortcut, alive only while the panel is shown.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::hide);
  hide();
}

void TAboutNotifier::SetTitle(const std::string& title) {
  title_->setText(QString::fromStdString(title));
  setAccessibleName(title_->text());  // the panel, for a screen reader, by its title
}

void TAboutNotifier::SetText(const std::string& text) {
  text_ = text;
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  body_->setText(shown);
}

void TAboutNotifier::Popup() {
  // The wrapped body decides the height at the width the window gave.
  resize(width(), layout()->totalHeightForWidth(width()));
  show();
  raise();
}

void TAboutNotifier::mousePressEvent(QMouseEvent* event) {
  hide();
  event->accept();
}
