/*
 * Adjacent literals are joined at compile time, so QUIRBEL_VERSION must itself be a string
 * literal.
 */
#include "about_text.h"

std::string AboutText() {
  return std::string("Quirbel2 ass ee Programm, deen Exercicen iwwert d'Konjugatioun vun de ") +
         "lëtzebuergesche Verben am Perfekt (passé composé) a Plusquamperfekt generéiert.\r\r" +
         "Versioun " QUIRBEL_VERSION ", geschriwwe mat C++ a Qt.";
}
