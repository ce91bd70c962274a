"""Packs files into one zip (the web page, the Windows game): each file at the zip's
root, dated on the release day, with fixed permissions and nothing else recorded, so the same
build always gives the same bytes.
Usage: bundle.py OUT.zip YYYY-MM-DD FILE..."""
import os
import sys
import zipfile

out, day, files = sys.argv[1], sys.argv[2], sys.argv[3:]
year, month, date = (int(part) for part in day.split('-'))
partial = out + '.part'
with zipfile.ZipFile(partial, 'w') as bundle:
    for path in files:
        entry = zipfile.ZipInfo(os.path.basename(path), (year, month, date, 0, 0, 0))
        entry.external_attr = 0o644 << 16  # a regular file, readable by all
        entry.compress_type = zipfile.ZIP_DEFLATED
        with open(path, 'rb') as f:
            bundle.writestr(entry, f.read(), compresslevel=9)
os.replace(partial, out)  # a failed run leaves no half-written zip under the real name
