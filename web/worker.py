"""Writes the page's service worker from its template: the build's name (the version and a hash of
the worker's template and every file the page uses, so a change to any of them is a new build with a
cache of its own) and each file's SHA-256 in the form a fetch's integrity check takes.
Usage: worker.py TEMPLATE OUT.js PREFIX FILE..."""
import base64
import hashlib
import json
import os
import sys

template, out, prefix, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
with open(template) as f:
    worker = f.read()
integrity, build = {}, hashlib.sha256(worker.encode())
for path in files:
    name = os.path.basename(path)
    with open(path, 'rb') as f:
        digest = hashlib.sha256(f.read()).digest()
    integrity[name] = 'sha256-' + base64.b64encode(digest).decode()
    build.update(name.encode() + b'\0' + digest)
worker = worker.replace('@KIZE_BUILD@', f'{prefix}-{build.hexdigest()[:16]}')
worker = worker.replace('@KIZE_FILES@', json.dumps(integrity, indent=2))
partial = out + '.part'
with open(partial, 'w') as f:
    f.write(worker)
os.replace(partial, out)  # the browser never sees a half-written worker
