"""Start-up of the Windows build under Wine next to the Linux build, on this machine: from the
process start to the game's log line that ends its start-up ("Target time per frame", just before
the first title frame), the median and range over RUNS fresh processes each, in the X server of
$DISPLAY. Wine is not Windows: the figure says what Wine adds here, not what a Windows PC does.
Wine's server is started once beforehand and kept running (a player's later starts find it
running too); the first start of a fresh Wine prefix, which makes the prefix, is not counted.
Usage: windows_startup.py LINUX_KIZE KIZE_EXE WINEPREFIX [RUNS]"""
import os
import subprocess
import sys

from startup import print_start_ups

linux, exe, prefix = sys.argv[1], sys.argv[2], sys.argv[3]
runs = int(sys.argv[4]) if len(sys.argv) > 4 else 9
env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG='-all', WINEDLLOVERRIDES='mscoree,mshtml=',
           SDL_AUDIODRIVER='dummy', LIBGL_ALWAYS_SOFTWARE='1')
# Started to stay, before the prefix is made or updated on it. Where an earlier user of the
# prefix (the Windows tests) left a server running, it refuses a second one: that one serves.
subprocess.run(['wineserver', '-p'], env=env, stderr=subprocess.DEVNULL)
# Its output to nowhere, not to a pipe: the services it starts keep any pipe open for as long as
# the server lives, and reading one to its end would wait for ever.
subprocess.run(['wineboot', '--init'], env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


for name, command in (('Linux build', [linux]), ('Windows build under Wine', ['wine', exe])):
    print_start_ups(name, command, env, runs, 26)
print(f'kize.exe: {os.path.getsize(exe)} bytes; Linux kize: {os.path.getsize(linux)} bytes')
subprocess.run(['wineserver', '-k'], env=env)
