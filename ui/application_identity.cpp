#include "application_identity.h"

#include <QGuiApplication>

// The display name follows the application name. Set on its own, Qt would append it to
// every window title on X11 ("Lëtzebuergesch Verben: Partizip — Quirbel2").
void SetApplicationIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("Quirbel2"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUIRBEL_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(QUIRBEL_DESKTOP_ID));
}
