/*
 * Holds the help of the program as Luxembourgish text, line by line, and a second, shorter text
 * about its use in a browser. Each text is a list filled when its function is first called and
 * handed out by reference from then on; the two share no state and can be asked for in either
 * order. Nothing here reads the settings or the lexicon: menu names, captions, defaults and limits
 * are typed out in the sentences. The layout is part of the strings too, as empty lines and rows
 * of = and -.
 */
#include "help_text.h"

// The text repeats what other code decides, and nothing ties the two together at compile time. The
// captions "Fro" and "Äntwert" are kAskCaption and kAnswerCaption; headings such as "Punkten op
// 100" and "Méi Verben" are the Text of a row in kSettingRows. The 20 questions are those
// QuizSession::Start() begins with, and the five that a repetition is filled up to are
// kLeastExerciseLength: with three mistakes the learner gets these three and two drawn questions,
// as "Feeler widderhuelen" says. Whoever changes one of these must change the sentence here as
// well.
const std::vector<std::string>& HelpLines() {
  // One element is one line of the help, however many source lines it takes: adjacent literals are
  // joined, and only a comma ends the element. The first element is three literals but one string.
  // A piece that goes on needs its space before the closing quote, or two words run together. A
  // forgotten comma still compiles: "Hëllef:" and the row below it would become the one line
  // "Hëllef:-------". That row is counted in characters, not in bytes: "Hëllef:" has 7 characters,
  // 8 bytes in UTF-8, and 7 hyphens.
  static const std::vector<std::string> lines = {
      "Quirbel2 generéiert Exercicen iwwer d'Konjugatioun vun de lëtzebuergesche Verben (Partizip, Perfekt a "
      "Plusquamperfekt), mat Verben aus enger Lëscht vu 400 Wierder, a kann och de Perfekt (passé composé) an de "
      "Plusquamperfekt vun engem Verb uweisen.",
      "",
      "====================",
      "= De Programm-Menü =",
      "====================",
      "",
      "Menüpunkt \"Exercice\".",
      "=====================",
      "",
      "Neien Exercice:",
      "---------------",
      "Fänkt en neien Exercice un a setzt d'Zuel vun de richtegen a falschen Äntwerten op null. Dat brauch een, "
      "wann en Exercice fäerdeg ass, oder wann d'Zuel vun de Froe geännert gouf.",
      "",
      "Konjugatioun:",
      "-------------",
      "Weist de Perfekt an de Plusquamperfekt vun engem (bal) beléiwege lëtzebuergesche Verb; méi Detailer weider "
      "ënnen.",
      "",
      "Zoumaachen:",
      "-----------",
      "De Programm verloossen.",
      "",
      "Menüpunkt \"Astellungen\".",
      "========================",
      "",
      "Zuel vun de Froen:",
      "------------------",
      "Eragi wivill Froen den Exercice soll hunn; d'Virastellung ass 20. Fir datt dës Astellung aktiv gëtt, "
      "\"Neien Exercice\" am Menü \"Exercice\" wielen.",
      "",
      "Zäitenauswiel:",
      "--------------",
      "Hei gëtt ausgewielt, wéi eng Zäiten den Exercice freet: Partizip, Perfekt an/oder Plusquamperfekt.",
      "",
      "Punkten op 100:",
      "---------------",
      "Normalerweis ginn d'Punkte vergi wéi an der Schoul zu Lëtzebuerg, also mat engem Maximum vu 60. Ass "
      "d'Astellung \"Punkten op 100\" ausgewielt, gëtt matt engem Maximum vun 100 gerechent (wat dat selwecht wéi "
      "eng Erfollegsquote a Prozent ass).",
      "",
      "Keng Verben op -éieren:",
      "-----------------------",
      "Verben op -éieren, déi all reegelméisseg sinn, ginn net gefrot.",
      "",
      "Infinitiv verstoppen:",
      "---------------------",
      "De lëtzebuergeschen Infinitiv gëtt net gewisen, sou datt een och nach aus dem Franséischen oder dem "
      "Däitschen iwwersetze muss.",
      "",
      "-en Engunge wegloossen:",
      "-----------------------",
      "Bei de reegelméissege Verben, deenen hire Partizip net op -t ausgeet, ass d'Endung -en fakultativ. Mat dëser "
      "Astellung gëtt gewielt, ob de Programm se schreift oder net, am Exercice grad ewéi an de gewisene "
      "Konjugatiounen.",
      "",
      "Mat Ausnahm vun der Zuel vun de Froe, kënnen d'Astellungen och während dem Exercice geännert ginn.",
      "",
      "Menupunkt \"Hëllef\".",
      "===================",
      "",
      "Hëllef:",
      "-------",
      "Dëse Programm-Hëllefstext uweisen .",
      "",
      "Iwwer:",
      "------",
      "Weist Informatiounen iwwer de Programm \"Quirbel2\".",
      "",
      "====================",
      "= Exercice maachen =",
      "====================",
      "",
      "Mam Knäppchen \"Fro\" gëtt eng nei Fro gestallt: de Programm weist den Infinitiv, déi gefrote Zäit an "
      "d'Persoun (an der 3. Persoun Singulier och d'Geschlecht). Da gëtt dat konjugéiert Verb an d'Äntwertfeld "
      "getippt, mam betounte Pronom (\"du\" an net \"de\", \"mir\" an net \"mer\"), ausser bei den onperséinleche "
      "Verben, wou de Programm de Pronom \"ët\" erwaart (zum Beispill \"ët huet gereent\"); déi offiziell "
      "Schreifweis \"et\" gëtt och als richteg ugeholl, grad ewéi \"eis\" amplaz vun \"äis\".",
      "",
      "Nom Tippen dréckt een op \"Äntwert\": de Programm kontrolléiert d'Äntwert a bréngt d'Zuel vun de richtegen a "
      "falschen Äntwerten an déi aktuell Punktzuel op de leschte Stand.",
      "",
      "Wann all d'Froe gemaach sinn (20, oder esou vill wéi am Menü \"Astellungen\" agestallt), fänkt \"Neien "
      "Exercice\" en aneren Exercice un.",
      "",
      "===============================",
      "= D'Konjugatioun affichéieren =",
      "===============================",
      "",
      "De Programm kann och de Perfekt an de Plusquamperfekt vun engem Verb uweisen, dat ee selwer agëtt. Fir ee vun "
      "de 400 Verben aus senger Lëscht ass d'Resultat richteg; fir en anert Verb probéiert hien et ouni Garantie, "
      "virun allem well den Ëmlaut (Metaphonie) sech net viraussoe léisst.",
      "",
      "Hei puer Detailer, wat de Programm mécht a wivill ee sech op dat verloosse ka, wat hien errechent:",
      "",
      "1. D'Verben op -éieren, déi direkt vum Franséische kommen, hunn all e Partizip vun der Form Stamm + -t ouni "
      "ge-; hir Konjugatioun ass ëmmer richteg.",
      "",
      "2. Bei deenen anere Verbe sicht de Programm no engem Präfix an engem Basisverb; steet d'Basisverb a senger "
      "Lëscht, da konjugéiert hien no deem: no engem trennbare Präfix kënnt ge- hannert de Präfix (sträichen, "
      "gestrach, usträichen, ugestrach), no engem net trennbare fält et ewech (mierken, gemierkt, bemierken, "
      "bemierkt), egal wéi eng Zort Partizip et ass, a mat de Reegele vun der lëtzebuergescher Orthografie. Feeler "
      "komme vu Präfixen, déi hien net erkennt (oder falsch erkennt), a vun zesummegesate Verben, déi net wéi hiert "
      "Basisverb konjugéiert ginn (héieren, ech hunn héieren; gehéieren, ech hu gehéiert; de Programm gëtt ech hu "
      "gehéieren).",
      "",
      "3. Fënnt de Programm kee Präfix oder kee bekannt Basisverb, da mécht hien e Partizip ge- + Stamm + -t (ouni "
      "ge-, wann en net trennbare Präfix fonnt gouf); aner Forme vum Partizip ginn dann falsch eraus (rënnen, "
      "geronnen; de Programm gëtt gerënnt).",
      "",
      "4. Duebelpräfixe ginn net erkannt (agestoen, ech hunn agestanen; de Programm gëtt ech hunn agegestot).",
      "",
      "5. D'Hëllefsverb ass dat vum Basisverb, oder \"hunn\", wann d'Basisverb net an der Lëscht steet, wat falsch "
      "ka sinn (\"ech hunn ausgebrach\"); reflexiv Verbe kréien ëmmer \"hunn\", an dat ass ëmmer richteg.",
      "",
      "6. D'reflexiv Form vun engem Verb, dat net an der Lëscht steet, kritt ëmmer den Akkusativ; bei engem Verb mam "
      "Dativ ass d'Resultat falsch (sech fléiwen: de Programm weist \"ech hu mech gefléift\" amplaz vun \"ech hu mir "
      "gefléift\").",
      // Our own section: the commands, keys and allowances added since, and two rules.
      "",
      "======================",
      "= Zousätzlech Hëllef =",
      "======================",
      "",
      "Feeler erklären:",
      "----------------",
      "Am Menü \"Astellungen\": schreift bei enger falscher Äntwert op eng eegen Zeil ënnert de Knäppercher, wat fir "
      "e Feeler et war, zum Beispill \"Feeler: n-Regel\". Och ouni dës Astellung gesäit een d'Aart vum Feeler, wann "
      "een d'Maus op d'Feld mat \"Falsch!\" hält.",
      "",
      "Feeler nokucken:",
      "----------------",
      "Am Menü \"Exercice\": weist all déi falsch Äntwerte vum lafenden Exercice, wat getippt gouf, déi richteg Form "
      "an d'Aart vum Feeler, an driwwer fir all Zäit, wéi vill Froe gestallt a wéi vill dovu falsch beäntwert goufen. "
      "D'Fënster ka wärend dem Exercice opbleiwen; si weist all neie Feeler direkt.",
      "",
      "Feeler widderhuelen:",
      "--------------------",
      "Am Menü \"Exercice\": fänkt en neien Exercice mat de Froen un, déi falsch beäntwert goufen, an enger neier "
      "Reiefolleg; sinn et manner wéi fënnef, kommen nei Froen dobäi, bis et der fënnef sinn.",
      "",
      "Englesch Iwwersetzung:",
      "----------------------",
      "Am Menü \"Astellungen\": weist amplaz vun der franséischer Iwwersetzung déi englesch, wann de Programm eng "
      "kennt; déi däitsch bleift stoen. Normalerweis ass dës Astellung net ausgewielt.",
      "",
      "Espacen a Groussschreiwung net zielen:",
      "--------------------------------------",
      "Am Menü \"Astellungen\": eng Äntwert mat Espacen virdrun oder duerno, mat zwee Espacen amplaz vun engem oder "
      "mat "
      "engem grousse Buschtaf um Ufank gëtt och als richteg gezielt; hält een d'Maus op \"Richteg!\", weist de "
      "Programm, wat net gezielt gouf. Normalerweis ass dës Astellung net ausgewielt.",
      "",
      "Mat Enter äntweren:",
      "-------------------",
      "Am Menü \"Astellungen\": mat Enter gëtt d'Äntwert ofginn, an nach eng Kéier Enter stellt déi nächst Fro. "
      "Normalerweis ass dës Astellung net ausgewielt.",
      "",
      "Méi Verben:",
      "-----------",
      "Am Menü \"Astellungen\": \"Neien Exercice\", \"Fälleg Froen\" a \"Konjugatioun\" kennen nieft de 400 Verben aus "
      "der Lëscht och d'Verben aus enger zweeter Lëscht, a fir dës Verben ass d'Resultat vun der Konjugatioun och "
      "richteg. Normalerweis ass dës Astellung net ausgewielt.",
      "",
      "Fortschrëtt späicheren:",
      "-----------------------",
      "Am Menü \"Astellungen\": all Äntwerten an d'Astellunge gi gespäichert, a wann de Programm nees ufänkt, huet en "
      "dës Astellungen erëm. Normalerweis ass dës Astellung net ausgewielt, an da gëtt näischt gespäichert.",
      "",
      "Fortschrëtt läschen:",
      "--------------------",
      "Am Menü \"Astellungen\" an an der Fënster \"Fortschrëtt\": läscht alles, wat gespäichert ass, wann een d'Fro "
      "mat \"Jo\" beäntwert; da gëtt och näischt méi gespäichert.",
      "",
      "Fälleg Froen:",
      "-------------",
      "Am Menü \"Exercice\", wann de Fortschrëtt gespäichert gëtt: fänkt en neien Exercice mat de Formen un, déi "
      "fälleg sinn; sinn et der manner wéi d'Zuel vun de Froen, kommen nei Froen dobäi, an d'Hallschent vun den neie "
      "Froen üübt de Feeler, deen een am meeschte mécht.",
      "",
      "Fortschrëtt:",
      "------------",
      "Am Menü \"Exercice\": weist d'Äntwerte vun de leschten 30 Deeg, wéi vill Froe fir all Zäit gestallt a wéi vill "
      "dovu richteg beäntwert goufen, d'Feeler, d'Formen, déi haut an an den nächste 7 Deeg fälleg sinn, an d'Verben, "
      "déi vergiess goufen.",
      "",
      "Ctrl+1 bis Ctrl+6:",
      "------------------",
      "Ctrl+1 tippt é, Ctrl+2 è, Ctrl+3 ë, Ctrl+4 ä, Ctrl+5 ö a Ctrl+6 ü, grad ewéi déi sechs Knäppercher ënnert dem "
      "Äntwertfeld.",
      "",
      "Och richteg:",
      "------------",
      "Wou de Programm \"äis\" an \"ët\" schreift, ginn déi offiziell Schreifweisen \"eis\" an \"et\" och als "
      "richteg ugeholl. Richteg ass och en anere Partizip, deen d'Wierderbuch fir dat Verb gëtt (zum Beispill \"ech si "
      "gaang\" nieft \"ech si gaangen\"), an de Partizip mat oder ouni déi fakultativ Endung -en, egal wat bei \"-en "
      "Endunge wegloossen\" agestallt ass. Ass de Reflexivpronom am Wierderbuch fakultativ, da sinn d'Forme mat an "
      "ouni Reflexivpronom richteg (zum Beispill \"ech hunn ameséiert\" nieft \"ech hu mech ameséiert\"). Da steet "
      "\"Richteg!\", an hält een d'Maus op dat Feld, weist de Programm seng eege Form.",
      "",
      "D'n-Regel:",
      "----------",
      "En -n um Enn vun engem Wuert bleift nëmme stoen, wann dat nächst Wuert mat engem Vokal oder mat n, d, t, z oder "
      "h ufänkt, oder wa kee Wuert méi kënnt, um Enn vun engem Saz oder virun enger Paus; virun allen anere Buschtawe "
      "fält en ewech. Zum Beispill \"ech hunn agestanen\" (d'Endung -en vun \"agestanen\" bleift um Enn vum Saz), "
      "awer \"ech hu gemaach\"; \"hien huet\", awer \"hie war\". Dat gëllt tëscht alle Wierder vun der Form an och "
      "no engem trennbare Präfix (ugestrach).",
      "",
      "Hunn oder sinn:",
      "---------------",
      "\"Sinn\" kréien d'Verben, déi soen, datt ee vun enger Plaz op eng aner kënnt (goen, fueren, kommen, falen), "
      "oder "
      "datt een oder eppes anescht gëtt (wuessen, stierwen, aschlofen); all aner Verbe kréien \"hunn\", och déi "
      "reflexiv. Anescht ass et bei \"bleiwen\" a \"sinn\", déi och \"sinn\" kréien, a bei \"danzen\" an "
      "\"trëppelen\", déi \"hunn\" kréien, obwuel ee sech dobäi beweegt. \"Sinn\" kréien och \"begéinen\", "
      "\"geléngen\", \"geschéien\" a \"passéieren\", obwuel si dat net soen.",
  };
  // No string holds a line break and many are whole paragraphs, so the code that shows the text
  // has to separate the elements and wrap the long ones itself. The list is a function static: the
  // first call fills it, guarded by the language against two threads doing so at once, and later
  // calls return the same object without building it again. The reference stays valid until static
  // objects are destroyed at the end of the program, so a caller may keep it. To add lines to the
  // text a caller needs a copy, since the list is const.
  return lines;
}

// These lines tell what is different in the browser and lean on HelpLines() for the rest: "Mat
// Enter äntweren" and "Fortschrëtt späicheren" are named here but explained there. The list opens
// with an empty line, so that its banner stands apart when it is put after HelpLines(), whose last
// element is a paragraph. The section on Enter describes QuizSession::Submit(), which takes the
// button's step whether AnswerWithEnter is ticked or not; the main text describes EnterInAnswer(),
// which depends on that setting.
const std::vector<std::string>& PageHelpLines() {
  // The headings "Ctrl+1 bis Ctrl+6 am Browser" and "Fortschrëtt am Browser" have to stay distinct
  // from "Ctrl+1 bis Ctrl+6" and "Fortschrëtt" in HelpLines(), since the statements differ: there
  // the keys type a letter, here they belong to the browser and the six buttons do the typing.
  // Several sentences describe behaviour that is decided elsewhere and must follow it when it
  // changes: that Enter without an answer hands in nothing, that a letter goes to the end of the
  // answer, that only the page opened first saves, and that the file is called progress.sqlite.
  static const std::vector<std::string> lines = {
      "",
      "=======================",
      "= Quirbel2 am Browser =",
      "=======================",
      "",
      "Enter:",
      "------",
      "Am Äntwertfeld gëtt d'Äntwert mat Enter ofginn, an nach eng Kéier Enter stellt déi nächst Fro, och ouni "
      "\"Mat Enter äntweren\". Enter ouni Äntwert gëtt näischt of.",
      "",
      "Ctrl+1 bis Ctrl+6 am Browser:",
      "-----------------------------",
      "Am Browser gehéieren Ctrl+1 bis Ctrl+6 dem Browser selwer a tippen hei kee Buschtaf. Déi sechs Knäppercher "
      "ënnert dem Äntwertfeld tippen hire Buschtaf un d'Enn vun der Äntwert, wann een op si dréckt; mat Tab kënnt "
      "een och bei si.",
      "",
      "Fortschrëtt am Browser:",
      "-----------------------",
      "D'Internetsäit späichert de Fortschrëtt nëmmen an dësem Browser, a nëmme wann \"Fortschrëtt späicheren\" "
      "ausgewielt ass. Ass d'Internetsäit nach eng Kéier op, späichert nëmmen déi, déi als éischt opgemaach gouf.",
      "",
      "Fortschrëtt als Datei:",
      "----------------------",
      "Ënner \"Fortschrëtt\" späichert \"Fortschrëtt als Datei späicheren\" de Fortschrëtt als Datei "
      "progress.sqlite, déi de Programm Quirbel2 als säin eegene Fortschrëtt benotze kann; \"Fortschrëtt aus enger "
      "Datei lueden\" liest esou eng Datei vum Programm.",
      "",
      "Ouni Internet:",
      "--------------",
      "No dem éischte Besuch geet d'Internetsäit och ouni Internet.",
  };
  // This static is separate from the one in HelpLines(), though it has the same name: it is filled
  // by the first call of this function, and a program that never calls it never builds these
  // strings. To show both texts as one, copy HelpLines() and append this list to the copy; the
  // other way round, the browser's exceptions would come before the rules they depart from.
  return lines;
}
