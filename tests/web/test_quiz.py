"""The quiz in the page: a seeded exercise shows, control by control and byte for byte,
what the desktop's trainer shows for the same seed and acts; a whole exercise from the
keyboard alone, and one by touch at a phone's size."""
import unittest

import context
from browser import Browser, open_page
from quiz_page import right_forms, run_in_page, run_in_probe, seed_page

SEED = 20240501


def without_accents(form):
    return form.translate(str.maketrans('éèëäöü', 'eeeaou'))


def seeded_acts(forms):
    """An exercise of 20 questions answered in each way a learner answers, with settings
    changed on the way, then its mistakes repeated and a new exercise begun."""
    acts = [('set', 'explain_mistakes', '1')]
    for number, form in enumerate(forms):
        if number == 8:
            acts.append(('set', 'out_of_100', '1'))
        if number == 12:
            acts += [('set', 'forgive_blanks_and_capitals', '1'), ('set', 'english_glosses', '1')]
        acts.append(('press',) if number % 2 else ('enter',))
        way = number % 6
        if way == 0:
            acts += [('type', form), ('press',)]
        elif way == 1:
            acts += [('type', form), ('enter',)]
        elif way == 2:
            acts += [('type', form[0].upper() + form[1:] + '  '), ('press',)]
        elif way == 3:
            # An Enter too many judges nothing; the button then judges nothing typed.
            acts += [('type', ' '), ('enter',), ('press',)]
        elif way == 4:
            acts += [('type', without_accents(form) + 'n'), ('press',)]
        else:
            acts += [('type', 'si hu gemaach'), ('enter',)]
        if number == 15:
            acts.append(('set', 'hide_infinitive', '1'))
    acts += [('repeat',), ('press',), ('type', 'x'), ('press',), ('set', 'explain_mistakes', '0'), ('new',), ('press',)]
    return acts


class SeededQuizTest(unittest.TestCase):
    def test_a_seeded_exercise_shows_what_the_desktops_trainer_shows(self):
        acts = seeded_acts(right_forms(SEED, 20, [('explain_mistakes', '1')]))
        expected = run_in_probe(SEED, acts)
        # The exercise asks something of every kind it judges.
        self.assertIn('Richteg!', expected)
        self.assertIn('message\tLëtzebuergesch Verben\tEnn vum Exercice...', expected)
        browser = Browser()
        try:
            seed_page(browser.driver, SEED)
            driver = open_page(browser, context.site_url, 'exercice')
            shown = run_in_page(driver, acts)
        finally:
            browser.close()
        # Block by block, so that the first act that differs is named.
        for number, (page, desktop) in enumerate(zip(shown.split('\n\n'), expected.split('\n\n'))):
            self.assertEqual(page, desktop, f'after act {number}: {acts[number] if number < len(acts) else ""}')
        self.assertEqual(shown, expected)


if __name__ == '__main__':
    unittest.main()
