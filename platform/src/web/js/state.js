// The back end's one state object in the page: `kize` here, `Module.kize` to the page and its
// tests. Each device keeps its part under its own key (kize.input, kize.audio, ...); a page opened
// with ?test puts kize.test there before the game starts (index.html).
// Every library file here names '$kize' in the __deps of a function that uses it.
mergeInto(LibraryManager.library, {
    // kize.hold: why the frame loop holds now (kize.hold.pointer: the pointer lock the game asked
    // for was lost; kize.hold.context: the WebGL context is lost). The frame wait waits while any
    // is true, and no game time passes meanwhile.
    $kize: { hold: {} },
    $kize__postset: 'Object.assign(kize, Module["kize"] || {}); Module["kize"] = kize;',
    // Linked into every page (DEFAULT_LIBRARY_FUNCS_TO_INCLUDE), so the object is always there.
    kize_state: function() {},
    kize_state__deps: ['$kize'],
});
