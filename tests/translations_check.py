#!/usr/bin/env python3
"""Every text of the program has its finished translation in each language's catalogue.

Runs tools/update_translations --list, which lists each part's source texts as lupdate finds them in
the code (the committed catalogues are not touched), and compares the list with the committed
catalogues of resources/translations: each text of a part has a finished translation in
<part>_uk.ts and <part>_en.ts, with the source's arguments, accelerator, leading and trailing blanks
and line breaks; each plural text has its three forms in <part>_ru.ts; and no catalogue holds a text
the code no longer has. Names every text that fails, and exits 1 then.

Usage: translations_check.py REPOSITORY
"""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# language: the plural forms Qt's rules give it
LANGUAGES = {"uk": 3, "en": 2}
RUSSIAN_FORMS = 3

ARGUMENT = re.compile(r"%L?(?:\d{1,2}|n)")
# "&&" is an ampersand and "&nbsp;" an entity of a rich text; any other "&" marks an accelerator.
NOT_ACCELERATOR = re.compile(r"&&|&#?\w+;")


def text_of(element):
    """An element's text with the characters lupdate writes as <byte value="xd"/>."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def messages(path):
    """(context, source, disambiguation) -> (numerus, translation element) of a catalogue; a catalogue
    that is not there holds nothing."""
    found = {}
    if not path.exists():
        return found
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = text_of(context.find("name"))
        for message in context.iter("message"):
            key = (name, text_of(message.find("source")), text_of(message.find("comment")))
            found[key] = (message.get("numerus") == "yes", message.find("translation"))
    return found


def shown(key):
    context, source, disambiguation = key
    text = f"{context} {source!r}"
    return text + f" ({disambiguation})" if disambiguation else text


def forms_of(translation):
    """The texts of a translation: its plural forms, or the one text."""
    plural = translation.findall("numerusform")
    if plural:
        return [text_of(form) for form in plural]
    variants = translation.findall("lengthvariant")
    return [text_of(variants[0] if variants else translation)]


def blanks(text):
    return len(text) - len(text.lstrip()), text[len(text.rstrip()):]


def has_accelerator(text):
    return "&" in NOT_ACCELERATOR.sub("", text)


def form_problems(source, form):
    """How one translated text breaks the source's form, or none."""
    problems = []
    if not form:
        return ["empty translation"]
    if sorted(ARGUMENT.findall(form)) != sorted(ARGUMENT.findall(source)):
        problems.append(f"arguments {sorted(set(ARGUMENT.findall(form)))} in {form!r}, "
                        f"the source has {sorted(set(ARGUMENT.findall(source)))}")
    if has_accelerator(form) != has_accelerator(source):
        problems.append(f"accelerator {'added' if has_accelerator(form) else 'lost'} in {form!r}")
    if blanks(form) != blanks(source):
        problems.append(f"leading or trailing blanks differ in {form!r}")
    if form.count("\n") != source.count("\n"):
        problems.append(f"{form.count(chr(10))} line breaks in {form!r}, the source has {source.count(chr(10))}")
    return problems


def translation_problems(key, numerus, translation, forms):
    """What keeps a message of a catalogue from being a finished translation with `forms` forms."""
    if translation is None:
        return ["no translation"]
    state = translation.get("type")
    if state:
        return [f"{state} translation"]
    texts = forms_of(translation)
    if numerus and len(texts) != forms:
        return [f"{len(texts)} plural forms, not {forms}"]
    return [problem for form in texts for problem in form_problems(key[1], form)]


def check_part(part, listed, folder):
    problems = []
    for language, forms in LANGUAGES.items():
        file = f"{part}_{language}.ts"
        committed = messages(folder / file)
        for key, (numerus, _) in listed.items():
            if key not in committed:
                problems.append(f"{file}: {shown(key)}: not in the catalogue (run tools/update_translations)")
                continue
            their_numerus, translation = committed[key]
            if their_numerus != numerus:
                problems.append(f"{file}: {shown(key)}: {'plural' if their_numerus else 'single'} in the "
                                "catalogue, not in the code")
                continue
            problems += [f"{file}: {shown(key)}: {p}" for p in translation_problems(key, numerus, translation, forms)]
        problems += [f"{file}: {shown(key)}: no longer in the code" for key in committed if key not in listed]

    file = f"{part}_ru.ts"
    committed = messages(folder / file)
    plural = {key for key, (numerus, _) in listed.items() if numerus}
    for key in sorted(plural):
        if key not in committed:
            problems.append(f"{file}: {shown(key)}: the plural forms are not in the catalogue")
            continue
        problems += [f"{file}: {shown(key)}: {p}"
                     for p in translation_problems(key, True, committed[key][1], RUSSIAN_FORMS)]
    problems += [f"{file}: {shown(key)}: not a plural text of the code" for key in committed if key not in plural]
    return problems


def main():
    repository = Path(sys.argv[1]).resolve()
    folder = repository / "resources" / "translations"
    with tempfile.TemporaryDirectory() as scratch:
        # lupdate's warnings about the code's C++ are shown only when it fails.
        run = subprocess.run(["bash", str(repository / "tools" / "update_translations"), "--list", scratch],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            print(run.stdout, end="", file=sys.stderr)
            return 1
        lists = sorted(Path(scratch).glob("*.ts"))
        if not lists:
            print("lupdate listed no part", file=sys.stderr)
            return 1
        problems = []
        texts = 0
        for listed_file in lists:
            listed = messages(listed_file)
            texts += len(listed)
            problems += check_part(listed_file.stem, listed, folder)
    for problem in problems:
        print(problem)
    print(f"{texts} texts of {len(lists)} parts, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
