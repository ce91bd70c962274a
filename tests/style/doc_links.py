#!/usr/bin/env python3
"""Every link in the tree's Markdown resolves: a relative link names a file or folder that exists
(inside the tree), its #anchor names a heading of the target as GitHub makes them, and an image is
there. http(s) and mailto links are only checked to be well formed: nothing is fetched.
Usage: doc_links.py SOURCE_DIR      checks every .md file under it (build trees and hidden folders left out)
       doc_links.py --self-test     checks the checker on a small tree of good and broken links"""
import os
import re
import sys
import tempfile
import unicodedata
import urllib.parse

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
ATX = re.compile(r"^ {0,3}(#{1,6})[ \t]+(.*?)(?:[ \t]+#+)?[ \t]*$")
SETEXT = re.compile(r"^ {0,3}(=+|-+)[ \t]*$")
CODE_SPAN = re.compile(r"(`+)(.+?)\1", re.S)
# [text](target "title") and ![alt](src): one level of brackets inside the text (an image inside a
# link), one level of parentheses inside the target.
INLINE = re.compile(r"(!?)\[((?:[^\[\]]|\[[^\[\]]*\])*)\]\(\s*(<[^>\n]*>|(?:[^\s()]|\([^\s()]*\))*)"
                    r"(?:\s+(?:\"[^\"]*\"|'[^']*'|\([^)]*\)))?\s*\)")
FULL_REFERENCE = re.compile(r"\[((?:[^\[\]]|\[[^\[\]]*\])+)\]\[([^\[\]]+)\]")
DEFINITION = re.compile(r"^ {0,3}\[([^\]]+)\]:[ \t]*(<[^>\n]*>|\S+)", re.M)
AUTOLINK = re.compile(r"<((?:https?|mailto):[^\s<>]*)>")
HTML_URL = re.compile(r"<(?:a|img)\b[^>]*?\b(?:href|src)\s*=\s*[\"']([^\"']*)[\"']", re.I)
HTML_ANCHOR = re.compile(r"<[a-z][^>]*?\b(?:id|name)\s*=\s*[\"']([^\"']+)[\"']", re.I)
WEB = re.compile(r"^https?://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:\d+)?(/[^\s<>\"]*)?$")
MAIL = re.compile(r"^mailto:[^\s@<>]+@[^\s@<>]+\.[^\s@<>]+$")
CODE_FILE_LINE = re.compile(r"^L\d+(-L\d+)?$")


def without_fences(text):
    """The text with fenced code blocks' lines emptied, line breaks kept."""
    lines, fence = [], None
    for line in text.split("\n"):
        match = FENCE.match(line)
        if fence is None and match:
            fence = match.group(1)
            lines.append("")
        elif fence is not None:
            if match and match.group(1)[0] == fence[0] and len(match.group(1)) >= len(fence):
                fence = None
            lines.append("")
        else:
            lines.append(line)
    return "\n".join(lines)


def blank(text):
    """The text with fenced code blocks and code spans turned to spaces, line breaks kept."""
    return CODE_SPAN.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), without_fences(text))


def slug(heading):
    """GitHub's anchor for a heading: its text as rendered, lower case, without punctuation but
    '-' and '_', each space a '-'."""
    text = re.sub(r"!?\[((?:[^\[\]]|\[[^\[\]]*\])*)\]\([^)]*\)", r"\1", heading)
    text = re.sub(r"<[^>]+>", "", text)
    # Emphasis marks go, but not what a code span holds.
    parts = re.split(r"(`+[^`]*`+)", text)
    text = "".join(p.strip("`") if p.startswith("`") else re.sub(r"(\*+|\b_+|_+\b)", "", p) for p in parts)
    kept = (c for c in text.lower() if c in " -" or c == "_" or unicodedata.category(c)[0] in "LMN")
    return "".join(kept).replace(" ", "-")


def anchors(path, cache={}):
    """The anchors a Markdown file offers: its headings' slugs (a repeated one numbered -1, -2, as
    GitHub does) and any HTML id or name."""
    if path not in cache:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        found, seen = set(), {}
        lines = without_fences(text).split("\n")
        for i, line in enumerate(lines):
            heading = None
            match = ATX.match(line)
            if match:
                heading = match.group(2)
            elif (i > 0 and SETEXT.match(line) and lines[i - 1].strip() and not lines[i - 1].lstrip().startswith("|")
                  and not SETEXT.match(lines[i - 1])):
                heading = lines[i - 1].strip()
            if heading is None:
                continue
            base = slug(heading)
            count = seen.get(base, 0)
            seen[base] = count + 1
            found.add(base if count == 0 else f"{base}-{count}")
        found.update(HTML_ANCHOR.findall(text))
        cache[path] = found
    return cache[path]


def check_target(root, source, target):
    """What is wrong with one link target written in `source`, or None."""
    if target.startswith("<") and target.endswith(">"):
        target = target[1:-1]
    if not target:
        return "empty link"
    scheme = re.match(r"^([A-Za-z][A-Za-z0-9+.-]*):", target)
    if scheme:
        name = scheme.group(1).lower()
        if name in ("http", "https"):
            return None if WEB.match(target) else "malformed web address"
        if name == "mailto":
            return None if MAIL.match(target) else "malformed mail address"
        return f"unexpected scheme '{name}:'"
    if target.startswith("//"):
        return "address without a scheme"
    path, _, anchor = target.partition("#")
    path = urllib.parse.unquote(path)
    anchor = urllib.parse.unquote(anchor)
    if path.startswith("/"):
        return "absolute path (write it relative to the file)"
    resolved = os.path.normpath(os.path.join(os.path.dirname(source), path)) if path else source
    if os.path.commonpath([os.path.realpath(root), os.path.realpath(resolved)]) != os.path.realpath(root):
        return "outside the tree"
    if not os.path.exists(resolved):
        return "no such file"
    if "#" not in target:
        return None
    if os.path.isdir(resolved):
        return "an anchor into a folder"
    if resolved.endswith(".md"):
        return None if anchor in anchors(resolved) else f"no heading '#{anchor}' in {os.path.relpath(resolved, root)}"
    return None if CODE_FILE_LINE.match(anchor) else f"anchor '#{anchor}' into a file that is not Markdown"


def check_file(root, path):
    """Each broken link of one Markdown file, as 'file:line: target: why'."""
    with open(path, encoding="utf-8") as f:
        plain = blank(f.read())
    found = []  # (offset, target)

    parsed = set()  # where each link's "](" is

    def scan(text, base):
        for m in INLINE.finditer(text):
            found.append((base + m.start(), m.group(3)))
            parsed.add(base + m.end(2))
            scan(m.group(2), base + m.start(2))
    scan(plain, 0)
    problems = []
    # A "](" that made no link: a target Markdown does not take (a space in it, say) shows as text.
    for m in re.finditer(r"\]\(([^)\n]*)", plain):
        if m.start() not in parsed:
            problems.append((m.start(), m.group(1), "not a link as written"))
    defined = {}
    for m in DEFINITION.finditer(plain):
        defined[m.group(1).strip().lower()] = True
        found.append((m.start(), m.group(2)))
    for regex in (AUTOLINK, HTML_URL):
        for m in regex.finditer(plain):
            found.append((m.start(), m.group(1)))
    for m in FULL_REFERENCE.finditer(plain):
        if m.group(2).strip().lower() not in defined:
            problems.append((m.start(), f"[{m.group(2)}]", "no such reference defined"))
    for offset, target in found:
        why = check_target(root, path, target)
        if why:
            problems.append((offset, target, why))
    rel = os.path.relpath(path, root)
    return [f"{rel}:{plain.count(chr(10), 0, offset) + 1}: {target}: {why}" for offset, target, why in sorted(problems)]


def markdown_files(root):
    for folder, subfolders, files in os.walk(root):
        # Build trees (which hold a CMakeCache.txt) and hidden folders are not the tree's documents.
        subfolders[:] = sorted(d for d in subfolders
                               if not d.startswith(".") and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith(".md"):
                yield os.path.join(folder, name)


def check_tree(root):
    problems, count = [], 0
    for path in markdown_files(root):
        count += 1
        problems += check_file(root, path)
    return count, problems


def self_test():
    """The checker against a tree whose broken links are known: it must name exactly those."""
    files = {
        "README.md": "# Top\n\n## The window and the display's scale\n\n## `code` and *stress*\n\n## Top\n\n"
                     "[ok](docs/a.md) [ok](docs/a.md#a-heading) [ok](#the-window-and-the-displays-scale)\n"
                     "[ok](#code-and-stress) [ok](#top-1) [ok](docs/) ![ok](docs/p.png)\n"
                     "[ok](https://example.org/a_(b)) <https://example.org> [ok](mailto:a@example.org)\n"
                     "[ok across a\nline break](docs/a.md) [ok][ref] [ok](docs/a.md#anchor-by-id)\n"
                     "`[not a link](nowhere.md)`\n```\n[not a link](nowhere.md)\n```\n"
                     "[ref]: docs/a.md\n"
                     "[bad](docs/b.md) ![bad](docs/q.png) [bad](#the-window) [bad](docs/a.md#nope)\n"
                     "[bad](http://exa mple.org) [bad](ftp://example.org) [bad](../outside.md) [bad][nref] "
                     "[bad](http://exa_mple..org)\n"
                     "[bad](/README.md) [bad across a\nline break](#missing)\n",
        "docs/a.md": "A heading\n=========\n\n<a id=\"anchor-by-id\"></a>\n[ok](../README.md#top) [bad](../README.md#tops)\n",
        "docs/p.png": "",
        "build/CMakeCache.txt": "",
        "build/ignored.md": "[bad but in a build tree](nowhere.md)\n",
    }
    expected = [
        "README.md:19: docs/b.md: no such file",
        "README.md:19: docs/q.png: no such file",
        "README.md:19: #the-window: no heading '#the-window' in README.md",
        "README.md:19: docs/a.md#nope: no heading '#nope' in docs/a.md",
        "README.md:20: http://exa mple.org: not a link as written",
        "README.md:20: ftp://example.org: unexpected scheme 'ftp:'",
        "README.md:20: ../outside.md: outside the tree",
        "README.md:20: [nref]: no such reference defined",
        "README.md:20: http://exa_mple..org: malformed web address",
        "README.md:21: /README.md: absolute path (write it relative to the file)",
        "README.md:21: #missing: no heading '#missing' in README.md",
        "docs/a.md:5: ../README.md#tops: no heading '#tops' in README.md",
    ]
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
            with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                f.write(text)
        count, problems = check_tree(root)
    failed = False
    if count != 2:
        print(f"FAIL: checked {count} Markdown files, expected 2 (README.md, docs/a.md)")
        failed = True
    for line in expected:
        if line not in problems:
            print(f"FAIL: not reported: {line}")
            failed = True
    for line in problems:
        if line not in expected:
            print(f"FAIL: reported a good link: {line}")
            failed = True
    if not failed:
        print(f"the checker names exactly the {len(expected)} broken links of its test tree")
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    count, problems = check_tree(argv[1])
    for line in problems:
        print(line)
    if count == 0:
        print(f"no Markdown file under {argv[1]}")
        return 1
    print(f"{count} Markdown files, {len(problems)} broken links")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
