// Render textures, the same on every back end: a picture drawn off screen (BeginTextureMode) and
// then drawn like any texture, e.g. scaled into a window of any size. The GL side is batch.cpp's.
#include "internal.h"

extern "C" {

RenderTexture2D LoadRenderTexture(int width, int height) {
    RenderTexture2D target{};
    unsigned colour = 0, depth = 0, framebuffer = 0;
    if (!batch::LoadFramebuffer(width, height, colour, depth, framebuffer)) {
        TraceLog(LOG_WARNING, "FBO: Framebuffer object can not be created");
        return target;
    }
    target.id = framebuffer;
    target.texture = Texture2D{colour, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    target.depth = Texture2D{depth, width, height, 1, 19};  // raylib's depth format number
    TraceLog(LOG_INFO, "FBO: [ID %u] Framebuffer object created successfully", framebuffer);
    return target;
}

void UnloadRenderTexture(RenderTexture2D target) {
    if (target.id == 0) return;
    batch::UnloadFramebuffer(target.texture.id, target.depth.id, target.id);
    TraceLog(LOG_INFO, "FBO: [ID %u] Unloaded framebuffer object successfully", target.id);
}

// Does not clear: what was drawn into the target before stays until the program clears it.
void BeginTextureMode(RenderTexture2D target) {
    batch::BindFramebuffer(target.id, target.texture.width, target.texture.height);
}

void EndTextureMode(void) { batch::BindFramebuffer(0, 0, 0); }

void SetTextureFilter(Texture2D texture, int filter) { batch::SetTextureSampling(texture.id, filter, -1); }

void SetTextureWrap(Texture2D texture, int wrap) { batch::SetTextureSampling(texture.id, -1, wrap); }

}  // extern "C"
