"""The built page served on 127.0.0.1 as scripts/web.sh serves it, with the tests' scripts written
into the page before its own (the console hook first), and its service worker told that page's hash."""
import base64
import functools
import hashlib
import http.server
import os
import re
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
# What the built page is made of (its service worker, sw.js, keeps all of them).
PAGE_FILES = ['index.html', 'controls.js', 'fullscreen.js', 'offline.js', 'page.js', 'kize.js', 'kize.wasm',
              'kize.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png']


def read_script(name):
    """A script of the page tests' own (console_hook.js, pads.js), as text."""
    with open(os.path.join(HERE, name)) as f:
        return f.read()


def _integrity(data):
    return 'sha256-' + base64.b64encode(hashlib.sha256(data).digest()).decode()


class _Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm'}

    def __init__(self, *args, requests, server_side, **kwargs):
        self.requests, self.server_side = requests, server_side
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def log_request(self, code='-', size='-'):
        self.requests.append((self.path, int(code)))

    def send_head(self):
        """The page with the test scripts written into it, and its worker expecting that page."""
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        name = os.path.basename(path)
        if not self.server_side.scripts or name not in ('index.html', 'sw.js') or not os.path.isfile(path):
            return super().send_head()
        with open(path, 'rb') as f:
            data = f.read()
        folder = os.path.dirname(path)
        if name == 'index.html':
            data = self.server_side.page(data)
        else:
            with open(os.path.join(folder, 'index.html'), 'rb') as f:
                page = self.server_side.page(f.read())
            data = re.sub(rb'("index.html": )"sha256-[^"]*"', b'\\1"' + _integrity(page).encode() + b'"', data)
        self.send_response(200)
        self.send_header('Content-Type', 'text/html' if name == 'index.html' else 'text/javascript')
        self.send_header('Content-Length', str(len(data)))
        self.send_header('Cache-Control', 'no-cache')
        self.end_headers()
        return _Bytes(data)


class _Bytes:
    def __init__(self, data):
        self.data = data

    def read(self, *args):
        data, self.data = self.data, b''
        return data

    def close(self):
        pass


class Server:
    """A built page's folder on 127.0.0.1 at a free port, as scripts/web.sh serves it. `requests`
    lists each request's path and status. The page it serves has `scripts` (JavaScript sources)
    run before its own, the console hook (console_hook.js) first; its service worker is told that
    page's hash, so that it installs as the built one does."""

    def __init__(self, root, scripts=()):
        self.requests = []
        self.scripts = [read_script('console_hook.js')] + list(scripts)
        handler = functools.partial(_Quiet, directory=root, requests=self.requests, server_side=self)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = f'http://127.0.0.1:{self.httpd.server_port}/'
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def page(self, html):
        inline = ''.join(f'<script>\n{s}\n</script>\n' for s in self.scripts)
        return html.replace(b'<head>', b'<head>\n' + inline.encode(), 1)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()
