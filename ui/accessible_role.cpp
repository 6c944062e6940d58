#include "accessible_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kRoleProperty = "quirbelAccessibleRole";

// Asked for each class of the object, the object's own first: a marked widget is
// answered at once.
QAccessibleInterface* MarkedWidget(const QString&, QObject* object) {
  const QVariant role = object->property(kRoleProperty);
  if (!object->isWidgetType() || !role.isValid()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  static const bool installed = (QAccessible::installFactory(MarkedWidget), true);
  (void)installed;
  widget->setProperty(kRoleProperty, static_cast<int>(role));
}
