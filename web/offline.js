// The page plays offline, installed to a home screen or not: its service worker (sw.js) keeps this
// build's files. kizeOffline.keep() registers it once the game's first frame is on screen
// (page.js), so that on a first visit its download of every file does not compete with the page's
// own. A new build is fetched in the background and told to take over only once this page's game
// has loaded (it asks for no file after that), so no page mixes two builds; the next load is the
// new one.
(function() {
    'use strict';
    const offline = { registration: null };
    function takeUpdate() {
        const waiting = offline.registration && offline.registration.waiting;
        if (waiting) waiting.postMessage('take over');
    }
    window.kizeOffline = {
        keep: function() {
            if (!('serviceWorker' in navigator)) return;
            navigator.serviceWorker.register('sw.js').then(function(registration) {
                offline.registration = registration;
                registration.addEventListener('updatefound', function() {
                    const worker = registration.installing;
                    worker.addEventListener('statechange', function() { if (worker.state === 'installed') takeUpdate(); });
                });
                takeUpdate();
            }).catch(function(error) { console.warn('No offline play: ' + error.message); });
        },
    };
})();
