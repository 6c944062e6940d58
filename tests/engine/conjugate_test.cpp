/*
 * Checks the exact text that Conjugate() and ConjugateWithParticiple() return, using verb entries
 * built by hand, so no shipped list is read. Most tests are tables of Case rows: ExpectAll passes
 * a row's entry and arguments to Conjugate() and compares the whole string, blanks included. The
 * named entries are constants shared by the tests, so changing a code in one changes the meaning
 * of rows in several tables. The last test joins the two functions: given the participle that an
 * entry builds itself, ConjugateWithParticiple() must return the same text as Conjugate().
 */
#include "engine/conjugate.h"

#include <gtest/gtest.h>

namespace {

// The arguments are all strings, so two codes in the wrong order still compile. The letter "I" is
// a valid code in three places with different effects: as kind it gives the pronoun "ët", as
// prefix type it keeps the prefix in front without a "ge" after it, and as participle type it
// takes the stored participle.
TVerb0 Entry(std::string infinitive, std::string kind, std::string reflexive, std::string prefix, std::string auxiliary,
             std::string participleType, std::string participle = "-") {
  TVerb0 verb;
  verb.Infinitive = std::move(infinitive);
  verb.Kind = std::move(kind);
  verb.ReflexiveCase = std::move(reflexive);
  verb.PrefixType = std::move(prefix);
  verb.Auxiliary = std::move(auxiliary);
  // "T" and "t" end the participle in -t, "N" and "n" in -en; the capital puts "ge" in front and
  // the small letter does not. "M" and "I" take the stored participle, and another code leaves the
  // bare stem.
  verb.ParticipleType = std::move(participleType);
  // Read for types "M" and "I" only: the default "-" shows up in none of the forms expected from
  // the other types.
  verb.Participle = std::move(participle);
  return verb;
}

// The stem "kaf" gets a double vowel before the -t, hence "gekaaft" and not "gekaft".
const TVerb0 kafen = Entry("kafen", "", "", "", "H", "T");
// Kind "P" adds the reflexive pronoun, and an empty case gives the accusative "mech" and "dech".
// The w of the stem turns into f before -t: "gefléift".
const TVerb0 fleiwen = Entry("fléiwen", "P", "", "", "H", "T");
// Differs from fleiwen only in the case. That shows in the first and second person singular, "mir"
// and "dir"; "sech" and "äis" are the same for both entries.
const TVerb0 fleiwenDative = Entry("fléiwen", "P", "D", "", "H", "T");
const TVerb0 reenen = Entry("reenen", "I", "", "", "H", "T");
// The auxiliary is left empty on purpose: whatever is not exactly "H" is conjugated with sinn, so
// this gives "ech si gefuer".
const TVerb0 fueren = Entry("fueren", "", "", "", "", "I", "gefuer");
// With prefix type "S" the stored participle is written without its prefix. Conjugate() puts "an"
// before "gestanen" and drops the n before g: "agestanen".
const TVerb0 anstoen = Entry("an-stoen", "", "", "S", "H", "I", "gestanen");
const TVerb0 halen = Entry("halen", "", "", "", "H", "N");
// The ending is written -ën after ee, and the no-en setting must remove it too: "geseeën" becomes
// "gesee".
const TVerb0 seeen = Entry("seeën", "", "", "", "H", "N");

// One call and its result. The fields stand in the order of Conjugate()'s parameters, and the rows
// fill them by position, so a field moved or inserted here shifts the values of every table.
struct Case {
  TVerb0 verb;
  std::string tense, number;
  int person;
  std::string gender;
  bool noEn;
  std::string expected;
};

// EXPECT_EQ lets the remaining rows run after a mismatch. A failure is reported at this one place
// for all tables, so the message prints the arguments to identify the row.
void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(Conjugate(c.verb, c.tense, c.number, c.person, c.gender, c.noEn), c.expected)
        << c.verb.Infinitive << " " << c.tense << " " << c.number << " " << c.person << " " << c.gender
        << (c.noEn ? " no-en" : "");
}

// One example or more for each main rule. In "ech hunn agestanen" two joins are decided
// separately: "an" loses its n before "gestanen", then "hunn" keeps both because the finished
// participle begins with a vowel.
TEST(Conjugate, WorkedExamples) {
  ExpectAll({
      {kafen, "Partizip", "", 0, "", false, "gekaaft"},
      {kafen, "Perfekt", "singulier", 1, "", false, "ech hu gekaaft"},
      {kafen, "Plusquamperfekt", "pluriel", 3, "", false, "si hate gekaaft"},
      {Entry("gehéieren", "", "", "", "H", "t"), "Perfekt", "singulier", 1, "", false, "ech hu gehéiert"},
      {Entry("rieden", "", "", "", "H", "T"), "Partizip", "", 0, "", false, "geriet"},
      {fleiwen, "Perfekt", "singulier", 1, "", false, "ech hu mech gefléift"},
      {fleiwenDative, "Perfekt", "singulier", 1, "", false, "ech hu mir gefléift"},
      {fleiwen, "Perfekt", "pluriel", 1, "", false, "mir hunn äis gefléift"},
      {fleiwen, "Perfekt", "singulier", 3, "f", false, "si huet sech gefléift"},
      {reenen, "Perfekt", "singulier", 3, "n", false, "ët huet gereent"},
      {fueren, "Perfekt", "singulier", 1, "", false, "ech si gefuer"},
      {fueren, "Plusquamperfekt", "singulier", 3, "m", false, "hie war gefuer"},
      {anstoen, "Perfekt", "singulier", 1, "", false, "ech hunn agestanen"},
      {Entry("op-maachen", "", "", "S", "H", "T"), "Perfekt", "pluriel", 2, "", false, "dir hutt opgemaacht"},
      {Entry("be-mierken", "", "", "I", "H", "t"), "Partizip", "", 0, "", false, "bemierkt"},
      {halen, "Partizip", "", 0, "", false, "gehalen"},
      {halen, "Partizip", "", 0, "", true, "gehal"},
      {seeen, "Partizip", "", 0, "", false, "geseeën"},
      {seeen, "Partizip", "", 0, "", true, "gesee"},
  });
}

TEST(Conjugate, AuxiliaryFormsInEveryPerson) {
  // A participle that begins with a vowel keeps every n, so the bare forms show.
  const TVerb0 hunn = Entry("op-iessen", "", "", "S", "H", "M", "giess");
  // The same entry with "S" as auxiliary, so the two halves of the table differ only in the
  // auxiliary and what it does to the pronoun: "hien hat" but "hie war".
  const TVerb0 sinn = Entry("op-iessen", "", "", "S", "S", "M", "giess");
  ExpectAll({
      {hunn, "Perfekt", "singulier", 1, "m", false, "ech hunn opgiess"},
      {hunn, "Perfekt", "singulier", 2, "m", false, "du hues opgiess"},
      {hunn, "Perfekt", "singulier", 3, "m", false, "hien huet opgiess"},
      {hunn, "Perfekt", "pluriel", 1, "m", false, "mir hunn opgiess"},
      {hunn, "Perfekt", "pluriel", 2, "m", false, "dir hutt opgiess"},
      {hunn, "Perfekt", "pluriel", 3, "m", false, "si hunn opgiess"},
      {hunn, "Plusquamperfekt", "singulier", 1, "m", false, "ech hat opgiess"},
      {hunn, "Plusquamperfekt", "singulier", 2, "m", false, "du has opgiess"},
      {hunn, "Plusquamperfekt", "singulier", 3, "m", false, "hien hat opgiess"},
      {hunn, "Plusquamperfekt", "pluriel", 1, "m", false, "mir haten opgiess"},
      {hunn, "Plusquamperfekt", "pluriel", 2, "m", false, "dir hat opgiess"},
      {hunn, "Plusquamperfekt", "pluriel", 3, "m", false, "si haten opgiess"},
      {sinn, "Perfekt", "singulier", 1, "m", false, "ech sinn opgiess"},
      {sinn, "Perfekt", "singulier", 2, "m", false, "du bass opgiess"},
      {sinn, "Perfekt", "singulier", 3, "m", false, "hien ass opgiess"},
      {sinn, "Perfekt", "pluriel", 1, "m", false, "mir sinn opgiess"},
      {sinn, "Perfekt", "pluriel", 2, "m", false, "dir sidd opgiess"},
      {sinn, "Perfekt", "pluriel", 3, "m", false, "si sinn opgiess"},
      {sinn, "Plusquamperfekt", "singulier", 1, "m", false, "ech war opgiess"},
      {sinn, "Plusquamperfekt", "singulier", 2, "m", false, "du waars opgiess"},
      {sinn, "Plusquamperfekt", "singulier", 3, "m", false, "hie war opgiess"},
      {sinn, "Plusquamperfekt", "pluriel", 1, "m", false, "mir waren opgiess"},
      {sinn, "Plusquamperfekt", "pluriel", 2, "m", false, "dir waart opgiess"},
      {sinn, "Plusquamperfekt", "pluriel", 3, "m", false, "si waren opgiess"},
  });
}

// Only the exact text "singulier" selects the singular; other text falls through to the plural.
// Gender counts in the third person singular alone, where anything but "f" and "n" gives "hien".
// The auxiliary code is compared exactly as well: "h" is not "H" and leads to "hien ass".
TEST(Conjugate, NumberPersonAndGender) {
  ExpectAll({
      {kafen, "Perfekt", "", 1, "", false, "mir hu gekaaft"},           // empty number is plural
      {kafen, "Perfekt", "Singulier", 1, "", false, "mir hu gekaaft"},  // exact comparison
      {kafen, "Perfekt", "pluriel", 2, "", false, "dir hutt gekaaft"},
      {kafen, "Plusquamperfekt", "pluriel", 2, "", false, "dir hat gekaaft"},
      {kafen, "Perfekt", "singulier", 3, "f", false, "si huet gekaaft"},
      {kafen, "Perfekt", "singulier", 3, "n", false, "hatt huet gekaaft"},
      {kafen, "Perfekt", "singulier", 3, "m", false, "hien huet gekaaft"},
      {kafen, "Perfekt", "singulier", 3, "", false, "hien huet gekaaft"},
      {kafen, "Perfekt", "singulier", 3, "F", false, "hien huet gekaaft"},
      {kafen, "Perfekt", "singulier", 1, "f", false, "ech hu gekaaft"},  // gender only for hien
      {kafen, "Perfekt", "pluriel", 3, "n", false, "si hu gekaaft"},
      {kafen, "Kondizional", "singulier", 1, "", false, "ech hat gekaaft"},  // any other tense
      {Entry("kafen", "", "", "", "h", "T"), "Perfekt", "singulier", 3, "", false, "hien ass gekaaft"},
      {Entry("kafen", "", "", "", "", "T"), "Perfekt", "singulier", 2, "", false, "du bass gekaaft"},
  });
}

// The kinds differ in how strictly they are compared: "i" works like "I", while "p" is not "P" and
// adds no pronoun. A reflexive case has no effect without kind "P". Conjugate() does not force
// hunn on reflexive verbs either, as "ech si mech gefuer" shows.
TEST(Conjugate, ImpersonalAndPronominalKinds) {
  // The reflexive pronoun stands between auxiliary and participle, so it decides the n of the
  // auxiliary: "si hate sech" but "mir hunn äis", although "gefléift" follows in both.
  ExpectAll({
      {reenen, "Perfekt", "singulier", 3, "f", false, "ët huet gereent"},  // impersonal beats gender
      {reenen, "Plusquamperfekt", "singulier", 3, "n", false, "ët hat gereent"},
      {reenen, "Perfekt", "singulier", 1, "", false, "ech hu gereent"},
      {reenen, "Perfekt", "pluriel", 3, "", false, "si hu gereent"},
      {Entry("reenen", "i", "", "", "H", "T"), "Perfekt", "singulier", 3, "m", false, "ët huet gereent"},
      {Entry("fléiwen", "p", "", "", "H", "T"), "Perfekt", "singulier", 1, "", false, "ech hu gefléift"},
      {reenen, "Partizip", "", 0, "", false, "gereent"},
      {fleiwen, "Partizip", "", 0, "", false, "gefléift"},
      {fleiwenDative, "Perfekt", "singulier", 2, "", false, "du hues dir gefléift"},
      {fleiwenDative, "Perfekt", "singulier", 3, "m", false, "hien huet sech gefléift"},
      {fleiwenDative, "Perfekt", "pluriel", 1, "", false, "mir hunn äis gefléift"},
      {fleiwenDative, "Perfekt", "pluriel", 2, "", false, "dir hutt iech gefléift"},
      {fleiwenDative, "Plusquamperfekt", "pluriel", 3, "", false, "si hate sech gefléift"},
      {fleiwen, "Plusquamperfekt", "singulier", 2, "", false, "du has dech gefléift"},
      {Entry("kafen", "", "D", "", "H", "T"), "Perfekt", "singulier", 1, "", false, "ech hu gekaaft"},
      {Entry("fueren", "P", "", "", "S", "I", "gefuer"), "Perfekt", "singulier", 1, "", false, "ech si mech gefuer"},
  });
}

// A final n or nn falls away before the next word or part, in these rows before g, k, l, m, s and
// w, and stays before a vowel, d or h. Vowels such as ë and ä take two bytes in UTF-8, so a test
// of the first byte against plain letters would miss "sinn ëmgefuer" and "haten äis".
TEST(Conjugate, NRuleAtEveryJoin) {
  ExpectAll({
      // inseparable prefix and base infinitive
      {Entry("kennen-léieren", "", "", "I", "H", "t"), "Partizip", "", 0, "", false, "kenneléiert"},
      {Entry("un-dinn", "", "", "I", "H", "t"), "Partizip", "", 0, "", false, "undit"},
      // separable prefix and participle
      {Entry("un-sträichen", "", "", "S", "H", "M", "gestrach"), "Perfekt", "singulier", 1, "", false,
       "ech hunn ugestrach"},
      {Entry("an-huelen", "", "", "S", "H", "M", "geholl"), "Partizip", "", 0, "", false, "ageholl"},
      {Entry("eran-kommen", "", "", "S", "S", "M", "komm"), "Partizip", "", 0, "", false, "erakomm"},
      {Entry("eran-iessen", "", "", "S", "H", "t"), "Partizip", "", 0, "", false, "eraniesst"},
      // pronoun and auxiliary
      {fueren, "Plusquamperfekt", "singulier", 3, "", false, "hie war gefuer"},
      {fueren, "Perfekt", "singulier", 3, "", false, "hien ass gefuer"},
      {kafen, "Perfekt", "singulier", 3, "", false, "hien huet gekaaft"},
      // auxiliary and reflexive pronoun, auxiliary and participle
      {fleiwen, "Perfekt", "singulier", 1, "", false, "ech hu mech gefléift"},
      {fleiwen, "Plusquamperfekt", "pluriel", 1, "", false, "mir haten äis gefléift"},
      {fueren, "Plusquamperfekt", "pluriel", 1, "", false, "mir ware gefuer"},
      {fueren, "Perfekt", "pluriel", 3, "", false, "si si gefuer"},
      {Entry("fueren", "", "", "", "S", "I", "dono"), "Perfekt", "singulier", 1, "", false, "ech sinn dono"},
      {Entry("fueren", "", "", "", "S", "I", "ëmgefuer"), "Perfekt", "singulier", 1, "", false, "ech sinn ëmgefuer"},
  });
}

// The stem is the infinitive without its last two characters, not bytes: "seeën" gives "see",
// though ën is three bytes long. Infinitives too short for that must still work: "ab" and "" leave
// an empty stem and give "get", while "x" is kept whole and gives "gext". Spelling changes belong
// to the -t types: "ootmen" becomes "geotemt", but "rieden" with "N" keeps its d.
TEST(Conjugate, ParticipleFormation) {
  ExpectAll({
      {Entry("warten", "", "", "", "H", "T"), "Partizip", "", 0, "", false, "gewart"},  // one t only
      {Entry("warten", "", "", "", "H", "t"), "Partizip", "", 0, "", false, "wart"},
      {Entry("rieden", "", "", "", "H", "t"), "Partizip", "", 0, "", false, "riet"},
      {Entry("studéieren", "", "", "", "H", "t"), "Partizip", "", 0, "", false, "studéiert"},
      {Entry("seeën", "", "", "", "H", "n"), "Partizip", "", 0, "", false, "seeën"},
      {Entry("seeën", "", "", "", "H", "n"), "Partizip", "", 0, "", true, "see"},
      {Entry("halen", "", "", "", "H", "n"), "Partizip", "", 0, "", false, "halen"},
      {Entry("leeën", "", "", "", "H", "T"), "Partizip", "", 0, "", false, "geleet"},  // ee+t stays t
      {Entry("eeën", "", "", "", "H", "N"), "Partizip", "", 0, "", false, "geeeën"},
      {Entry("een", "", "", "", "H", "N"), "Partizip", "", 0, "", false, "geeen"},  // stem "e" too short
      {kafen, "Partizip", "", 0, "", true, "gekaaft"},                              // the setting leaves T alone
      {Entry("fueren", "", "", "", "S", "M", "gefuer"), "Partizip", "", 0, "", true, "gefuer"},
      {Entry("kafen", "", "", "", "H", "?"), "Partizip", "", 0, "", false, "kaf"},  // bare stem
      {Entry("kafen", "", "", "", "H", ""), "Partizip", "", 0, "", false, "kaf"},
      {Entry("rieden", "", "", "", "H", "N"), "Partizip", "", 0, "", false, "gerieden"},  // no orthography
      {Entry("ab", "", "", "", "H", "T"), "Partizip", "", 0, "", false, "get"},
      {Entry("", "", "", "", "H", "T"), "Partizip", "", 0, "", false, "get"},
      {Entry("x", "", "", "", "H", "T"), "Partizip", "", 0, "", false, "gext"},
      {Entry("ëmbauen", "", "", "", "H", "T"), "Partizip", "", 0, "", false, "geëmbaut"},
      {Entry("spären", "", "", "", "H", "T"), "Partizip", "", 0, "", false, "gespäert"},
      {Entry("ootmen", "", "", "", "H", "T"), "Partizip", "", 0, "", false, "geotemt"},
      {Entry("fueren", "", "", "", "S", "M", ""), "Perfekt", "singulier", 1, "", false, "ech sinn "},
      {Entry("fueren", "", "", "", "S", "?"), "Partizip", "", 0, "", false, "fuer"},
  });
}

// Only "S" and "I" split the infinitive, and only at the first hyphen: "a-b-maachen" becomes "a" +
// "ge" + "b-maacht". With another code the hyphen stays in the result. "ge" goes after a separable
// prefix but before an inseparable one, as in "gebemierkt". A stored participle with type "I"
// prefix already contains the prefix, so "verfuer" is not given a second one.
TEST(Conjugate, PrefixTypesAndHyphens) {
  ExpectAll({
      {Entry("kafen", "", "", "S", "H", "T"), "Partizip", "", 0, "", false, "gekaaft"},  // no hyphen
      {Entry("kafen", "", "", "I", "H", "T"), "Partizip", "", 0, "", false, "gekaaft"},
      {Entry("op-maachen", "", "", "-", "H", "T"), "Partizip", "", 0, "", false, "geop-maacht"},
      {Entry("op-maachen", "", "", "s", "H", "T"), "Partizip", "", 0, "", false, "geop-maacht"},
      {Entry("ver-fueren", "", "", "I", "S", "I", "verfuer"), "Partizip", "", 0, "", false, "verfuer"},
      {Entry("be-mierken", "", "", "I", "H", "T"), "Partizip", "", 0, "", false, "gebemierkt"},
      {Entry("a-b-maachen", "", "", "S", "H", "T"), "Partizip", "", 0, "", false, "ageb-maacht"},
      {Entry("op-ver-kafen", "", "", "S", "H", "t"), "Partizip", "", 0, "", false, "opver-kaaft"},
  });
}

// Persons run from 1 to 3. Outside that range a compound tense gives an empty string, not a
// sentence with a gap, and for a reflexive verb no stray pronoun remains. "Partizip" ignores the
// person, which is why the tables can pass 0 there.
TEST(Conjugate, PersonOutsideTheTablesGivesEmptyText) {
  for (int person : {0, 4, -1, 1000}) {
    EXPECT_EQ(Conjugate(kafen, "Perfekt", "singulier", person, "", false), "") << person;
    EXPECT_EQ(Conjugate(fleiwen, "Plusquamperfekt", "pluriel", person, "", false), "") << person;
    EXPECT_EQ(Conjugate(kafen, "Partizip", "", person, "", false), "gekaaft") << person;
  }
}

// A given participle takes the n-rule of its own first letter, not of the built one's.
TEST(ConjugateWithParticiple, JoinsTheGivenParticipleAsConjugateJoinsItsOwn) {
  // Its own participle begins with h and keeps "hunn", while the given "gehéiert" begins with g
  // and needs "hu". Swapping the last word of a finished sentence would therefore leave the wrong
  // auxiliary.
  const TVerb0 heieren = Entry("héieren", "", "", "", "H", "I", "héieren");
  const TVerb0 goen = Entry("goen", "", "", "", "S", "I", "gaangen");
  // Has no no-en flag, unlike Case: the participle arrives complete, so there is no ending left to
  // drop.
  struct Given {
    TVerb0 verb;
    std::string tense, number;
    int person;
    std::string gender, participle, expected;
  };
  const Given cases[] = {
      {heieren, "Perfekt", "singulier", 1, "", "gehéiert", "ech hu gehéiert"},
      {heieren, "Perfekt", "singulier", 1, "", "héieren", "ech hunn héieren"},
      {goen, "Plusquamperfekt", "pluriel", 1, "", "gaang", "mir ware gaang"},
      {goen, "Plusquamperfekt", "singulier", 3, "m", "gaang", "hie war gaang"},
      {fleiwen, "Perfekt", "pluriel", 1, "", "gefléit", "mir hunn äis gefléit"},
      {fleiwenDative, "Perfekt", "singulier", 2, "", "gefléit", "du hues dir gefléit"},
      {reenen, "Plusquamperfekt", "singulier", 3, "f", "gereent", "ët hat gereent"},
      {anstoen, "Perfekt", "singulier", 1, "", "agestan", "ech hunn agestan"},
      {anstoen, "Partizip", "", 0, "", "agestan", "agestan"},  // as given: no prefix is added
      {kafen, "Perfekt", "singulier", 4, "", "kaaft", ""},
  };
  for (const Given& c : cases)
    EXPECT_EQ(ConjugateWithParticiple(c.verb, c.tense, c.number, c.person, c.gender, c.participle), c.expected)
        << c.verb.Infinitive << " " << c.participle;

  // With the participle the entry builds, every form is Conjugate()'s.
  for (const TVerb0& verb : {kafen, fleiwenDative, reenen, fueren, anstoen, halen, seeen})
    for (const bool noEn : {false, true})
      for (const char* tense : {"Partizip", "Perfekt", "Plusquamperfekt"})
        for (const char* number : {"singulier", "pluriel"})
          for (int person = 1; person <= 3; ++person)
            EXPECT_EQ(
                ConjugateWithParticiple(verb, tense, number, person, "f", Conjugate(verb, "Partizip", "", 0, "", noEn)),
                Conjugate(verb, tense, number, person, "f", noEn));
}

}  // namespace
