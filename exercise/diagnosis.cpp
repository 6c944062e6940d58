#include "diagnosis.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/conjugate.h"
#include "engine/sound_rules.h"
#include "engine/word_tables.h"
#include "exercise/answer_check.h"
#include "exercise/text_folding.h"

namespace {

using KindSet = unsigned;

constexpr KindSet Bit(MistakeKind kind) { return 1u << static_cast<unsigned>(kind); }
constexpr unsigned kKindCount = static_cast<unsigned>(MistakeKind::Other) + 1;
constexpr KindSet kSpelling = Bit(MistakeKind::Accents) | Bit(MistakeKind::Capitals) | Bit(MistakeKind::Blanks);

const std::string kParticiple(Tenses[1]);
const std::string kPerfekt(Tenses[2]);
const std::string kPlusquamperfekt(Tenses[3]);
const std::string kNumbers[] = {std::string(Numbers[1]), std::string(Numbers[2])};
const std::string kGenders[] = {std::string(Genders[1]), std::string(Genders[2]), std::string(Genders[3])};

// What a difference weighs when the comparison chooses which typed word stands for which
// word of the form: spelling less than a rule, a rule less than another word. A word
// like none of the known ones, a missing and an extra word weigh more than any known
// word can.
int CostOf(KindSet kinds) {
  int cost = 0;
  for (unsigned bit = 0; bit < kKindCount; ++bit) {
    if (!(kinds & (1u << bit))) continue;
    const auto kind = static_cast<MistakeKind>(bit);
    if (kind == MistakeKind::Accents || kind == MistakeKind::Capitals) cost += 1;
    else if (kind == MistakeKind::NRule || kind == MistakeKind::EnEnding) cost += 2;
    else cost += 3;
  }
  return cost;
}
constexpr int kUnknownCost = 11;  // above another auxiliary of the other tense, against the n-rule, misspelt

// A word in the spellings it is compared in.
struct Spellings {
  explicit Spellings(std::string_view word)
      : text(word), lower(LowerCased(word)), plain(WithoutAccents(word)), lowerPlain(WithoutAccents(lower)) {}
  std::string text, lower, plain, lowerPlain;
};

// How a typed word is spelt differently from a known one; nothing when they are
// different words.
std::optional<KindSet> Likeness(const Spellings& typed, const Spellings& known) {
  if (typed.text == known.text || IsOfficialSpelling(typed.text, known.text)) return 0;
  if (typed.lower == known.lower || IsOfficialSpelling(typed.lower, known.lower)) return Bit(MistakeKind::Capitals);
  if (typed.plain == known.plain) return Bit(MistakeKind::Accents);
  if (typed.lowerPlain == known.lowerPlain) return Bit(MistakeKind::Accents) | Bit(MistakeKind::Capitals);
  return std::nullopt;
}

struct KnownWord {
  Spellings word;
  KindSet kinds;     // what writing it in place of the right word is
  std::string full;  // for a word the n-rule may cut, the word with its n; else empty
};

// One word of the expected form and the words a learner may write in its place.
struct Slot {
  MistakeKind kind;              // of a word like none of the known ones, or of a missing one
  std::vector<KnownWord> known;  // the right word first; each text once, with its least mistake
};

void Add(Slot& slot, std::string_view word, KindSet kinds, std::string_view full = {}) {
  for (const KnownWord& k : slot.known)
    if (k.word.text == word) return;
  slot.known.push_back({Spellings(word), kinds, std::string(full)});
}

// The word as the n-rule writes it before next, and the other way as a mistake of the
// n-rule ("b" stands for any word before which the n-rule drops a final n).
void AddWithNRule(Slot& slot, std::string_view word, std::string_view next, KindSet kinds) {
  const std::size_t dropped = NRuleDroppedBytes(word, next);
  Add(slot, word.substr(0, word.size() - dropped), kinds, word);
  const std::size_t otherDropped = dropped > 0 ? 0 : NRuleDroppedBytes(word, "b");
  if (otherDropped != dropped)
    Add(slot, word.substr(0, word.size() - otherDropped), kinds | Bit(MistakeKind::NRule), word);
}

struct Match {
  int cost;
  KindSet kinds;
  const KnownWord* word;  // the known word it is like; none for a word like none of them
};

Match Compare(const Spellings& typed, const Slot& slot) {
  Match best{kUnknownCost, Bit(slot.kind), nullptr};
  for (const KnownWord& k : slot.known) {
    if (const std::optional<KindSet> spelling = Likeness(typed, k.word)) {
      const KindSet kinds = k.kinds | *spelling;
      if (CostOf(kinds) < best.cost) best = {CostOf(kinds), kinds, &k};
    }
    if (best.cost == 0) break;  // the right word
  }
  return best;
}

TVerb0 WithCode(TVerb0 verb, std::string TVerb0::*code, const char* value) {
  verb.*code = value;
  return verb;
}

Slot PronounSlot(const TVerb0& verb, std::string_view pronoun, std::string_view next) {
  Slot slot{MistakeKind::Pronoun, {}};
  AddWithNRule(slot, pronoun, next, 0);
  const TVerb0 personal = WithCode(verb, &TVerb0::Kind, "-");
  for (const std::string& number : kNumbers)
    for (int person = 1; person <= Persons::Count; ++person)
      for (const std::string& gender : kGenders)
        AddWithNRule(slot, CompoundFormWords(personal, kPerfekt, number, person, gender)->Pronoun, next,
                     Bit(MistakeKind::Pronoun));
  // The pronoun of impersonal verbs, and the unstressed pronouns the exercise does not take.
  for (std::string_view other : {"ët", "de", "mer", "der", "en", "se", "et"})
    AddWithNRule(slot, other, next, Bit(MistakeKind::Pronoun));
  return slot;
}

// Every person of both auxiliaries in both tenses; the nearest mistakes first. Where the
// dictionary attests both for the entry, neither is a mistake.
Slot AuxiliarySlot(const Question& q, std::string_view auxiliary, std::string_view next, bool bothAuxiliaries) {
  Slot slot{MistakeKind::Auxiliary, {}};
  AddWithNRule(slot, auxiliary, next, 0);
  const bool hunn = IsCode(q.Verb.Auxiliary, 'H');
  if (bothAuxiliaries)
    AddWithNRule(
        slot,
        CompoundFormWords(WithCode(q.Verb, &TVerb0::Auxiliary, hunn ? "S" : "H"), q.Tense, q.Number, q.Person, "")
            ->Auxiliary,
        next, 0);
  for (bool otherAuxiliary : {false, true})
    for (bool otherTense : {false, true}) {
      const TVerb0 verb = WithCode(q.Verb, &TVerb0::Auxiliary, hunn != otherAuxiliary ? "H" : "S");
      const std::string& tense = (q.Tense == kPerfekt) != otherTense ? kPerfekt : kPlusquamperfekt;
      const KindSet kinds = (otherAuxiliary && !bothAuxiliaries ? Bit(MistakeKind::Auxiliary)
                             : otherTense                       ? 0
                                                                : Bit(MistakeKind::AuxiliaryForm)) |
                            (otherTense ? Bit(MistakeKind::Tense) : 0);
      for (const std::string& number : kNumbers)
        for (int person = 1; person <= Persons::Count; ++person)
          AddWithNRule(slot, CompoundFormWords(verb, tense, number, person, "")->Auxiliary, next, kinds);
    }
  return slot;
}

// Every reflexive pronoun, in both cases.
void AddReflexives(Slot& slot, const TVerb0& verb, std::string_view next) {
  for (const char* reflexiveCase : {"A", "D"}) {
    const TVerb0 pronominal = WithCode(WithCode(verb, &TVerb0::Kind, "P"), &TVerb0::ReflexiveCase, reflexiveCase);
    for (const std::string& number : kNumbers)
      for (int person = 1; person <= Persons::Count; ++person)
        AddWithNRule(slot, CompoundFormWords(pronominal, kPerfekt, number, person, "")->Reflexive, next,
                     Bit(MistakeKind::Reflexive));
  }
}

// The participle as the question's -en setting builds it; with the -en ending the other
// way, and with the n of a separable prefix the other way.
Slot ParticipleSlot(const Question& q, const std::string& participle) {
  Slot slot{MistakeKind::Participle, {}};
  Add(slot, participle, 0);
  const TVerb0& verb = q.Verb;
  const std::size_t hyphen = IsCode(verb.PrefixType, 'S') ? verb.Infinitive.find('-') : std::string::npos;
  for (bool noEn : {q.NoEnEndings, !q.NoEnEndings}) {
    const KindSet en = noEn == q.NoEnEndings ? 0 : Bit(MistakeKind::EnEnding);
    Add(slot, Conjugate(verb, kParticiple, "", 0, "", noEn), en);
    if (hyphen == std::string::npos) continue;
    const std::string_view prefix = std::string_view(verb.Infinitive).substr(0, hyphen);
    TVerb0 base = WithCode(verb, &TVerb0::PrefixType, "-");
    base.Infinitive = verb.Infinitive.substr(hyphen + 1);
    const std::string baseParticiple = Conjugate(base, kParticiple, "", 0, "", noEn);
    for (const std::size_t dropped : {std::size_t{0}, NRuleDroppedBytes(prefix, "b")})
      Add(slot, std::string(prefix.substr(0, prefix.size() - dropped)).append(baseParticiple),
          en | Bit(MistakeKind::NRule));
  }
  return slot;
}

bool IsOneWord(std::string_view word) {
  const std::vector<std::string_view> words = SplitAtBlanks(word);
  return words.size() == 1 && words.front().size() == word.size();
}

// The words of an accepted form, each with what may stand in its place; nothing when
// the question does not build that form. A participle of the dictionary's stands for
// itself alone: the built one and its variants belong to the expected form.
std::optional<std::vector<Slot>> SlotsOf(const Question& q, const AcceptedForm& form, bool bothAuxiliaries) {
  const std::string& participle = form.Participle;
  std::vector<Slot> slots;
  if (const std::optional<CompoundWords> words = CompoundFormWords(q.Verb, q.Tense, q.Number, q.Person, q.Gender)) {
    const std::string_view afterAuxiliary = words->Reflexive.empty() ? std::string_view(participle) : words->Reflexive;
    slots.push_back(PronounSlot(q.Verb, words->Pronoun, words->Auxiliary));
    slots.push_back(AuxiliarySlot(q, words->Auxiliary, afterAuxiliary, bothAuxiliaries));
    if (!words->Reflexive.empty()) {
      Slot reflexive{MistakeKind::Reflexive, {}};
      AddWithNRule(reflexive, words->Reflexive, participle, 0);
      AddReflexives(reflexive, q.Verb, participle);
      slots.push_back(std::move(reflexive));
    }
  } else if (q.Tense != kParticiple) {
    return std::nullopt;
  }
  if (form.Kind == AnswerForm::SecondParticiple) {
    slots.push_back(Slot{MistakeKind::Participle, {}});
    Add(slots.back(), participle, 0);
  } else {
    Question asked = q;
    asked.NoEnEndings = q.NoEnEndings != (form.Kind == AnswerForm::OtherEnEnding);
    slots.push_back(ParticipleSlot(asked, participle));
  }

  std::vector<std::string_view> rightWords;
  for (const Slot& slot : slots) {
    if (!IsOneWord(slot.known.front().word.text)) return std::nullopt;
    rightWords.push_back(slot.known.front().word.text);
  }
  if (JoinedWords(rightWords) != form.Text) return std::nullopt;
  return slots;
}

// Any pronoun or auxiliary: in the answer for a participle alone, the words of a
// compound tense.
Slot CompoundTenseWords(const TVerb0& verb) {
  Slot slot{MistakeKind::Tense, {}};
  for (const std::string& tense : {kPerfekt, kPlusquamperfekt})
    for (const char* auxiliary : {"H", "S"})
      for (const std::string& number : kNumbers)
        for (int person = 1; person <= Persons::Count; ++person)
          for (const std::string& gender : kGenders) {
            const CompoundWords words =
                *CompoundFormWords(WithCode(verb, &TVerb0::Auxiliary, auxiliary), tense, number, person, gender);
            AddWithNRule(slot, words.Pronoun, "", 0);
            AddWithNRule(slot, words.Auxiliary, "", 0);
          }
  return slot;
}

std::string WithoutBlanks(const std::vector<std::string_view>& words) {
  std::string text;
  for (std::string_view word : words) text += word;
  return text;
}

// The kinds of a word like the known one, its n judged by the n-rule before the word
// typed after it rather than before the right one: "hien hat" for "hie war" is the
// wrong auxiliary alone, "hie hat" an n-rule mistake as well. A capital there is no
// reason to keep an n.
KindSet KindsBefore(const KnownWord& known, KindSet kinds, const Spellings& typed, std::string_view typedNext) {
  if (known.full.empty()) return kinds;
  const std::string_view full = known.full;
  const std::string_view right = full.substr(0, full.size() - NRuleDroppedBytes(full, typedNext));
  kinds &= ~Bit(MistakeKind::NRule);
  return Likeness(typed, Spellings(right)) ? kinds : kinds | Bit(MistakeKind::NRule);
}

enum class Step : unsigned char { Match, Missing, Extra };

struct Comparison {
  int cost = 0;
  KindSet kinds = 0;
  std::size_t lostSlots = 0;         // missing, or in the place of a word like none of the known ones
  std::string_view typedParticiple;  // what stands in the last slot's place
};

// The least costly way to read the typed words as the slots' words, with words missing
// and words too many: an edit distance over words, linear in the number of typed words.
Comparison CompareWords(const std::vector<Spellings>& typed, const std::vector<Slot>& slots,
                        const std::vector<std::string_view>& typedWords, const Slot* reflexives,
                        const Slot* tenseWords) {
  const std::size_t m = typed.size(), k = slots.size();
  std::vector<int> cost((m + 1) * (k + 1));
  std::vector<Step> step((m + 1) * (k + 1));
  std::vector<Match> matches(m * k, Match{0, 0, nullptr});
  const auto at = [k](std::size_t i, std::size_t j) { return i * (k + 1) + j; };
  for (std::size_t i = 0; i <= m; ++i)
    for (std::size_t j = 0; j <= k; ++j) {
      if (i == 0 && j == 0) continue;
      int best = -1;
      if (i > 0 && j > 0) {
        matches[(i - 1) * k + (j - 1)] = Compare(typed[i - 1], slots[j - 1]);
        best = cost[at(i - 1, j - 1)] + matches[(i - 1) * k + (j - 1)].cost;
        step[at(i, j)] = Step::Match;
      }
      if (j > 0 && (best < 0 || cost[at(i, j - 1)] + kUnknownCost < best)) {
        best = cost[at(i, j - 1)] + kUnknownCost;
        step[at(i, j)] = Step::Missing;
      }
      if (i > 0 && (best < 0 || cost[at(i - 1, j)] + kUnknownCost < best)) {
        best = cost[at(i - 1, j)] + kUnknownCost;
        step[at(i, j)] = Step::Extra;
      }
      cost[at(i, j)] = best;
    }

  Comparison result;
  result.cost = cost[at(m, k)];
  // Whether the typed word after the one at hand stands for the word after its slot;
  // only then is its n judged before it, since a word missing or too many between them
  // is the mistake, not the n.
  bool nextInPlace = false;
  for (std::size_t i = m, j = k; i > 0 || j > 0;) {
    switch (step[at(i, j)]) {
      case Step::Match: {
        const Match& match = matches[(i - 1) * k + (j - 1)];
        result.kinds |= match.word && nextInPlace ? KindsBefore(*match.word, match.kinds, typed[i - 1], typed[i].lower)
                                                  : match.kinds;
        result.lostSlots += !match.word;
        if (j == k && !match.word) result.typedParticiple = typedWords[i - 1];
        nextInPlace = match.word != nullptr;
        --i, --j;
        break;
      }
      case Step::Missing:
        result.kinds |= Bit(slots[j - 1].kind);
        ++result.lostSlots;
        nextInPlace = false;
        --j;
        break;
      case Step::Extra:
        nextInPlace = false;
        --i;
        if (reflexives && Compare(typed[i], *reflexives).word) result.kinds |= Bit(MistakeKind::Reflexive);
        else if (tenseWords && Compare(typed[i], *tenseWords).word) result.kinds |= Bit(MistakeKind::Tense);
        else result.kinds |= Bit(MistakeKind::Other);
        break;
    }
  }
  return result;
}

}  // namespace

Diagnosis DiagnoseAnswer(const std::string& expected, const std::string& typed, const Question& question,
                         const TVerbExtras* extras, const AnswerAllowances& allowances) {
  Diagnosis diagnosis;
  Question asked = question;
  asked.ExpectedAnswer = expected;
  const std::vector<AcceptedForm> forms = AcceptedForms(asked, extras, allowances);
  if (AcceptedFormOf(typed, forms)) return diagnosis;
  // No real form comes near this length: a giant one, from a hostile lexicon or paste,
  // is not taken apart, so that it costs no more than the comparison above.
  if (expected.size() > kLongestDiagnosedText || typed.size() > kLongestDiagnosedText) {
    diagnosis.Kinds = {MistakeKind::Other};
    return diagnosis;
  }

  const std::vector<std::string_view> typedWords = SplitAtBlanks(typed);
  std::vector<Spellings> typedSpellings;
  typedSpellings.reserve(typedWords.size());
  for (std::string_view word : typedWords) typedSpellings.emplace_back(word);

  // The accepted form the answer comes nearest, the expected one on a tie.
  std::optional<std::vector<Slot>> slots;
  std::string_view form = expected;
  Comparison comparison;
  std::optional<Slot> reflexives, tenseWords;
  // The other auxiliary is right in the slots of every form with the entry's own.
  const bool bothAuxiliaries = allowances.OtherAuxiliary && WithOtherAuxiliary(question.Verb, extras).has_value();
  // The forms with the optional reflexive the other way have the words of that entry,
  // with its own auxiliary where they are accepted with it, else with the other one.
  const auto any = [&forms](bool otherAuxiliary) {
    return std::any_of(forms.begin(), forms.end(), [otherAuxiliary](const AcceptedForm& f) {
      return f.OtherReflexive && f.OtherAuxiliary == otherAuxiliary;
    });
  };
  const bool reflexiveOwnAuxiliary = any(false), reflexiveOtherAuxiliary = any(true);
  Question otherReflexive = asked;
  if (std::optional<TVerb0> verb = WithOtherReflexive(question.Verb, extras, question.Number, question.Person))
    otherReflexive.Verb = reflexiveOwnAuxiliary ? std::move(*verb) : WithOtherAuxiliary(*verb, extras).value_or(*verb);
  for (const AcceptedForm& accepted : forms) {
    if (accepted.OtherAuxiliary && (!accepted.OtherReflexive || reflexiveOwnAuxiliary)) continue;
    std::optional<std::vector<Slot>> formSlots =
        accepted.OtherReflexive ? SlotsOf(otherReflexive, accepted, reflexiveOwnAuxiliary && reflexiveOtherAuxiliary)
                                : SlotsOf(asked, accepted, bothAuxiliaries);
    if (!formSlots) continue;
    if (!reflexives) {
      reflexives = Slot{MistakeKind::Reflexive, {}};
      AddReflexives(*reflexives, question.Verb, "");
      if (question.Tense == kParticiple) tenseWords = CompoundTenseWords(question.Verb);
    }
    const Comparison compared =
        CompareWords(typedSpellings, *formSlots, typedWords, &*reflexives, tenseWords ? &*tenseWords : nullptr);
    if (slots && compared.cost >= comparison.cost) continue;
    slots = std::move(formSlots);
    form = accepted.Text;
    comparison = compared;
  }
  if (!slots) {
    // Word by word, each word of the expected form standing for itself.
    slots.emplace();
    for (std::string_view word : SplitAtBlanks(expected))
      slots->push_back(Slot{MistakeKind::Other, {{Spellings(word), 0, {}}}});
    comparison = CompareWords(typedSpellings, *slots, typedWords, nullptr, nullptr);
  }

  KindSet kinds = comparison.kinds;
  if (slots->size() > 1 && comparison.lostSlots == slots->size()) {
    kinds = Bit(MistakeKind::Other);  // nothing of the form is in the answer
  } else if (typed != JoinedWords(typedWords)) {
    kinds |= Bit(MistakeKind::Blanks);
  }
  // Words run together or cut apart, and nothing else wrong but spelling.
  if (kinds & ~kSpelling)
    if (const std::optional<KindSet> spelling =
            Likeness(Spellings(WithoutBlanks(typedWords)), Spellings(WithoutBlanks(SplitAtBlanks(form)))))
      kinds = *spelling | Bit(MistakeKind::Blanks);
  // Every word is right: then the blanks of an expected form the conjugator did not
  // build differ, which the words do not show.
  if (kinds == 0) kinds = Bit(MistakeKind::Blanks);

  for (unsigned bit = 0; bit < kKindCount; ++bit)
    if (kinds & (1u << bit)) diagnosis.Kinds.push_back(static_cast<MistakeKind>(bit));
  if (kinds & Bit(MistakeKind::Participle)) {
    diagnosis.ExpectedParticiple = slots->back().known.front().word.text;
    diagnosis.TypedParticiple = std::string(comparison.typedParticiple);
  }
  return diagnosis;
}
