"""The quiz in the page: a seeded exercise shows, control by control and byte for byte,
what the desktop's trainer shows for the same seed and acts; a whole exercise from the
keyboard alone, and one by touch at a phone's size."""
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import context
from browser import PHONE, Browser, active_id, open_page
from quiz_page import right_forms, run_in_page, run_in_probe, seed_page

SEED = 20240501


def without_accents(form):
    return form.translate(str.maketrans('éèëäöü', 'eeeaou'))


# Settings that change what is asked, set before the question of that index.
DRAWS = {0: [('explain_mistakes', '1')], 10: [('more_verbs', '1')]}


def seeded_acts(forms):
    """An exercise of 20 questions answered in each way a learner answers, with settings
    changed on the way, then its mistakes repeated and a new exercise begun."""
    acts = []
    for number, form in enumerate(forms):
        acts += [('set', key, value) for key, value in DRAWS.get(number, [])]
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
        acts = seeded_acts(right_forms(SEED, 20, DRAWS))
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


ACCENTS = {'é': 'btAccAigu', 'è': 'btAccGrave', 'ë': 'btTrema', 'ä': 'btAe', 'ö': 'btOe', 'ü': 'btUe'}
END = 'Enn vum Exercice...'


def settled(driver):
    WebDriverWait(driver, 10).until(lambda d: d.execute_script(
        'return !document.body.dataset.busy || document.querySelector("dialog[open]") !== null'))


def text(driver, id):
    return driver.find_element('id', id).text


def split_at_accent(form):
    """The form before its first accented letter, the letter, and the rest."""
    at = next(i for i, letter in enumerate(form) if letter in ACCENTS)
    return form[:at], form[at], form[at + 1:]


def planned(forms):
    """What is typed for each of five questions: wrong for the second and fourth, the
    first form with an accent typed with its key."""
    accented = next(i for i, form in enumerate(forms) if i not in (1, 3) and any(c in ACCENTS for c in form))
    return [('x' if i in (1, 3) else form, i == accented) for i, form in enumerate(forms)], accented


class WholeExerciseTest(unittest.TestCase):
    def check_end(self, driver, forms, accented):
        self.assertEqual([text(driver, id) for id in ('edQuestions', 'edCorrect', 'edFalse', 'edSuccess')],
                         ['5', '3', '2', '36'])
        # 36 of 60 is 60 %: lime.
        self.assertIn('lime', driver.find_element('id', 'edSuccess').get_attribute('class'))
        self.assertEqual(text(driver, 'edEval'), 'Richteg!')

    def test_a_whole_exercise_from_the_keyboard(self):
        browser = Browser()
        try:
            seed_page(browser.driver, SEED)
            driver = open_page(browser, context.site_url, 'exercice')
            keys = lambda *sent: ActionChains(driver).send_keys(*sent).perform()  # noqa: E731

            def tab_to(id, backwards=False):
                for _ in range(40):
                    if active_id(driver) == id:
                        return
                    keys(*( [Keys.SHIFT, Keys.TAB, Keys.SHIFT] if backwards else [Keys.TAB]))
                self.fail(f'Tab does not reach {id}; it stops at {active_id(driver)}')

            self.assertEqual(active_id(driver), 'btQuestion')
            # Five questions, chosen in the settings.
            tab_to('navSettings', backwards=True)
            keys(Keys.ENTER)
            tab_to('mSettingsQuestions')
            keys(Keys.ENTER)
            settled(driver)
            self.assertEqual(driver.execute_script('return document.activeElement.value'), '20')
            ActionChains(driver).key_down(Keys.CONTROL).send_keys('a').key_up(Keys.CONTROL).send_keys('5', Keys.ENTER).perform()
            settled(driver)
            tab_to('navQuiz', backwards=True)
            keys(Keys.ENTER)
            tab_to('mExerciseNew')
            keys(Keys.ENTER)
            settled(driver)
            tab_to('edAnswer', backwards=True)

            forms = right_forms(SEED, 5)
            answers, accented = planned(forms)
            for number, (typed, with_key) in enumerate(answers, start=1):
                keys(Keys.ENTER)  # asks
                settled(driver)
                self.assertEqual((text(driver, 'laQuestion'), active_id(driver)), (f'Fro {number} / 5', 'edAnswer'))
                if with_key:
                    before, letter, after = split_at_accent(typed)
                    keys(before)
                    tab_to(ACCENTS[letter])
                    keys(Keys.SPACE)
                    tab_to('edAnswer', backwards=True)
                    keys(Keys.END, after)
                else:
                    keys(typed)
                self.assertEqual(driver.find_element('id', 'edAnswer').get_attribute('value'), typed)
                keys(Keys.ENTER)  # judges
                settled(driver)
                if number == 2:
                    self.assertEqual(text(driver, 'edEval'), f'Falsch! Richteg = {forms[1]}')
                    # Tab reaches the verdict, which then says what kind of mistake it was.
                    tab_to('edEval')
                    self.assertTrue(driver.find_element('id', 'edEvalTip').is_displayed())
                    self.assertTrue(text(driver, 'edEvalTip'))
                    tab_to('edAnswer', backwards=True)
            # The end's box, closed with Enter; the keys come back to the answer.
            self.assertEqual(driver.find_element('css selector', 'dialog[open] p').text, END)
            keys(Keys.ENTER)
            settled(driver)
            self.assertEqual(active_id(driver), 'edAnswer')
            self.check_end(driver, forms, accented)
            tab_to('mExerciseMistakes')
            keys(Keys.ENTER)
            rows = driver.find_elements('css selector', '#sgMistakes tbody tr')
            self.assertEqual([row.find_elements('tag name', 'td')[4].text for row in rows], [forms[1], forms[3]])
        finally:
            browser.close()

    def test_a_whole_exercise_by_touch_at_a_phones_size(self):
        browser = Browser(PHONE, touch=True)
        try:
            seed_page(browser.driver, SEED)
            driver = open_page(browser, context.site_url, 'exercice')

            def tap(id):
                element = driver.find_element('id', id) if isinstance(id, str) else id
                driver.execute_script('arguments[0].scrollIntoView({block: "center"})', element)
                box = driver.execute_script('const r = arguments[0].getBoundingClientRect(); '
                                            'return [r.left + r.width / 2, r.top + r.height / 2];', element)
                point = [{'x': box[0], 'y': box[1]}]
                driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': point})
                driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
                settled(driver)

            def type_in(words):
                driver.execute_cdp_cmd('Input.insertText', {'text': words})

            tap('navSettings')
            tap('mSettingsQuestions')
            field = driver.find_element('css selector', 'dialog[open] input')
            driver.execute_script('arguments[0].select()', field)
            type_in('5')
            tap(driver.find_element('xpath', '//dialog[@open]//button[text()="OK"]'))
            tap('navQuiz')
            tap('mExerciseNew')
            forms = right_forms(SEED, 5)
            answers, accented = planned(forms)
            for number, (typed, with_key) in enumerate(answers, start=1):
                tap('btQuestion')
                self.assertEqual(text(driver, 'laQuestion'), f'Fro {number} / 5')
                tap('edAnswer')
                if with_key:
                    before, letter, after = split_at_accent(typed)
                    type_in(before)
                    tap(ACCENTS[letter])
                    # The key keeps the focus in the answer, and a phone its keyboard.
                    self.assertEqual(active_id(driver), 'edAnswer')
                    type_in(after)
                else:
                    type_in(typed)
                self.assertEqual(text(driver, 'btQuestion'), 'Äntwert')
                tap('btQuestion')
            self.assertEqual(driver.find_element('css selector', 'dialog[open] p').text, END)
            tap(driver.find_element('xpath', '//dialog[@open]//button[text()="OK"]'))
            self.check_end(driver, forms, accented)
        finally:
            browser.close()


if __name__ == '__main__':
    unittest.main()
