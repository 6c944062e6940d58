"""The learner's store in the browser: its folder kept in IndexedDB across reloads, the
file carried to and from the desktop program and opened there by the store's own code,
one page keeping it at a time, a browser that refuses storage, and the site without a
network after one visit."""
import datetime
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium.webdriver.support.ui import WebDriverWait

import context
from browser import ROOT, Browser, Site, open_page
from quiz_page import blocks_of, right_forms, run_in_page, seed_page

IMPORTED = 'De Fortschrëtt aus der Datei ass gelueden.'
NOT_A_STORE = 'An dëser Datei ass kee Fortschrëtt vu Quirbel2 gespäichert.'
NEWER = 'Dës Datei ass vun enger méi neier Versioun vu Quirbel2.'
OTHER_PAGE = 'Quirbel2 ass nach eng Kéier op, an do gëtt de Fortschrëtt gespäichert; hei gëtt näischt gespäichert.'
REFUSED = "Dëse Browser léisst d'Internetsäit näischt späicheren; den Exercice geet weider ouni Fortschrëtt."
NOTHING_KEPT = 'Nach keng Äntwert gespäichert.'
NO_STORE = 'De Fortschrëtt kann net gespäichert ginn. Den Exercice geet weider.'

# Each step changes the folder, saves it, and a second module loads what the browser
# kept: it must find every file byte for byte, and nothing that is gone. The site has the
# page's modules in one, so the module that keeps the folder comes from its source.
BLOCK_STEPS = '''
const [source, done] = [arguments[0], arguments[arguments.length - 1]];
(async () => {
  const { ProgressFiles } = await import(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
  indexedDB.deleteDatabase('quirbel2-progress');
  const writer = await createQuirbel();
  const files = new ProgressFiles(writer.FS, '/kept');
  await files.load();
  const bytes = (length, seed) => Uint8Array.from({ length }, (_, i) => (i * 31 + seed) % 251);
  const steps = [
    ['a store of three blocks and a bit', (FS) => FS.writeFile('/kept/s', bytes(3 * 32768 + 100, 1))],
    ['one byte changed in the second block', (FS) => { const b = FS.readFile('/kept/s'); b[40000] ^= 1; FS.writeFile('/kept/s', b); }],
    ['its -wal beside it', (FS) => FS.writeFile('/kept/s-wal', bytes(5000, 2))],
    ['the store shrunk into its first block', (FS) => FS.writeFile('/kept/s', bytes(1000, 3))],
    ['grown again, its old tail not reused', (FS) => FS.writeFile('/kept/s', bytes(2 * 32768, 4))],
    ['the -wal removed', (FS) => FS.unlink('/kept/s-wal')],
    ['an empty file', (FS) => FS.writeFile('/kept/e', new Uint8Array(0))],
    ['everything removed', (FS) => { FS.unlink('/kept/s'); FS.unlink('/kept/e'); }],
  ];
  const problems = [];
  for (const [name, change] of steps) {
    change(writer.FS);
    await files.save();
    const reader = await createQuirbel();
    await new ProgressFiles(reader.FS, '/kept').load();
    const list = (FS) => FS.readdir('/kept').filter((n) => n !== '.' && n !== '..').sort();
    const written = list(writer.FS);
    const read = list(reader.FS);
    if (written.join() !== read.join()) problems.push(`${name}: ${read} for ${written}`);
    for (const file of written) {
      const a = writer.FS.readFile(`/kept/${file}`);
      const b = read.includes(file) ? reader.FS.readFile(`/kept/${file}`) : new Uint8Array(0);
      if (a.length !== b.length || a.some((x, i) => x !== b[i])) problems.push(`${name}: ${file} differs`);
    }
  }
  done(problems);
})().catch((error) => done([String(error)]));
'''


def probe(*arguments):
    return subprocess.run([context.store_probe, *arguments], capture_output=True, text=True)


class StoreTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix='quirbel2-store-')
        self.browser = Browser()
        self.driver = self.browser.driver
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior', {
            'behavior': 'allow', 'downloadPath': os.path.join(self.folder, 'downloads')})

    def tearDown(self):
        self.browser.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def desktop_store(self, name, answers):
        path = os.path.join(self.folder, name)
        made = probe('make', os.path.join(context.site_folder, 'data', 'verbes.txt'), path, str(answers))
        self.assertEqual(made.returncode, 0, made.stderr)
        return path

    def result(self):
        return self.driver.find_element('id', 'transferResult').text

    def notice(self):
        return self.driver.find_element('id', 'notice').text

    def choose_file(self, path):
        chooser = self.driver.find_element('id', 'importFile')
        # The button opens the chooser; a test hands the file to the field itself.
        self.driver.execute_script('arguments[0].hidden = false', chooser)
        chooser.send_keys(path)

    def import_and_reload(self, path):
        self.choose_file(path)
        WebDriverWait(self.driver, 20).until(lambda driver: self.ready_with(IMPORTED))

    def ready_with(self, text):
        return self.driver.execute_script(
            'return document.body.dataset.ready === "true" && '
            'document.getElementById("transferResult").textContent === arguments[0]', text)

    def export(self):
        downloads = os.path.join(self.folder, 'downloads')
        shutil.rmtree(downloads, ignore_errors=True)
        self.driver.find_element('id', 'btExport').click()
        target = os.path.join(downloads, 'progress.sqlite')
        for _ in range(200):
            if os.path.exists(target) and not any(name.endswith('.crdownload') for name in os.listdir(downloads)):
                return target
            time.sleep(0.05)
        self.fail(f'no download; the page says {self.result()!r}')

    def test_the_kept_folder_comes_back_byte_for_byte_after_every_change(self):
        open_page(self.browser, context.site_url)
        with open(os.path.join(ROOT, 'web', 'site', 'progress-files.js'), encoding='utf-8') as file:
            source = file.read()
        self.assertEqual(self.driver.execute_async_script(BLOCK_STEPS, source), [])

    def show_view(self, view):
        self.driver.execute_script('location.hash = arguments[0]', view)
        WebDriverWait(self.driver, 10).until(lambda driver: not driver.execute_script('return document.body.dataset.busy'))

    def table(self, id):
        return self.driver.execute_script(
            'return [...document.querySelectorAll(`#${arguments[0]} tbody tr`)]'
            '.map((row) => [...row.cells].map((cell) => cell.textContent))', id)

    def ticked(self, id):
        return self.driver.execute_script('return document.getElementById(arguments[0]).checked', id)

    def tick(self, id):
        self.driver.execute_script('document.getElementById(arguments[0]).click()', id)
        WebDriverWait(self.driver, 10).until(lambda driver: not driver.execute_script('return document.body.dataset.busy'))

    def test_answers_kept_survive_a_reload_export_as_the_desktop_reads_them_and_are_removed(self):
        seed = 77
        forms = right_forms(seed, 3)
        seed_page(self.driver, seed)
        open_page(self.browser, context.site_url, 'astellungen')
        self.tick('mSettingsProgress')
        self.tick('mSettingsP100')
        run_in_page(self.driver, [act for typed in (forms[0], 'x', forms[2]) for act in
                                  (('press',), ('type', typed), ('press',))])
        # Reloaded at once after the last verdict showed: it is kept.
        self.driver.refresh()
        open_page(self.browser, context.site_url, 'fortschrett')
        today = datetime.date.today().strftime('%d.%m.')
        self.assertEqual(self.table('sgDays'), [[today, '3', '2']])
        self.assertEqual(sum(int(row[1]) for row in self.table('sgTenses')), 3)
        self.assertEqual(len(self.table('sgLapses')), 1)
        self.assertEqual(self.driver.find_element('css selector', '#chDays svg desc').get_attribute('textContent'),
                         f'{today}: 3 gefrot, 2 richteg')
        self.assertTrue(self.ticked('mSettingsProgress') and self.ticked('mSettingsP100'))
        # One more, seen at once in the open view.
        run_in_page(self.driver, [('press',), ('type', 'x'), ('press',)])
        WebDriverWait(self.driver, 10).until(lambda driver: self.table('sgDays') == [[today, '4', '2']])

        exported = probe('read', self.export())
        self.assertEqual(exported.returncode, 0, exported.stdout)
        self.assertIn('answers 4 right 2', exported.stdout)

        self.driver.find_element('id', 'btRemove').click()
        self.assertEqual(self.driver.find_element('css selector', 'dialog[open] h2').text, 'Fortschrëtt läschen')
        self.driver.find_element('xpath', '//dialog[@open]//button[text()="Jo"]').click()
        WebDriverWait(self.driver, 10).until(lambda driver: driver.find_element('id', 'progressNotKept').is_displayed())
        self.driver.refresh()
        open_page(self.browser, context.site_url, 'fortschrett')
        self.assertFalse(self.ticked('mSettingsProgress'))
        self.driver.find_element('id', 'btExport').click()
        self.assertEqual(self.result(), NOTHING_KEPT)

    def test_a_desktop_store_imported_survives_a_reload_and_exports_as_the_desktop_reads_it(self):
        desktop = self.desktop_store('desktop.sqlite', 7)
        held = probe('read', desktop)
        self.assertEqual(held.returncode, 0, held.stdout)
        self.assertIn('answers 7 right 4', held.stdout)

        open_page(self.browser, context.site_url, 'fortschrett')
        self.driver.find_element('id', 'btExport').click()
        self.assertEqual(self.result(), NOTHING_KEPT)
        self.import_and_reload(desktop)
        open_page(self.browser, context.site_url, 'fortschrett')
        exported = probe('read', self.export())
        self.assertEqual((exported.returncode, exported.stdout), (0, held.stdout))
        # Its answers are the page's own once the learner keeps them.
        self.tick('mSettingsProgress')
        self.show_view('fortschrett')
        self.assertEqual([row[1:] for row in self.table('sgDays')], [['7', '4']])

        # Another store replaces it only once the learner says yes.
        other = self.desktop_store('other.sqlite', 3)
        for answer, expected in (('Neen', held.stdout), ('Jo', probe('read', other).stdout)):
            self.choose_file(other)
            button = WebDriverWait(self.driver, 10).until(lambda driver: driver.find_element(
                'xpath', f'//dialog[@open]//button[text()="{answer}"]'))
            button.click()
            if answer == 'Jo':
                WebDriverWait(self.driver, 20).until(lambda driver: self.ready_with(IMPORTED))
            self.assertEqual(probe('read', self.export()).stdout, expected, answer)

    def test_a_file_that_is_no_store_of_this_program_is_refused_and_nothing_replaced(self):
        desktop = self.desktop_store('desktop.sqlite', 2)
        newer = self.desktop_store('newer.sqlite', 1)
        subprocess.run(['sqlite3', newer, 'PRAGMA user_version = 99'], check=True)
        cases = [
            ('empty.sqlite', b'', NOT_A_STORE),
            ('text.sqlite', 'ech hu gemaach\n'.encode(), NOT_A_STORE),
            ('header-only.sqlite', b'SQLite format 3\x00' + bytes(84), NOT_A_STORE),
            ('newer.sqlite', None, NEWER),
        ]
        open_page(self.browser, context.site_url, 'fortschrett')
        self.import_and_reload(desktop)
        kept = probe('read', desktop).stdout
        for name, content, message in cases:
            path = os.path.join(self.folder, name)
            if content is not None:
                with open(path, 'wb') as file:
                    file.write(content)
            self.choose_file(path)
            WebDriverWait(self.driver, 10).until(lambda driver: self.result() == message, name)
            self.assertEqual(probe('read', self.export()).stdout, kept, name)

    def test_a_second_page_is_told_and_keeps_nothing(self):
        desktop = self.desktop_store('desktop.sqlite', 2)
        open_page(self.browser, context.site_url, 'fortschrett')
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        open_page(self.browser, context.site_url, 'fortschrett')
        for button in ('btExport', 'btImport'):
            self.driver.find_element('id', button).click()
            self.assertEqual(self.notice(), OTHER_PAGE)
        self.assertEqual(self.result(), '')
        # Its trainer has no store: ticked, it says so, and the drill goes on unticked.
        self.driver.execute_script('document.getElementById("mSettingsProgress").click()')
        box = WebDriverWait(self.driver, 10).until(lambda driver: driver.find_element('css selector', 'dialog[open]'))
        self.assertEqual(box.find_element('tag name', 'p').text, NO_STORE)
        box.find_element('tag name', 'button').click()
        self.assertFalse(self.ticked('mSettingsProgress'))
        shown = blocks_of(run_in_page(self.driver, [('press',), ('type', 'x'), ('press',)]))
        self.assertEqual(shown[-1]['state']['edQuestions'], '1')
        self.driver.close()
        self.driver.switch_to.window(first)
        self.import_and_reload(desktop)
        self.assertEqual(self.notice(), '')

    def test_storage_refused_is_told_once_and_the_drill_goes_on(self):
        open_page(self.browser, context.site_url, 'fortschrett')
        origin = context.site_url.rstrip('/')
        self.driver.execute_cdp_cmd('Storage.overrideQuotaForOrigin', {'origin': origin, 'quotaSize': 1})
        self.choose_file(self.desktop_store('desktop.sqlite', 2))
        WebDriverWait(self.driver, 20).until(lambda driver: self.ready_with(REFUSED))
        self.driver.find_element('id', 'btExport').click()
        self.assertEqual(self.result(), NOTHING_KEPT)
        # Ticked, the answers are judged and counted; the browser's refusal is told once.
        self.driver.execute_script('document.getElementById("mSettingsProgress").click()')
        verdicts = []
        for typed in ('x', 'y'):
            shown = blocks_of(run_in_page(self.driver, [('press',), ('type', typed), ('press',)]))
            verdicts.append(shown[-1]['state']['edQuestions'])
            self.assertEqual(self.notice(), REFUSED if typed == 'x' else '')
            self.driver.execute_script('document.getElementById("notice").textContent = ""')
        self.assertEqual(verdicts, ['1', '2'])


class OfflineTest(unittest.TestCase):
    def test_after_one_visit_the_site_runs_without_its_server(self):
        site = Site(context.site_folder)
        browser = Browser()
        try:
            driver = open_page(browser, site.url, 'konjugatioun')
            driver.execute_async_script(
                'navigator.serviceWorker.ready.then(() => arguments[arguments.length - 1]())')
            site.close()
            open_page(browser, site.url, 'konjugatioun')
            driver.find_element('id', 'edLookup').send_keys('goen\n')
            self.assertEqual(driver.find_element('id', 'stTitle').text, 'Konjugatioun vum Verb: goen')
            open_page(browser, site.url, 'hellef')
            self.assertTrue(driver.find_elements('css selector', '#helpText h2'))
        finally:
            browser.close()
            site.close()


if __name__ == '__main__':
    unittest.main()
