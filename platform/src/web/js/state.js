// The back end's one state object in the page: `platform` here, `Module.platform` to the page and
// its tests. Each device keeps its part under its own key (platform.input, platform.audio, ...); a
// page opened with ?test puts platform.test there before the game starts (in its own script).
// Every library file here names '$platform' in the __deps of a function that uses it.
mergeInto(LibraryManager.library, {
    // platform.hold: why the frame loop holds now (platform.hold.pointer: the pointer lock the game
    // asked for was lost; platform.hold.context: the WebGL context is lost). The frame wait waits
    // while any is true, and no game time passes meanwhile.
    $platform: { hold: {} },
    $platform__postset: 'Object.assign(platform, Module["platform"] || {}); Module["platform"] = platform;',
    // The event listeners a device adds, kept so that closing it removes every one:
    // listen(target, type, fn, options) adds one, removeAll() takes them all away.
    $platformListeners: function() {
        const kept = [];
        return {
            listen: function(target, type, fn, options) {
                target.addEventListener(type, fn, options);
                kept.push([target, type, fn, options]);
            },
            removeAll: function() {
                kept.forEach(function(l) { l[0].removeEventListener(l[1], l[2], l[3]); });
                kept.length = 0;
            },
        };
    },
    // A layer over the canvas that says why the game holds (the pause, a graphics reset): hidden
    // until shown, then over the canvas wherever the page scrolls or resizes it. `listen` keeps the
    // listeners for the device's removal; `css` adds the layer's own look.
    $platformLayer: function(canvas, listen, className, text, css) {
        const element = document.createElement('div');
        element.className = className;
        element.textContent = text;
        element.style.cssText = 'position:fixed;display:none;align-items:center;justify-content:center;' +
            'color:#9c9;font:bold 20px monospace;user-select:none;' + css;
        (canvas.parentElement || document.body).appendChild(element);
        const shown = function() { return element.style.display !== 'none'; };
        function place() {
            const r = canvas.getBoundingClientRect();
            Object.assign(element.style, {
                left: r.left + 'px', top: r.top + 'px', width: r.width + 'px', height: r.height + 'px',
            });
        }
        listen(window, 'resize', function() { if (shown()) place(); });
        listen(window, 'scroll', function() { if (shown()) place(); });
        return {
            element: element,
            show: function() { element.style.display = 'flex'; place(); },
            hide: function() { element.style.display = 'none'; },
            remove: function() { element.remove(); },
        };
    },

    // Linked into every page (DEFAULT_LIBRARY_FUNCS_TO_INCLUDE), so the object is always there.
    platform_state: function() {},
    platform_state__deps: ['$platform'],
});
