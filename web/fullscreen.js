// The page's Fullscreen button: the canvas fullscreen by the browser's Fullscreen API, in its
// container with what shows over it (the touch controls, the pause, a graphics reset's notice);
// the browser's own Escape leaves it. A browser without the API for elements (an iPhone's) gets
// no button.
(function() {
    'use strict';
    const button = document.getElementById('fullscreen');
    const canvas = document.getElementById('canvas'), game = document.getElementById('game');
    if (!game.requestFullscreen) {
        button.hidden = true;
        return;
    }
    button.addEventListener('click', function() {
        game.requestFullscreen().then(function() { canvas.focus(); }).catch(function() {});
    });
})();
