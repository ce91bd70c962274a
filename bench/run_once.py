"""Runs one benchmark once, as the test suite does (at its smallest size), and passes its output
through. Fails if the benchmark exits non-zero or is killed by a signal, or if one of the figure
lines asked for never appeared in its standard output: a benchmark that runs but measures nothing
fails too. It asserts no speed: any figure of the right form will do.
Usage: run_once.py --figure REGEX [--figure REGEX...] -- COMMAND [ARGS...]
Each REGEX (Python syntax, searched in each line) must match at least one line of the output."""
import argparse
import re
import signal
import subprocess
import sys


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--figure', action='append', required=True, metavar='REGEX',
                    help='a line of this form must appear (repeatable: each must)')
    ap.add_argument('command', nargs=argparse.REMAINDER)
    args = ap.parse_args()
    command = args.command[1:] if args.command[:1] == ['--'] else args.command
    if not command:
        ap.error('no command given')
    figures = [re.compile(f) for f in args.figure]
    seen = [False] * len(figures)

    print('run_once: ' + ' '.join(command), flush=True)
    # Its standard error goes straight through; its standard output is read line by line, and
    # passed on as it comes, so that a benchmark that hangs still shows how far it got.
    try:
        bench = subprocess.Popen(command, stdout=subprocess.PIPE, text=True, errors='replace')
    except OSError as e:
        print(f'run_once: FAILED: cannot start {command[0]}: {e.strerror}', file=sys.stderr)
        return 1
    with bench:
        for line in bench.stdout:
            sys.stdout.write(line)
            sys.stdout.flush()
            for i, figure in enumerate(figures):
                seen[i] = seen[i] or bool(figure.search(line))
    status = bench.returncode

    failures = []
    if status < 0:
        try:
            name = signal.Signals(-status).name
        except ValueError:
            name = str(-status)
        failures.append(f'killed by signal {name}')
    elif status > 0:
        failures.append(f'exit status {status}')
    failures += [f'no line of the form /{f.pattern}/' for f, s in zip(figures, seen) if not s]
    if failures:
        print(f'run_once: FAILED: {"; ".join(failures)}', file=sys.stderr)
        return 1
    print(f'run_once: exit status 0, {len(figures)} figure line{"s" if len(figures) > 1 else ""} of the '
          f'expected form seen')
    return 0


if __name__ == '__main__':
    sys.exit(main())
