// Screen capture in a page (capture_web.cpp is the C side): a page cannot write files where the
// player can find them, so a screenshot becomes a browser download.
mergeInto(LibraryManager.library, {
    // Saves `size` bytes at `bytes` as a download named `name`.
    platform_capture_download: function(name, bytes, size) {
        const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: 'image/png' });
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = UTF8ToString(name);
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The download has started from the link by then; the page need not keep the bytes.
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
    },
    platform_capture_download__sig: 'viii',
});
