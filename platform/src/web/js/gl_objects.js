// The GL objects the C side holds by number, when a lost WebGL context comes back. emscripten's GL
// layer maps each number to a WebGL object in a table (GL.textures[id], GL.buffers, ...); the lost
// context took those objects with it. platformReviveGl puts a new, empty object of the same kind in
// every slot in use and sets emscripten's caches to a fresh context's, so that batch::Restore can
// fill each object again under the number the game already holds.
// Shaders are deleted once linked (batch.cpp), so none is left to revive; queries, samplers and
// the like are never made.
mergeInto(LibraryManager.library, {
    $platformReviveGl: function(context) {
        const gl = context.GLctx;
        const kinds = [
            [GL.textures, 'createTexture'], [GL.buffers, 'createBuffer'], [GL.framebuffers, 'createFramebuffer'],
            [GL.renderbuffers, 'createRenderbuffer'], [GL.vaos, 'createVertexArray'],
        ];
        let count = 0;
        kinds.forEach(function(kind) {
            const table = kind[0];
            for (let id = 1; id < table.length; id++) {
                if (!table[id]) continue;
                const object = gl[kind[1]]();
                object.name = id;  // as glGen* names its objects
                table[id] = object;
                count++;
            }
        });
        for (let id = 1; id < GL.programs.length; id++) {
            if (!GL.programs[id]) continue;
            // As glCreateProgram sets one up; glLinkProgram and glGetUniformLocation fill the rest.
            const program = gl.createProgram();
            program.name = id;
            program.maxUniformLength = program.maxAttributeLength = program.maxUniformBlockNameLength = 0;
            program.uniformIdCounter = 1;
            GL.programs[id] = program;
            count++;
        }
        // A fresh context's state, which emscripten mirrors: its unpack alignment sizes the uploads,
        // its program maps uniform locations, its buffer bindings tell pointers from offsets.
        GL.unpackAlignment = 4;
        gl.currentProgram = null;
        gl.currentArrayBufferBinding = gl.currentElementArrayBufferBinding = 0;
        gl.currentPixelPackBufferBinding = gl.currentPixelUnpackBufferBinding = 0;
        // Extensions are enabled per context, and a restored one has none.
        context.initExtensionsDone = false;
        GL.initExtensions(context);
        return count;
    },
    $platformReviveGl__deps: ['$GL'],
});
