"""Packs files into one .tar.gz under a top folder (the portable Linux game): entries sorted, each
dated SOURCE_DATE_EPOCH, owned by root, with fixed permissions, and a gzip header without a name
or time, so the same build always gives the same bytes.
Usage: tarball.py OUT.tar.gz EPOCH TOP MODE:NAME=FILE...   (MODE 755 or 644; NAME under TOP)"""
import gzip
import io
import os
import sys
import tarfile

out, epoch, top, specs = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
files = {}
for spec in specs:
    mode, rest = spec.split(':', 1)
    name, path = rest.split('=', 1)
    files[name] = (int(mode, 8), path)
# Every folder on the way to a file is an entry of its own, as tar itself writes them.
folders = {top}
for name in files:
    parts = name.split('/')[:-1]
    for i in range(1, len(parts) + 1):
        folders.add(top + '/' + '/'.join(parts[:i]))


def entry(name, kind, mode, size=0):
    info = tarfile.TarInfo(name)
    info.type, info.mode, info.size, info.mtime = kind, mode, size, epoch
    info.uid = info.gid = 0
    info.uname = info.gname = 'root'
    return info


data = io.BytesIO()
with tarfile.open(fileobj=data, mode='w', format=tarfile.GNU_FORMAT) as tar:
    entries = [(f, None) for f in folders] + [(top + '/' + n, files[n]) for n in files]
    for name, file in sorted(entries):
        if file is None:
            tar.addfile(entry(name, tarfile.DIRTYPE, 0o755))
        else:
            with open(file[1], 'rb') as f:
                content = f.read()
            tar.addfile(entry(name, tarfile.REGTYPE, file[0], len(content)), io.BytesIO(content))
partial = out + '.part'
with open(partial, 'wb') as raw:
    with gzip.GzipFile(filename='', mode='wb', fileobj=raw, compresslevel=9, mtime=0) as z:
        z.write(data.getvalue())
os.replace(partial, out)  # a failed run leaves no half-written tarball under the real name
