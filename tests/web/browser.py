"""Debian's Chromium, headless, driven through chromium-driver, in a profile of its own
that starts empty, and the site served on 127.0.0.1 by scripts/serve-site."""
import os
import shutil
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

PHONE = (360, 640)
DESKTOP = (1920, 1080)


def find_program(setting, names):
    """The program a setting names, else the first of names on the PATH."""
    if os.environ.get(setting):
        return os.environ[setting]
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    sys.exit(f'{names[0]} not found: run scripts/install-deps web, or set {setting}')


class Site:
    """The folder served on a free port of 127.0.0.1 until closed."""

    def __init__(self, folder):
        self.process = subprocess.Popen([sys.executable, os.path.join(ROOT, 'scripts', 'serve-site'), folder,
                                         '--port', '0'], stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().strip()
        if not self.url.startswith('http://127.0.0.1:'):
            self.close()
            sys.exit(f'scripts/serve-site did not start: {self.url!r}')

    def close(self):
        self.process.terminate()
        self.process.wait()


class Browser:
    """One Chromium with a new, empty profile, closed with its profile."""

    def __init__(self, size=DESKTOP, touch=False, profile=None):
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix='quirbel2-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = find_program('QUIRBEL_CHROMIUM', ['chromium', 'chromium-browser'])
        for argument in ('--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                         '--disable-background-networking', '--disable-component-update', '--disable-sync',
                         f'--user-data-dir={self.profile}', f'--window-size={size[0]},{size[1]}',
                         '--hide-scrollbars', '--force-device-scale-factor=1', '--lang=lb'):
            options.add_argument(argument)
        # Chromium's sandbox cannot run as root; as any other user it stays on.
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        if touch:
            options.add_argument('--touch-events=enabled')
        service = Service(find_program('QUIRBEL_CHROMEDRIVER', ['chromedriver']))
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_script_timeout(60)
        # The viewport, not the window, is what the page lays out in.
        self.set_viewport(*size)
        if touch:
            self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})

    def set_viewport(self, width, height):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': width < 600})

    def close(self):
        self.driver.quit()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)


def open_page(browser, url, view=''):
    """The page at the view's #fragment, once it has started its module."""
    from selenium.webdriver.support.ui import WebDriverWait
    browser.driver.get(url + (f'#{view}' if view else ''))
    WebDriverWait(browser.driver, 30).until(
        lambda driver: driver.execute_script('return document.body.dataset.ready === "true"'))
    return browser.driver


def active_id(driver):
    return driver.execute_script('return document.activeElement.id || document.activeElement.textContent')
