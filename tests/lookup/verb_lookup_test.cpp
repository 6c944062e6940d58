/*
 * Drives LookUpVerb from the typed answer to what the learner sees: heading, notes, working entry
 * and the cells of two tenses. Small verb lists are parsed from fixture lines, several tests
 * sharing one of them, and expected texts are put together from the note constants and builders. A
 * listed verb gets one note about its participle; an unlisted one is split into prefix and base
 * and gets a warning, the rule applied and a closing remark, in that order. The comparisons are
 * exact, so a change in wording, in a closing "\r" or in the order of the notes fails here.
 */
#include "lookup/verb_lookup.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "lexicon/verb_lexicon.h"
#include "lexicon/verb_list.h"
#include "tests/support/fixture_line.h"

namespace {

// The notes as the learner reads them; the verb-dependent pieces are filled in.
std::string UnknownNote(const std::string& verb) {
  // The caller passes the verb with its first letter already raised, as in "Bemierken", because
  // the note opens with it. The closing "\r" is part of the expected text.
  return "\"" + verb +
         "\" ass e Verb, dat de \"Quirbel2\" Programm net kennt! Déi affichéiert Konjugatioun ass ouni "
         "Garantie a kann een oder méi Fehler opweisen!\r";
}
// Expected when neither the verb nor its base is listed and no inseparable prefix or French ending
// applies. Unlike the first note it has no "\r" at its end.
const std::string kRegular =
    "De Programm huet keng kloer Indikatiounen iwwert d'Konjugatioun (notamment wat eng eventuell "
    "Metaphonèse ugeet) fond an ët wéi e regelméissegt Verb, ënner Berücksichtigung vun den "
    "Orthographiesregele, konjugéiert: Partizip = ge- + Radical + -t.";
// The variant for an inseparable prefix over an unlisted base: "begoen" gives "begot", so the text
// has to say that ge- is left out and name the prefix.
std::string RegularInseparable(const std::string& prefix) {
  return "De Programm huet keng kloer Indikatiounen iwwert d'Konjugatioun (notamment wat eng eventuell "
         "Metaphonèse ugeet) fond an ët wéi e regelméissegt Verb, ënner Berücksichtigung vun den "
         "Orthographiesregele, konjugéiert: Partizip = Radical + -t (ouni ge-, well \"" +
         prefix + "\" ee net separable Prefix zë si schéngt).";
}
// Expected for an unlisted verb in -éieren for which no prefix was accepted; the participle then
// goes without ge-, as in "organiséiert".
const std::string kFrench =
    "D'Endung \"éieren\" suggeréiert dass d'Verb direkt aus dem Franséischen iwwerholl ass. De Programm "
    "geet duefir dervun aus dass de Partizip d'Form \"Radical + -t\" huet.";
// The closing remark names the auxiliary that was not chosen: this one goes with a guessed hunn,
// the next with a sinn taken over from the base. If "sech" was typed, the remark about the dative
// stands in place of both.
const std::string kMaybeSinn = "Net auszëschléissen datt d'Verb mat \"sinn\" konjugéiert misst ginn!\r";
const std::string kMaybeHunn = "Net auszëschléissen datt d'Verb mat \"hunn\" konjugéiert misst ginn!\r";
const std::string kMaybeDative =
    "Keng Garantie datt dëst Verb eng Pronominalform huet; och net auszeschléissen datt et mam Dativ "
    "konjugéiert misst ginn!";
const std::string kHeading = "Konjugatioun vum Verb: ";

// Builds a list through the real parser, one line per verb. The order of the lines is kept in the
// text, which matters where two entries match the same typed verb.
TVerbs0 Lexicon(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\n";
  return ParseVerbList(bytes);
}

// The verbs of the worked examples, and three more for the prefix and case rules.
const TVerbs0& Fixture() {
  // Parsed on first use and then shared by the tests, which get it as const. In the code column
  // "--  HS M" stands for no kind, no reflexive case, auxiliary H, prefix type S and participle
  // type M, as the worked examples confirm field by field.
  static const TVerbs0 verbs = Lexicon({
      FixtureLine("mierken", "--  H- T", "merken", "remarquer"),
      FixtureLine("kafen", "--  H- T", "kaufen", "acheter"),
      FixtureLine("sträichen", "--  H- M", "streichen", "peindre", "gestrach"),
      FixtureLine("fueren", "--  S- I", "fahren", "conduire", "gefuer"),
      FixtureLine("reenen", "I-  H- T", "regnen", "pleuvoir"),
      FixtureLine("un-sträichen", "--  HS M", "anstreichen", "peindre", "gestrach"),
      FixtureLine("wäschen", "-A  H- N", "waschen", "laver"),
      FixtureLine("bréngen", "--  H- I", "bringen", "apporter", "bruecht"),
      FixtureLine("leeschten", "PD  H- T", "leisten", "se permettre"),
  });
  return verbs;
}

// The prefix type comes before the auxiliary here, while the code column of a fixture line has
// them the other way round: "HS" there is "S", "H" here. Being strings, swapped values would still
// compile.
struct Fields {
  std::string Infinitive, Kind, ReflexiveCase, PrefixType, Auxiliary, ParticipleType, Participle;
};

// The translations are not compared, and the argument named what labels a failure with the answer
// that led to it.
void ExpectFields(const TVerb0& verb, const Fields& f, const std::string& what) {
  EXPECT_EQ(verb.Infinitive, f.Infinitive) << what;
  EXPECT_EQ(verb.Kind, f.Kind) << what;
  EXPECT_EQ(verb.ReflexiveCase, f.ReflexiveCase) << what;
  EXPECT_EQ(verb.PrefixType, f.PrefixType) << what;
  EXPECT_EQ(verb.Auxiliary, f.Auxiliary) << what;
  EXPECT_EQ(verb.ParticipleType, f.ParticipleType) << what;
  EXPECT_EQ(verb.Participle, f.Participle) << what;
}

// The typed answer and the shown verb can differ: "sech kafen" is shown as "kafen", because the
// listed entry has no reflexive case.
struct Example {
  std::string typed, shown;
  std::vector<std::string> notes;
  Fields entry;
  std::string perfekt11, plusquamperfekt23;  // cells (1, 1) and (2, 3)
};

// Listed verbs come first, then unlisted ones that borrow from a base. For "verfueren" the base
// "fueren" supplies sinn and "gefuer"; the ge- is cut off and the prefix set in front, giving
// "verfuer". In the entries "?" marks what is not known of an unlisted verb, and a small "t" a
// regular participle without ge-. The stored "be" of "bemierken" is just the prefix, to which the
// cells add "mierkt".
TEST(LookUpVerb, WorkedExamples) {
  const Example examples[] = {
      {"kafen",
       "kafen",
       {"\"Kafen\" huet e Partizip vun der Form: ge- + Radical + -t."},
       {"kafen", "-", "-", "-", "H", "T", "-"},
       "ech hu gekaaft",
       "si hate gekaaft"},
      {"usträichen",
       "usträichen",
       {"\"Usträichen\" huet e Partizip mat Metaphonèse."},
       {"un-sträichen", "-", "-", "S", "H", "M", "gestrach"},
       "ech hunn ugestrach",
       "si haten ugestrach"},
      {"sech wäschen",
       "sech wäschen",
       {"\"Wäschen\" huet e Partizip vun der Form: ge- Radical [+ -en]."},
       {"wäschen", "P", "A", "-", "H", "N", "-"},
       "ech hu mech gewäschen",
       "si hate sech gewäschen"},
      {"sech kafen",
       "kafen",
       {"\"Kafen\" huet e Partizip vun der Form: ge- + Radical + -t."},
       {"kafen", "-", "-", "-", "H", "T", "-"},
       "ech hu gekaaft",
       "si hate gekaaft"},
      {"reenen",
       "reenen",
       {"\"Reenen\" huet e Partizip vun der Form: ge- + Radical + -t."},
       {"reenen", "I", "-", "-", "H", "T", "-"},
       "------",
       "------"},
      {"bemierken",
       "bemierken",
       {UnknownNote("Bemierken"),
        "De Programm geet dervun aus dass \"be\" ee net separable Prefix ass an d'Verb ähnlech wéi "
        "\"mierken\" (awer ouni ge-) konjugéiert gëtt, also: Partizip = Radical + -t (ouni ge-).\r",
        kMaybeSinn},
       {"be-mierken", "?", "?", "I", "H", "t", "be"},
       "ech hu bemierkt",
       "si hate bemierkt"},
      {"verfueren",
       "verfueren",
       {UnknownNote("Verfueren"),
        "De Programm geet dervun aus dass \"ver\" ee net separable Prefix ass an d'Verb ähnlech wéi "
        "\"fueren\" (awer ouni ge-) konjugéiert gëtt, also: Partizip = onregelméisseg.\r",
        kMaybeHunn},
       {"ver-fueren", "?", "?", "I", "S", "I", "verfuer"},
       "ech si verfuer",
       "si ware verfuer"},
      {"ofsträichen",
       "ofsträichen",
       {UnknownNote("Ofsträichen"),
        "De Programm geet dervun aus dass \"of\" ee separable Prefix ass an d'Verb 't selwecht wéi "
        "\"sträichen\" konjugéiert gëtt, also: Partizip mat Metaphonèse.\r",
        kMaybeSinn},
       {"of-sträichen", "?", "?", "S", "H", "M", "gestrach"},
       "ech hunn ofgestrach",
       "si haten ofgestrach"},
      {"organiséieren",
       "organiséieren",
       {UnknownNote("Organiséieren"), kFrench, kMaybeSinn},
       {"organiséieren", "?", "?", "-", "H", "t", ""},
       "ech hunn organiséiert",
       "si haten organiséiert"},
      {"schwammen",
       "schwammen",
       {UnknownNote("Schwammen"), kRegular, kMaybeSinn},
       {"schwammen", "?", "?", "-", "H", "T", ""},
       "ech hu geschwammt",
       "si hate geschwammt"},
      {"begoen",
       "begoen",
       {UnknownNote("Begoen"), RegularInseparable("be"), kMaybeSinn},
       {"be-goen", "?", "?", "I", "H", "t", "be"},
       "ech hu begot",
       "si hate begot"},
      {"sech bemierken",
       "sech bemierken",
       {UnknownNote("Bemierken"),
        "De Programm geet dervun aus dass \"be\" ee net separable Prefix ass an d'Verb ähnlech wéi "
        "\"mierken\" (awer ouni ge-) konjugéiert gëtt, also: Partizip = Radical + -t (ouni ge-).\r",
        kMaybeDative},
       {"be-mierken", "P", "?", "I", "H", "t", "be"},
       "ech hu mech bemierkt",
       "si hate sech bemierkt"},
      // A pronominal verb takes hunn, though its base takes sinn.
      {"sech verfueren",
       "sech verfueren",
       {UnknownNote("Verfueren"),
        "De Programm geet dervun aus dass \"ver\" ee net separable Prefix ass an d'Verb ähnlech wéi "
        "\"fueren\" (awer ouni ge-) konjugéiert gëtt, also: Partizip = onregelméisseg.\r",
        kMaybeDative},
       {"ver-fueren", "P", "?", "I", "H", "I", "verfuer"},
       "ech hu mech verfuer",
       "si hate sech verfuer"},
  };
  // The two cells lie at opposite ends of the tables, first person singular and third person
  // plural, so both the auxiliary's forms and the n before the next word are covered: "hu gekaaft"
  // but "hunn ugestrach".
  for (const Example& e : examples) {
    const VerbLookup result = LookUpVerb(e.typed, Fixture(), false);
    EXPECT_TRUE(result.Runs) << e.typed;
    EXPECT_EQ(result.Heading, kHeading + e.shown);
    EXPECT_EQ(result.Notes, e.notes) << e.typed;
    ExpectFields(result.WorkingEntry, e.entry, e.typed);
    EXPECT_EQ(result.Perfekt.Cell(1, 1), e.perfekt11) << e.typed;
    EXPECT_EQ(result.Plusquamperfekt.Cell(2, 3), e.plusquamperfekt23) << e.typed;
  }
}

// The limit is four bytes, not four letters: "ass" has three and is refused, while "ëss" has four
// in UTF-8, where ë takes two, and runs.
TEST(LookUpVerb, LengthTestCountsBytesBeforeSechIsRemoved) {
  const std::pair<std::string, bool> cases[] = {
      {"", false}, {"a", false}, {"ass", false}, {"ëss", true}, {"sech", true}, {"sech ", true},
  };
  for (const auto& [answer, runs] : cases) {
    const VerbLookup result = LookUpVerb(answer, Fixture(), false);
    EXPECT_EQ(result.Runs, runs) << answer;
    // A refused answer must leave the heading and notes empty, so nothing of a lookup is left to
    // show.
    if (!runs) {
      EXPECT_TRUE(result.Notes.empty()) << answer;
      EXPECT_TRUE(result.Heading.empty()) << answer;
    }
  }
  // The whole answer has seven bytes and passes, though "ab" alone would be too short. The a
  // before b is read as "an" without its n, which makes the entry "an-b" with the base "b".
  const VerbLookup ab = LookUpVerb("sech ab", Fixture(), false);
  EXPECT_EQ(ab.Heading, kHeading + "sech ab");
  EXPECT_EQ(ab.Notes, (std::vector<std::string>{UnknownNote("Ab"), kRegular, kMaybeDative}));
  ExpectFields(ab.WorkingEntry, {"an-b", "P", "?", "S", "H", "T", ""}, "sech ab");

  // With "sech " nothing remains as the verb, yet the lookup runs on and treats the empty string
  // as an unlisted regular verb.
  const VerbLookup empty = LookUpVerb("sech ", Fixture(), false);
  EXPECT_EQ(empty.Heading, kHeading + "sech ");
  EXPECT_EQ(empty.Notes, (std::vector<std::string>{UnknownNote(""), kRegular, kMaybeDative}));
}

// The heading repeats the answer as typed, whereas the note raises the first letter: "sechwäschen"
// is quoted as "Sechwäschen". A leading blank leaves nothing to raise.
TEST(LookUpVerb, SechOnlyInLowerCaseWithOneBlankAtTheStart) {
  const std::pair<std::string, std::string> cases[] = {
      {"Sech wäschen", "Sech wäschen"}, {" sech wäschen", " sech wäschen"}, {"sechwäschen", "Sechwäschen"}};
  for (const auto& [answer, quoted] : cases) {
    const VerbLookup result = LookUpVerb(answer, Fixture(), false);
    EXPECT_EQ(result.Heading, kHeading + answer);
    EXPECT_EQ(result.Notes, (std::vector<std::string>{UnknownNote(quoted), kRegular, kMaybeSinn})) << answer;
    // Without a recognised "sech " the cells must hold no reflexive pronoun, even though the word
    // stands in the heading.
    EXPECT_EQ(result.Perfekt.Cell(1, 1).find("mech"), std::string::npos) << answer;
  }
  // Only the first blank belongs to "sech ": the rest is the typed verb, not listed.
  const VerbLookup twoBlanks = LookUpVerb("sech  wäschen", Fixture(), false);
  EXPECT_EQ(twoBlanks.Heading, kHeading + "sech  wäschen");
  EXPECT_EQ(twoBlanks.Notes, (std::vector<std::string>{UnknownNote(" wäschen"), kRegular, kMaybeDative}));
}

TEST(LookUpVerb, PronominalEntriesAndUnlistedReflexives) {
  // Listed as pronominal and dative: "sech" is shown although not typed.
  const VerbLookup listed = LookUpVerb("leeschten", Fixture(), false);
  // The codes "PD" bring in the dative "mir" in the first person; in the third person the pronoun
  // is "sech" as for the accusative.
  EXPECT_EQ(listed.Heading, kHeading + "sech leeschten");
  EXPECT_EQ(listed.Perfekt.Cell(1, 1), "ech hu mir geleescht");
  EXPECT_EQ(listed.Plusquamperfekt.Cell(2, 3), "si hate sech geleescht");

  // Over the same base an unlisted verb takes neither its kind nor its dative.
  const VerbLookup plain = LookUpVerb("erleeschten", Fixture(), false);
  // The base "leeschten" is found and pronominal, but that does not pass to "erleeschten", so no
  // pronoun appears unless "sech" is typed.
  EXPECT_EQ(plain.Perfekt.Cell(1, 1), "ech hunn erleescht");
  const VerbLookup reflexive = LookUpVerb("sech erleeschten", Fixture(), false);
  // All six cells are spelled out because the pronoun changes with the person, and with it the n
  // of the auxiliary: "hunn äis" before a vowel, "hu sech" before s. The array counts from zero,
  // the cells from one.
  const char* const accusative[2][3] = {{"ech hu mech erleescht", "du hues dech erleescht", "hien huet sech erleescht"},
                                        {"mir hunn äis erleescht", "dir hutt iech erleescht", "si hu sech erleescht"}};
  for (int number = 1; number <= 2; ++number)
    for (int person = 1; person <= 3; ++person)
      EXPECT_EQ(reflexive.Perfekt.Cell(number, person), accusative[number - 1][person - 1]);
  // The cells use the accusative as a guess, which is why the remark on a possible dative has to
  // accompany them.
  EXPECT_EQ(reflexive.Notes.back(), kMaybeDative);
}

// The second "kafen" has the codes for sinn and type N, so "ech si gekafen" proves that the later
// line won. "usträichen" fits both "un-sträichen" and the later entry without hyphen, and again
// the later one is taken; "unsträichen" fits the hyphenated entry alone.
TEST(LookUpVerb, TheLastOfTwoMatchingEntriesWins) {
  const TVerbs0 verbs = Lexicon({
      FixtureLine("kafen", "--  H- T", "kaufen", "acheter"),
      FixtureLine("un-sträichen", "--  HS M", "anstreichen", "peindre", "gestrach"),
      FixtureLine("kafen", "--  S- N", "kaufen", "acheter"),
      FixtureLine("usträichen", "--  H- T", "?", "?"),
  });
  const VerbLookup kafen = LookUpVerb("kafen", verbs, false);
  EXPECT_EQ(kafen.Notes, (std::vector<std::string>{"\"Kafen\" huet e Partizip vun der Form: ge- Radical [+ -en]."}));
  EXPECT_EQ(kafen.Perfekt.Cell(1, 1), "ech si gekafen");
  EXPECT_EQ(LookUpVerb("usträichen", verbs, false).WorkingEntry.Infinitive, "usträichen");
  EXPECT_EQ(LookUpVerb("unsträichen", verbs, false).WorkingEntry.Infinitive, "un-sträichen");
}

// These answers look close to a listed verb but must go the way of unlisted ones: a hyphen, a
// capital or a blank at the end is enough to miss the entry.
TEST(LookUpVerb, TypedFormsThatAreNotListed) {
  struct Case {
    std::string typed;
    std::vector<std::string> notes;
    std::string infinitive;
  };
  const Case cases[] = {
      // A typed hyphen is kept: "un" over the base "-sträichen", which is not listed.
      {"un-sträichen", {UnknownNote("Un-sträichen"), kRegular, kMaybeSinn}, "un--sträichen"},
      {"Kafen", {UnknownNote("Kafen"), kRegular, kMaybeSinn}, "Kafen"},
      {"kafen ", {UnknownNote("Kafen "), kRegular, kMaybeSinn}, "kafen "},
      // French in -éieren only without a prefix: gehéieren is "ge" over héieren.
      {"gehéieren", {UnknownNote("Gehéieren"), RegularInseparable("ge"), kMaybeSinn}, "ge-héieren"},
      {"reparéieren", {UnknownNote("Reparéieren"), kFrench, kMaybeSinn}, "reparéieren"},
  };
  for (const Case& c : cases) {
    const VerbLookup result = LookUpVerb(c.typed, Fixture(), false);
    EXPECT_EQ(result.Notes, c.notes) << c.typed;
    EXPECT_EQ(result.WorkingEntry.Infinitive, c.infinitive) << c.typed;
  }
  // The full spelling with n and without hyphen is the counterpart: it does reach the listed entry
  // and gets its single note.
  EXPECT_EQ(LookUpVerb("unsträichen", Fixture(), false).Notes,
            (std::vector<std::string>{"\"Unsträichen\" huet e Partizip mat Metaphonèse."}));
}

// The stored participle decides the result. "gestrach" stays whole behind "ge" and gives
// "gegestrach", "bruecht" has no ge- to lose and gives "verbruecht", and "wäschen" has none
// stored, so the entry holds just "be". The note mentions the missing ge- in the last case alone.
TEST(LookUpVerb, InseparablePrefixOverAListedBase) {
  struct Case {
    std::string typed, note, participle, perfekt11;
  };
  const std::string about = "De Programm geet dervun aus dass \"";
  const std::string like = " net separable Prefix ass an d'Verb ähnlech wéi \"";
  const std::string also = " konjugéiert gëtt, also:";
  const Case cases[] = {
      // "ge" itself keeps the "ge" of the stored participle.
      {"gesträichen", about + "ge\" ee" + like + "sträichen\"" + also + " Partizip mat Metaphonèse.\r", "gegestrach",
       "ech hu gegestrach"},
      // A stored participle without "ge" gets the prefix in front, and no remark.
      {"verbréngen", about + "ver\" ee" + like + "bréngen\"" + also + " Partizip = onregelméisseg.\r", "verbruecht",
       "ech hu verbruecht"},
      {"bewäschen",
       about + "be\" ee" + like + "wäschen\" (awer ouni ge-)" + also + " Partizip = Radical [+ -en] (ouni ge-).\r",
       "be", "ech hu bewäschen"},
  };
  for (const Case& c : cases) {
    const VerbLookup result = LookUpVerb(c.typed, Fixture(), false);
    // An ASSERT ends the test at once, which keeps the index below from reading past the end of a
    // shorter list.
    ASSERT_EQ(result.Notes.size(), 3u) << c.typed;
    EXPECT_EQ(result.Notes[1], c.note) << c.typed;
    EXPECT_EQ(result.WorkingEntry.Participle, c.participle) << c.typed;
    EXPECT_EQ(result.Perfekt.Cell(1, 1), c.perfekt11) << c.typed;
  }
}

TEST(LookUpVerb, SeparablePrefixOverAnUnlistedBase) {
  // Only the base verb is looked up, and exactly: un-sträichen is no base for sträichen.
  const TVerbs0 verbs = Lexicon({FixtureLine("un-sträichen", "--  HS M", "anstreichen", "peindre", "gestrach")});
  // With "sträichen" itself listed the same answer gives "ofgestrach"; here the base is missing,
  // so the regular "ofgesträicht" is expected, with ge- between prefix and stem.
  const VerbLookup result = LookUpVerb("ofsträichen", verbs, false);
  EXPECT_EQ(result.Notes, (std::vector<std::string>{UnknownNote("Ofsträichen"), kRegular, kMaybeSinn}));
  EXPECT_EQ(result.Perfekt.Cell(1, 1), "ech hunn ofgesträicht");
  EXPECT_EQ(LookUpVerb("opgoen", Fixture(), false).Perfekt.Cell(2, 2), "dir hutt opgegot");
}

TEST(LookUpVerb, ImpersonalCellsOnlyForListedVerbs) {
  const TVerbs0 lowerCase = Lexicon({FixtureLine("reenen", "i-  H- T", "regnen", "pleuvoir")});
  for (const TVerbs0* verbs : {&Fixture(), &lowerCase}) {
    const VerbLookup result = LookUpVerb("reenen", *verbs, false);
    for (int number = 1; number <= 2; ++number)
      for (int person = 1; person <= 3; ++person) {
        // An impersonal verb has one real form in each tense, third person singular with "ët"; the
        // other five cells hold dashes.
        const bool filled = number == 1 && person == 3;
        EXPECT_EQ(result.Perfekt.Cell(number, person), filled ? "ët huet gereent" : "------");
        EXPECT_EQ(result.Plusquamperfekt.Cell(number, person), filled ? "ët hat gereent" : "------");
      }
  }
  // An unlisted verb over an impersonal base is personal.
  const VerbLookup unlisted = LookUpVerb("ofreenen", Fixture(), false);
  // "ofreenen" takes the regular participle from "reenen" but not its kind, so the first person is
  // filled and the third has "hien" instead of "ët".
  EXPECT_EQ(unlisted.Perfekt.Cell(1, 1), "ech hunn ofgereent");
  EXPECT_EQ(unlisted.Perfekt.Cell(1, 3), "hien huet ofgereent");
  EXPECT_EQ(unlisted.Plusquamperfekt.Cell(2, 2), "dir hat ofgereent");
}

TEST(LookUpVerb, NoEnSettingReachesEveryCell) {
  const VerbLookup full = LookUpVerb("wäschen", Fixture(), false);
  const VerbLookup shortened = LookUpVerb("wäschen", Fixture(), true);
  for (int number = 1; number <= 2; ++number)
    for (int person = 1; person <= 3; ++person) {
      const std::string& form = full.Plusquamperfekt.Cell(number, person);
      // "gewäschen" is ten bytes long, because ä takes two. Checking the ending first makes sure
      // that the two bytes cut off below are the "en" of the participle.
      ASSERT_EQ(form.substr(form.size() - 10), "gewäschen");
      EXPECT_EQ(shortened.Plusquamperfekt.Cell(number, person), form.substr(0, form.size() - 2));
    }
  // The setting also works through a borrowed participle: "bewäschen" is unlisted and takes its
  // type from "wäschen".
  EXPECT_EQ(LookUpVerb("bewäschen", Fixture(), true).Perfekt.Cell(1, 1), "ech hu bewäsch");
  // The notes describe the kind of participle, with its "[+ -en]", and so stay the same whichever
  // setting is used.
  EXPECT_EQ(shortened.Notes, full.Notes);
}

}  // namespace

namespace {

// The second list reaches the lookup only joined to the first: then its verb is listed,
// conjugated as the entry says and without the notes for verbs the program does not know.
TEST(LookUpVerb, AVerbOfTheSecondListIsListedOnlyWhileJoined) {
  // "ginn" alone is in the first list, so "opginn" can still be conjugated there as "op" over a
  // known base; what tells the two lookups apart is the warning.
  VerbLexicon first, second;
  first.Verbs = Lexicon({FixtureLine("ginn", "--  H- I", "geben", "donner", "ginn")});
  second.Verbs = Lexicon({FixtureLine("op-ginn", "--  HS I", "aufgeben", "abandonner", "ginn")});
  // "Garantie" occurs in the warning for unknown verbs and in the dative remark, but not in the
  // notes expected for listed verbs.
  const auto unsure = [](const VerbLookup& lookup) {
    return std::any_of(lookup.Notes.begin(), lookup.Notes.end(),
                       [](const std::string& note) { return note.find("Garantie") != std::string::npos; });
  };
  const VerbLookup alone = LookUpVerb("opginn", first.Verbs, false);
  EXPECT_TRUE(unsure(alone));
  // The joined lexicon is a temporary that is gone after this statement, so the result must not
  // refer back into it: the checks below read it later.
  const VerbLookup joined = LookUpVerb("opginn", JoinedLexicons(first, second).Verbs, false);
  EXPECT_FALSE(unsure(joined));
  EXPECT_EQ(joined.WorkingEntry.Infinitive, "op-ginn");
  EXPECT_EQ(joined.WorkingEntry.German, "aufgeben");
  // The stored participle "ginn" has no ge-, so the separable prefix goes straight in front of it.
  EXPECT_EQ(joined.Perfekt.Cell(1, 1), "ech hunn opginn");
  EXPECT_EQ(joined.Plusquamperfekt.Cell(2, 1), "mir haten opginn");
}

}  // namespace
