#!/usr/bin/env python3
"""Writes the page's ES modules as one module, and its style sheets and plain scripts into
the page, so that a visit asks the server for two files where it asked for sixteen: a
small static server answers a few requests at a time, and the module's own download waits
behind the rest.

   web/bundle_page.py SOURCE SITE

Reads SOURCE/index.html, the style sheets and plain scripts it links and the modules from
SOURCE/main.js on; writes SITE/index.html and SITE/main.js. It knows the forms the page's modules use, and
stops on any other: named imports and bare imports of './name.js', and export before a
declaration at the start of a line. Each imported module runs once, before the module
that first imports it, in its own scope, as the browser would run it."""
import os
import re
import sys

IMPORT = re.compile(r"^import\s+(?:\{([^}]*)\}\s+from\s+)?'\./([\w.-]+\.js)';[ \t]*$", re.M)
EXPORT = re.compile(r'^export (?:async )?(?:const|let|function|class) ([A-Za-z_$][\w$]*)', re.M)
# What is not one of the forms above.
OTHER_MODULE_SYNTAX = re.compile(r'^\s*(?:import\b(?!\()|export\b)|\bimport\(', re.M)
STYLE_SHEET = re.compile(r'<link rel="stylesheet" href="([\w.-]+\.css)">')
PLAIN_SCRIPT = re.compile(r'<script src="([\w.-]+\.js)"></script>')


def fail(text):
    sys.exit(f'bundle_page.py: {text}')


def read(folder, name):
    try:
        with open(os.path.join(folder, name), encoding='utf-8') as file:
            return file.read()
    except OSError as error:
        fail(f'{name}: {error.strerror}')


def inline(folder, name, end):
    """The file's text to put between the page's tags, which it must not end itself."""
    text = read(folder, name)
    if end in text.lower():
        fail(f'{name}: holds {end}, which would end it inside the page')
    return text


def namespace(name):
    return 'module_' + re.sub(r'\W', '_', name[:-3])


def bindings(names):
    """`a, b as c` of an import as the destructuring `a, b: c`."""
    return ', '.join(re.sub(r'\s+as\s+', ': ', part.strip()) for part in names.split(',') if part.strip())


class Bundle:
    def __init__(self, folder):
        self.folder = folder
        self.parts = []
        self.done = set()
        self.open = []

    def body(self, name):
        """The module's text with its imports resolved, those it imports added before it."""
        if name in self.open:
            fail(f'{name}: imported in a circle: {" -> ".join(self.open + [name])}')
        self.open.append(name)
        text = read(self.folder, name)

        def resolve(match):
            self.add(match.group(2))
            return f'const {{ {bindings(match.group(1))} }} = {namespace(match.group(2))};' if match.group(1) else ''

        text = IMPORT.sub(resolve, text)
        exports = EXPORT.findall(text)
        text = EXPORT.sub(lambda match: match.group(0)[len('export '):], text)
        other = OTHER_MODULE_SYNTAX.search(text)
        if other:
            line = text.count('\n', 0, other.start()) + 1
            fail(f'{name}:{line}: not a form this bundler knows: {text.splitlines()[line - 1].strip()}')
        self.open.pop()
        return text, exports

    def add(self, name):
        if name in self.done:
            return
        self.done.add(name)
        text, exports = self.body(name)
        self.parts.append(f'// {name}\nconst {namespace(name)} = (() => {{\n{text}\nreturn {{ {", ".join(exports)} }};\n}})();\n')

    def entry(self, name):
        self.done.add(name)
        text, _ = self.body(name)
        self.parts.append(f'// {name}\n{text}')
        return '\n'.join(self.parts)


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: web/bundle_page.py SOURCE SITE')
    source, site = sys.argv[1:]
    bundle = '// The page\'s modules, one after the other, written by web/bundle_page.py.\n' + Bundle(source).entry('main.js')
    page = STYLE_SHEET.sub(lambda match: f'<style>\n{inline(source, match.group(1), "</style")}</style>',
                           read(source, 'index.html'))
    page = PLAIN_SCRIPT.sub(lambda match: f'<script>\n{inline(source, match.group(1), "</script")}</script>', page)
    for name, text in (('main.js', bundle), ('index.html', page)):
        with open(os.path.join(site, name), 'w', encoding='utf-8') as file:
            file.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
