#!/usr/bin/env python3
"""The interface translations: resources/ts/<code>.ts are generated, tools/translations/tables/<code>.tsv hold the
translated texts.

  translations.py update        lupdate over src/ and platform/ into every .ts file (no obsolete entries), then merge;
                                lists, per language, the messages that have no translation yet and writes them to
                                tools/translations/todo/<code>.tsv with an empty last column
  translations.py merge         writes the tables into the .ts files (the "en" file takes each source as its text)
  translations.py absorb CODE   moves the filled rows of todo/<code>.tsv into tables/<code>.tsv
  translations.py prune         drops table rows whose message is no longer in the sources
  translations.py web           writes web/app/common/strings.js from tables/web/<code>.tsv and lists the page texts
                                that have no translation yet (todo/web-<code>.tsv)
  translations.py check-web     fails on a page text without a translation in some language, a shape that differs
                                from its source, or a strings.js that does not match the tables
  translations.py check-sources  fails when lupdate finds a text in the sources that the .ts files lack, or the
                                other way round
  translations.py check [--allow-unfinished] [DIR]
                                fails on an unfinished or empty translation, a message missing from a language, or a
                                placeholder, tag, entity, accelerator, edge space or line break that differs from
                                its source

A table row is "context<TAB>source<TAB>disambiguation<TAB>translation"; a backslash escapes itself, a tab ("\\t") and
a line break ("\\n"). The rows follow the order of the .ts file, so a table diff shows exactly what changed.
"""

import collections
import glob
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
TS_DIR = os.path.join(ROOT, 'resources', 'ts')
HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, 'tables')
TODO = os.path.join(HERE, 'todo')
SOURCE_LANGUAGE = 'en'
# Languages that take another language's table: "zh" is Simplified Chinese like "zh-cn".
TABLE_ALIASES = {'zh': 'zh-cn'}


def escape(text):
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == '\\' and i + 1 < len(text):
            n = text[i + 1]
            out.append({'n': '\n', 't': '\t', '\\': '\\'}.get(n, '\\' + n))
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def ts_files(ts_dir=TS_DIR):
    return sorted(glob.glob(os.path.join(ts_dir, '*.ts')))


def code_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def read_messages(path):
    """[(key, message element)] in file order; key = (context, source, disambiguation)."""
    tree = ET.parse(path)
    out = []
    for context in tree.getroot().findall('context'):
        name = context.findtext('name') or ''
        for message in context.findall('message'):
            key = (name, message.findtext('source') or '', message.findtext('comment') or '')
            out.append((key, message))
    return tree, out


def read_table(code):
    code = TABLE_ALIASES.get(code, code)
    table = collections.OrderedDict()
    path = os.path.join(TABLES, code + '.tsv')
    if not os.path.exists(path):
        return table
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line:
                continue
            parts = line.split('\t')
            if len(parts) != 4:
                sys.exit('%s:%d: expected 4 tab-separated columns, found %d' % (path, number, len(parts)))
            context, source, comment, text = (unescape(p) for p in parts)
            table[(context, source, comment)] = text
    return table


def write_table(code, rows, directory=TABLES):
    os.makedirs(directory, exist_ok=True)
    with open(os.path.join(directory, code + '.tsv'), 'w', encoding='utf-8') as f:
        for (context, source, comment), text in rows:
            f.write('\t'.join(escape(p) for p in (context, source, comment, text)) + '\n')


def write_ts(tree, path):
    body = ET.tostring(tree.getroot(), encoding='unicode', short_empty_elements=False)
    with open(path, 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + '\n')
    # lconvert writes the layout lupdate writes, so a refresh changes only the messages that changed.
    subprocess.run([os.environ.get('LCONVERT', 'lconvert'), '-locations', 'none', '-i', path, '-o', path], check=True)


def set_translation(message, text):
    translation = message.find('translation')
    if translation is None:
        translation = ET.SubElement(message, 'translation')
    translation.attrib.pop('type', None)
    translation.text = text
    if text is None:
        translation.set('type', 'unfinished')


def merge():
    """Writes the tables into the .ts files; returns {code: [missing keys]} in file order."""
    missing = {}
    for path in ts_files():
        code = code_of(path)
        tree, messages = read_messages(path)
        table = read_table(code)
        missing[code] = []
        for key, message in messages:
            if code == SOURCE_LANGUAGE:
                set_translation(message, key[1])
            elif table.get(key):
                set_translation(message, table[key])
            else:
                set_translation(message, None)
                missing[code].append(key)
        write_ts(tree, path)
    return missing


def source_keys():
    paths = ts_files()
    _, messages = read_messages(os.path.join(TS_DIR, SOURCE_LANGUAGE + '.ts') if os.path.exists(
        os.path.join(TS_DIR, SOURCE_LANGUAGE + '.ts')) else paths[0])
    return [key for key, _ in messages]


def update():
    lupdate = os.environ.get('LUPDATE', 'lupdate')
    subprocess.run([lupdate, '-silent', '-no-obsolete', '-locations', 'none', 'src', 'platform', '-ts'] + ts_files(),
                   cwd=ROOT, check=True)
    missing = merge()
    os.makedirs(TODO, exist_ok=True)
    for alias in TABLE_ALIASES:
        missing.pop(alias, None)
    for code, keys in sorted(missing.items()):
        todo = os.path.join(TODO, code + '.tsv')
        if keys:
            write_table(code, [(key, '') for key in keys], TODO)
            print('%-6s %4d message(s) without a translation: %s' % (code, len(keys), os.path.relpath(todo, ROOT)))
        elif os.path.exists(todo):
            os.remove(todo)
    stale = {code: [k for k in read_table(code) if k not in set(source_keys())] for code in missing}
    for code, keys in sorted(stale.items()):
        if keys:
            print('%-6s %4d table row(s) no longer in the sources (drop them with "prune")' % (code, len(keys)))


def absorb(code):
    todo = os.path.join(TODO, code + '.tsv')
    filled = [(k, v) for k, v in read_table_file(todo).items() if v]
    table = read_table(code)
    table.update(filled)
    order = {key: i for i, key in enumerate(source_keys())}
    rows = sorted(table.items(), key=lambda kv: order.get(kv[0], len(order)))
    write_table(code, rows)
    merge()
    print('%s: %d row(s) taken from %s' % (code, len(filled), os.path.relpath(todo, ROOT)))


def read_table_file(path):
    saved = TABLES
    try:
        globals()['TABLES'] = os.path.dirname(path)
        return read_table(code_of(path))
    finally:
        globals()['TABLES'] = saved


def prune():
    keys = set(source_keys())
    for path in sorted(glob.glob(os.path.join(TABLES, '*.tsv'))):
        code = code_of(path)
        table = read_table(code)
        kept = [(k, v) for k, v in table.items() if k in keys]
        if len(kept) != len(table):
            write_table(code, kept)
            print('%s: dropped %d row(s)' % (code, len(table) - len(kept)))


# --- check --------------------------------------------------------------------------------------------------------

PLACEHOLDER = re.compile(r'%L?(?:\d{1,2}|n)')
TAG = re.compile(r'</?[A-Za-z][^<>]*>')
ENTITY = re.compile(r'&(?:[A-Za-z]+|#\d+|#x[0-9A-Fa-f]+);')
ACCELERATOR = re.compile(r'&(?=[^\s&;])(?![A-Za-z]+;|#\d+;|#x[0-9A-Fa-f]+;)')


def shape_problems(source, text):
    problems = []
    for what, pattern in (('placeholders', PLACEHOLDER), ('tags', TAG), ('entities', ENTITY)):
        want, got = sorted(pattern.findall(source)), sorted(pattern.findall(text))
        if want != got:
            problems.append('%s %s != source %s' % (what, got, want))
    if len(ACCELERATOR.findall(source)) != len(ACCELERATOR.findall(text)):
        problems.append('accelerator count differs')
    lead = lambda s: s[:len(s) - len(s.lstrip())]
    trail = lambda s: s[len(s.rstrip()):]
    if lead(source) != lead(text) or trail(source) != trail(text):
        problems.append('leading or trailing white space differs')
    if source.count('\n') != text.count('\n'):
        problems.append('line breaks %d != source %d' % (text.count('\n'), source.count('\n')))
    return problems


def check(ts_dir=TS_DIR, allow_unfinished=False):
    paths = ts_files(ts_dir)
    if not paths:
        print('no .ts files in %s' % ts_dir)
        return 1
    failures = []
    keysets = {}
    for path in paths:
        code = code_of(path)
        _, messages = read_messages(path)
        keysets[code] = set(key for key, _ in messages)
        for key, message in messages:
            where = '%s.ts [%s] "%s"' % (code, key[0], key[1][:60].replace('\n', '\\n'))
            translation = message.find('translation')
            kind = translation.get('type', '') if translation is not None else 'missing'
            text = translation.text or '' if translation is not None else ''
            if kind in ('unfinished', 'missing'):
                if not allow_unfinished:
                    failures.append('%s: unfinished' % where)
            elif kind in ('obsolete', 'vanished'):
                failures.append('%s: obsolete' % where)
            elif not text.strip() and key[1].strip():
                failures.append('%s: empty translation' % where)
            else:
                failures.extend('%s: %s' % (where, p) for p in shape_problems(key[1], text))
    every = set().union(*keysets.values())
    for code, keys in sorted(keysets.items()):
        for key in sorted(every - keys):
            failures.append('%s.ts: missing message [%s] "%s"' % (code, key[0], key[1][:60]))
    for failure in failures:
        print(failure)
    counts = ', '.join('%s %d' % (code, len(keys)) for code, keys in sorted(keysets.items()))
    print('%d problem(s); messages per language: %s' % (len(failures), counts))
    return 1 if failures else 0


def check_sources(ts_dir=TS_DIR):
    """Fails when the sources hold a text the .ts files lack, or the .ts files a text the sources dropped."""
    import shutil
    import tempfile
    reference = os.path.join(ts_dir, SOURCE_LANGUAGE + '.ts')
    with tempfile.TemporaryDirectory() as work:
        fresh = os.path.join(work, SOURCE_LANGUAGE + '.ts')
        shutil.copy(reference, fresh)
        subprocess.run([os.environ.get('LUPDATE', 'lupdate'), '-silent', '-no-obsolete', '-locations', 'none', 'src',
                        'platform', '-ts', fresh], cwd=ROOT, check=True)
        wanted = [key for key, _ in read_messages(fresh)[1]]
    held = set(key for key, _ in read_messages(reference)[1])
    failures = ['not in the .ts files: [%s] "%s"' % (k[0], k[1][:60]) for k in wanted if k not in held]
    failures += ['no longer in the sources: [%s] "%s"' % (k[0], k[1][:60]) for k in sorted(held - set(wanted))]
    for failure in failures:
        print(failure)
    print('%d problem(s); %d message(s) in the sources%s' % (
        len(failures), len(wanted), ' (run "tools/translations/translations.py update")' if failures else ''))
    return 1 if failures else 0


# --- the application's own web pages --------------------------------------------------------------------------------

WEB_DIR = os.path.join(ROOT, 'web')
WEB_TABLES = os.path.join(HERE, 'web')
WEB_STRINGS = os.path.join(WEB_DIR, 'app', 'common', 'strings.js')
# The pages mark their texts with t('...') (shown now) or K.mark('...') (kept in data, shown later through t).
WEB_CALL = re.compile(r"(?<![\w$.])(?:t|K\.t|korvane\.t|K\.mark|korvane\.mark)\(\s*"
                      r"('(?:[^'\\\n]|\\.)*'(?:\s*\+\s*'(?:[^'\\\n]|\\.)*')*)\s*\)")
WEB_LITERAL = re.compile(r"'((?:[^'\\\n]|\\.)*)'")


def web_texts():
    """The texts of the pages in web/, in order of appearance."""
    import ast
    texts = []
    for folder, _, names in sorted(os.walk(WEB_DIR)):
        for name in sorted(names):
            if not name.endswith(('.js', '.html')) or os.path.join(folder, name) == WEB_STRINGS:
                continue
            with open(os.path.join(folder, name), encoding='utf-8') as f:
                code = f.read()
            for call in WEB_CALL.finditer(code):
                text = ''.join(ast.literal_eval("'%s'" % part) for part in WEB_LITERAL.findall(call.group(1)))
                if text not in texts:
                    texts.append(text)
    return texts


def web_codes():
    return [code_of(p) for p in ts_files() if code_of(p) != SOURCE_LANGUAGE]


def read_web_table(code):
    code = TABLE_ALIASES.get(code, code)
    table = collections.OrderedDict()
    path = os.path.join(WEB_TABLES, code + '.tsv')
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip('\n')
                if line:
                    parts = line.split('\t')
                    if len(parts) != 2:
                        sys.exit('%s:%d: expected 2 tab-separated columns, found %d' % (path, number, len(parts)))
                    table[unescape(parts[0])] = unescape(parts[1])
    return table


def web_strings_text():
    import json
    texts = web_texts()
    out = ['// The texts of the pages in every language but English, which is the source. Generated from',
           '// tools/translations/web/<code>.tsv by "tools/translations/translations.py web": do not edit.',
           'window.KorvaneStrings = {']
    for code in web_codes():
        table = read_web_table(code)
        entries = {text: table[text] for text in texts if table.get(text)}
        body = json.dumps(entries, ensure_ascii=False, sort_keys=True, indent=4).replace('\n', '\n    ')
        out.append('    %s: %s,' % (json.dumps(code), body))
    out.append('};')
    return '\n'.join(out) + '\n'


def web():
    texts = web_texts()
    with open(WEB_STRINGS, 'w', encoding='utf-8') as f:
        f.write(web_strings_text())
    os.makedirs(TODO, exist_ok=True)
    for code in web_codes():
        if code in TABLE_ALIASES:
            continue
        table = read_web_table(code)
        missing = [text for text in texts if not table.get(text)]
        todo = os.path.join(TODO, 'web-' + code + '.tsv')
        if missing:
            with open(todo, 'w', encoding='utf-8') as f:
                f.writelines('%s\t\n' % escape(text) for text in missing)
            print('%-6s %4d page text(s) without a translation: %s' % (code, len(missing), os.path.relpath(todo, ROOT)))
        elif os.path.exists(todo):
            os.remove(todo)


def check_web():
    texts = web_texts()
    failures = []
    for code in web_codes():
        table = read_web_table(code)
        for text in texts:
            where = 'web %s "%s"' % (code, text[:60])
            if not table.get(text, '').strip():
                failures.append('%s: no translation' % where)
            else:
                failures.extend('%s: %s' % (where, p) for p in shape_problems(text, table[text]))
    with open(WEB_STRINGS, encoding='utf-8') as f:
        if f.read() != web_strings_text():
            failures.append('%s is not up to date (run "tools/translations/translations.py web")'
                            % os.path.relpath(WEB_STRINGS, ROOT))
    for failure in failures:
        print(failure)
    print('%d problem(s); %d page text(s) in %d languages' % (len(failures), len(texts), len(web_codes())))
    return 1 if failures else 0


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    command = argv[1]
    if command == 'update':
        update()
    elif command == 'merge':
        for code, keys in sorted(merge().items()):
            if keys:
                print('%-6s %4d message(s) without a translation' % (code, len(keys)))
    elif command == 'absorb' and len(argv) == 3:
        absorb(argv[2])
    elif command == 'prune':
        prune()
    elif command == 'web':
        web()
    elif command == 'check-web':
        return check_web()
    elif command == 'check-sources':
        return check_sources(argv[2] if len(argv) > 2 else TS_DIR)
    elif command == 'check':
        args = [a for a in argv[2:] if a != '--allow-unfinished']
        return check(args[0] if args else TS_DIR, '--allow-unfinished' in argv)
    else:
        sys.exit(__doc__)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
