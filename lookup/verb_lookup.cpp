/*
 * Builds what the conjugation window shows for a typed verb: a heading, notes and two grids of
 * forms. LookUpVerb strips a leading "sech ", searches the lexicon and goes one of two ways: it
 * copies the listed entry, or puts together a provisional one from an assumed prefix and the codes
 * of its base verb. Both ways leave their result in WorkingEntry, from which the heading and the
 * grids are then made, so that entry has to be final before FillGrids runs. The lexicon itself is
 * only read.
 */
#include "verb_lookup.h"

#include <string_view>

#include "engine/conjugate.h"
#include "engine/letters.h"
#include "engine/word_tables.h"
#include "typed_forms.h"
#include "unlisted_verb.h"

namespace {

// The blank is part of the match, so a verb that merely begins with "sech" does not count as
// pronominal.
constexpr std::string_view kSech = "sech ";
constexpr int kNotFound = -1;
// The codes of a provisional entry that nothing has decided yet; no code test matches it.
constexpr char kUnknownCode = '?';
// The cells of an impersonal verb's other persons.
constexpr const char* kNoFormCell = "------";

// Every entry is visited: the last match wins.
template <typename Matches>
int FindLast(const TVerbs0& verbs, Matches matches) {
  int found = kNotFound;
  for (std::size_t i = 0; i < verbs.size(); ++i)
    if (matches(verbs[i].Infinitive)) found = static_cast<int>(i);
  return found;
}

// How a participle type is described: for a listed verb, and for a known base verb.
struct ParticiplePhrases {
  char type;
  // Both phrases begin with a blank because they are appended directly to other text.
  const char* listed;
  const char* base;
};
constexpr ParticiplePhrases kPhrases[] = {
    {'I', " huet en onregelméissege Partizip.", " Partizip = onregelméisseg."},
    {'M', " huet e Partizip mat Metaphonèse.", " Partizip mat Metaphonèse."},
    {'N', " huet e Partizip vun der Form: ge- Radical [+ -en].", " Partizip = ge- Radical [+ -en]."},
    {'T', " huet e Partizip vun der Form: ge- + Radical + -t.", " Partizip = ge- + Radical + -t."},
    {'n', " huet e Partizip vun der Form: Radical [+ -en] (ouni ge-).", " Partizip = Radical [+ -en] (ouni ge-)."},
    {'t', " huet e Partizip vun der Form: Radical + -t (ouni ge-).", " Partizip = Radical + -t (ouni ge-)."},
};

// Any other code has no phrase.
const ParticiplePhrases* PhrasesFor(const std::string& type) {
  for (const ParticiplePhrases& phrases : kPhrases)
    if (IsCode(type, phrases.type)) return &phrases;
  return nullptr;
}

// A code without a phrase gives an empty string, so the note is then just the quoted verb.
const char* ListedPhrase(const std::string& type) {
  const ParticiplePhrases* phrases = PhrasesFor(type);
  return phrases ? phrases->listed : "";
}

const char* BasePhrase(const std::string& type) {
  const ParticiplePhrases* phrases = PhrasesFor(type);
  return phrases ? phrases->base : "";
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void LookUpListed(const TVerb0& entry, const std::string& typed, bool pronominal, VerbLookup& out) {
  out.WorkingEntry = entry;
  // Changes the copy, not the lexicon. Where the entry's reflexive case is '-', a typed "sech "
  // has no effect and the entry keeps its kind.
  if (pronominal && !IsCode(entry.ReflexiveCase, '-')) out.WorkingEntry.Kind = "P";
  out.Notes.push_back(Quoted(CapitalizeFirst(typed)) + ListedPhrase(entry.ParticipleType));
}

// Which rule an unlisted verb's participle follows, once its base verb was looked for.
enum class ParticipleRule { French, Regular, KnownBase };

ParticipleRule RuleFor(const TVerb0& verb, const UnlistedVerbAnalysis& analysis) {
  // A French base comes only without a prefix, since AnalyzeUnlistedVerb refuses a split that
  // leaves a French remainder. It is then the whole typed verb.
  if (IsFrenchVerb(analysis.BaseVerb)) return ParticipleRule::French;
  if (IsCode(verb.ParticipleType, kUnknownCode)) return ParticipleRule::Regular;  // no base verb found
  return ParticipleRule::KnownBase;
}

// Sets the codes that the rule decides. Returns true where an inseparable prefix takes
// the "ge" off the base verb's participle, except where the verb itself begins with "ge".
bool AdoptRule(TVerb0& verb, ParticipleRule rule, const UnlistedVerbAnalysis& analysis) {
  switch (rule) {
    case ParticipleRule::French:
      verb.ParticipleType = "t";
      if (IsCode(verb.Auxiliary, kUnknownCode)) verb.Auxiliary = "H";
      return false;
    case ParticipleRule::Regular:
      verb.Auxiliary = "H";
      verb.ParticipleType = IsCode(analysis.PrefixKind, 'I') ? "t" : "T";
      return false;
    case ParticipleRule::KnownBase:
      break;
  }
  if (!IsCode(analysis.PrefixKind, 'I')) return false;
  std::string& type = verb.ParticipleType;
  if (IsCode(type, 'T') || IsCode(type, 'N')) {
    // The lower-case types describe the same participle without "ge-", so 'T' becomes 't' and 'N'
    // becomes 'n'.
    type[0] = static_cast<char>(type[0] - 'A' + 'a');
    return true;
  }
  // A stored participle has its "ge" written out, so it is cut from the text: "gedoen" becomes
  // "doen". Infinitive already starts with the prefix at this point, so the last test looks at the
  // prefix and not at the base verb.
  if (StoresParticiple(type) && verb.Participle.compare(0, 2, "ge") == 0 && verb.Infinitive.compare(0, 2, "ge") != 0) {
    verb.Participle.erase(0, 2);
    return true;
  }
  return false;
}

// The second note, on the entry as its rule left it.
std::string SecondNote(const TVerb0& verb, ParticipleRule rule, const UnlistedVerbAnalysis& analysis, bool withoutGe) {
  switch (rule) {
    case ParticipleRule::French:
      return "D'Endung \"éieren\" suggeréiert dass d'Verb direkt aus dem Franséischen iwwerholl ass. "
             "De Programm geet duefir dervun aus dass de Partizip d'Form \"Radical + -t\" huet.";
    case ParticipleRule::Regular: {
      const std::string note =
          "De Programm huet keng kloer Indikatiounen iwwert d'Konjugatioun (notamment wat eng eventuell "
          "Metaphonèse ugeet) fond an ët wéi e regelméissegt Verb, ënner Berücksichtigung vun den "
          "Orthographiesregele, konjugéiert:";
      if (IsCode(analysis.PrefixKind, 'I'))
        return note + " Partizip = Radical + -t (ouni ge-, well " + Quoted(analysis.Prefix) +
               " ee net separable Prefix zë si schéngt).";
      return note + " Partizip = ge- + Radical + -t.";
    }
    case ParticipleRule::KnownBase:
      break;
  }
  std::string note = "De Programm geet dervun aus dass " + Quoted(analysis.Prefix) + " ee";
  if (IsCode(analysis.PrefixKind, 'I')) {
    note += " net separable Prefix ass an d'Verb ähnlech wéi " + Quoted(analysis.BaseVerb);
    if (withoutGe) note += " (awer ouni ge-)";
    note += " konjugéiert gëtt, also:";
  } else {
    note += " separable Prefix ass an d'Verb 't selwecht wéi " + Quoted(analysis.BaseVerb) + " konjugéiert gëtt, also:";
  }
  // The type is the one AdoptRule left: for a base verb of type 'T' behind an inseparable prefix,
  // the phrase is that of 't'.
  return note + BasePhrase(verb.ParticipleType) + "\r";
}

void LookUpUnlisted(const TVerbs0& verbs, const std::string& typed, bool pronominal, VerbLookup& out) {
  out.Notes.push_back(Quoted(CapitalizeFirst(typed)) +
                      " ass e Verb, dat de \"Quirbel2\" Programm net kennt! Déi affichéiert Konjugatioun "
                      "ass ouni Garantie a kann een oder méi Fehler opweisen!\r");

  const std::string unknown(1, kUnknownCode);
  // A reference, so each change below lands in the entry that the grids are conjugated from.
  TVerb0& verb = out.WorkingEntry;
  // The values are matched to the fields of TVerb0 by position. A code that neither the analysis,
  // the base verb nor the rule replaces stays unknown.
  verb = TVerb0{typed, pronominal ? "P" : unknown, unknown, unknown, unknown, unknown, "", "", "", kEveryPerson};
  const UnlistedVerbAnalysis analysis = AnalyzeUnlistedVerb(typed);
  verb.PrefixType = analysis.PrefixKind;
  const bool prefixed = IsCode(analysis.PrefixKind, 'S') || IsCode(analysis.PrefixKind, 'I');
  if (prefixed) {
    // Uses the prefix in its full form: with prefix "un" and base "sträichen", the typed
    // "usträichen" becomes "un-sträichen".
    verb.Infinitive = analysis.Prefix + "-" + analysis.BaseVerb;
    // Exact: an entry written with a prefix is never taken as a base.
    const int base = FindLast(verbs, [&](const std::string& infinitive) { return infinitive == analysis.BaseVerb; });
    if (base != kNotFound) {
      const TVerb0& entry = verbs[static_cast<std::size_t>(base)];
      verb.ParticipleType = entry.ParticipleType;
      verb.Auxiliary = entry.Auxiliary;
      // For other types ParseVerbLine stores only "-", which is no participle, so the field stays
      // empty.
      if (StoresParticiple(entry.ParticipleType)) verb.Participle = entry.Participle;
    }
  }
  // These three calls depend on their order: RuleFor recognises a missing base verb by the type
  // still being unknown, AdoptRule overwrites that type, and SecondNote describes the result.
  const ParticipleRule rule = RuleFor(verb, analysis);
  const bool withoutGe = AdoptRule(verb, rule, analysis);
  out.Notes.push_back(SecondNote(verb, rule, analysis, withoutGe));

  // A pronominal verb always gets "H" in LookUpVerb, so its note does not suggest the other
  // auxiliary.
  if (IsCode(verb.Kind, 'P'))
    out.Notes.push_back(
        "Keng Garantie datt dëst Verb eng Pronominalform huet; och net auszeschléissen datt et mam Dativ "
        "konjugéiert misst ginn!");
  else
    out.Notes.push_back("Net auszëschléissen datt d'Verb mat " + Quoted(IsCode(verb.Auxiliary, 'H') ? "sinn" : "hunn") +
                        " konjugéiert misst ginn!\r");

  // Has to follow AdoptRule, which looks for "ge" at the very start of the base verb's participle
  // and would not find it behind the prefix.
  if (IsCode(analysis.PrefixKind, 'I')) verb.Participle.insert(0, analysis.Prefix);
}

void FillGrids(VerbLookup& out, bool noEnEndings) {
  const TVerb0& verb = out.WorkingEntry;
  const bool impersonal = IsImpersonal(verb);
  const std::string perfekt(Tenses[2]), plusquamperfekt(Tenses[3]);
  // Numbers and persons count from 1, as FormGrid::Cell expects, which takes 1 off for its arrays.
  for (int number = 1; number <= Numbers.Count; ++number) {
    const std::string numberName(Numbers[number]);
    for (int person = 1; person <= Persons::Count; ++person) {
      std::string& pc = out.Perfekt.Cell(number, person);
      std::string& pqp = out.Plusquamperfekt.Cell(number, person);
      // An impersonal verb has a form only in the third person singular, conjugated with "n"
      // instead of "m"; its other five cells in each grid show dashes.
      if (!impersonal) {
        pc = Conjugate(verb, perfekt, numberName, person, "m", noEnEndings);
        pqp = Conjugate(verb, plusquamperfekt, numberName, person, "m", noEnEndings);
      } else if (number == 1 && person == 3) {
        pc = Conjugate(verb, perfekt, numberName, person, "n", noEnEndings);
        pqp = Conjugate(verb, plusquamperfekt, numberName, person, "n", noEnEndings);
      } else {
        pc = pqp = kNoFormCell;
      }
    }
  }
}

}  // namespace

VerbLookup LookUpVerb(const std::string& answer, const TVerbs0& verbs, bool noEnEndings) {
  VerbLookup out;
  if (answer.size() < kShortestLookedUpAnswer) return out;
  out.Runs = true;

  // compare stops at the end of a shorter answer, so one of 4 bytes is simply unequal.
  const bool pronominal = answer.compare(0, kSech.size(), kSech) == 0;
  const std::string typed = pronominal ? answer.substr(kSech.size()) : answer;
  const int listed =
      FindLast(verbs, [&](const std::string& infinitive) { return MatchesTypedVerb(typed, infinitive); });
  if (listed != kNotFound) LookUpListed(verbs[static_cast<std::size_t>(listed)], typed, pronominal, out);
  else LookUpUnlisted(verbs, typed, pronominal, out);

  TVerb0& verb = out.WorkingEntry;
  // Replaces whatever auxiliary the entry or its base verb brought, and has to come before
  // FillGrids, which conjugates with it.
  if (IsCode(verb.Kind, 'P')) verb.Auxiliary = "H";
  // Follows the entry's kind, not the answer: a listed verb of kind "P" is shown with "sech " even
  // when it was typed without.
  out.Heading = "Konjugatioun vum Verb: " + (IsCode(verb.Kind, 'P') ? std::string(kSech) + typed : typed);
  FillGrids(out, noEnEndings);
  return out;
}
