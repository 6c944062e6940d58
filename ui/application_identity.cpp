#include "application_identity.h"

#include <QGuiApplication>

void SetApplicationIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("quirbel2"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUIRBEL_VERSION));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Quirbel2"));
  QGuiApplication::setDesktopFileName(QStringLiteral(QUIRBEL_DESKTOP_ID));
}
