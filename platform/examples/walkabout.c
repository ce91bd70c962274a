// walkabout: a first-person stroll over a floor among billboard posts.
// Mouse looks, W/A/S/D walks, arrow keys turn, Escape quits. An optional argument makes it quit
// by itself after that many frames.
#include "raylib.h"
#include "raymath.h"

#include <math.h>
#include <stdlib.h>

// A soft round sprite, built in memory so the example needs no files.
static Texture2D MakeBallTexture(int size, Color color) {
    // The buffer comes from malloc because UnloadImage releases it below. The size_t cast makes
    // the product be computed in size_t: 64 pixels a side take 64*64*4 = 16384 bytes, four per
    // R8G8B8A8 pixel.
    Image img = {malloc((size_t)size * size * 4), size, size, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    unsigned char *px = (unsigned char *)img.data;
    const float r = size / 2.0f;
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            // Distance from the pixel's centre to the sprite's, in radii: 0 in the middle, 1 on
            // the rim. The corner pixel of a 64-pixel sprite gives about 44.5/32 = 1.39, so it
            // falls outside and becomes transparent.
            const float d = Vector2Distance((Vector2){x + 0.5f, y + 0.5f}, (Vector2){r, r}) / r;
            unsigned char *p = px + (y * size + x) * 4;
            const float shade = d < 1.0f ? 1.0f - 0.6f * d : 0.0f;
            p[0] = (unsigned char)(color.r * shade);
            p[1] = (unsigned char)(color.g * shade);
            p[2] = (unsigned char)(color.b * shade);
            p[3] = d < 1.0f ? 255 : 0;
        }
    }
    Texture2D texture = LoadTextureFromImage(img);
    UnloadImage(img);
    return texture;
}

int main(int argc, char **argv) {
    // Initialisation
    const int screenWidth = 800, screenHeight = 450;
    // Text that is not a number gives 0 from atoi, which means no limit; a negative number ends
    // the loop before its first frame.
    const int frameLimit = argc > 1 ? atoi(argv[1]) : 0;

    InitWindow(screenWidth, screenHeight, "walkabout");
    SetTargetFPS(60);

    Camera camera = {0};
    camera.position = (Vector3){0.0f, 2.0f, 8.0f};
    camera.target = (Vector3){0.0f, 2.0f, 0.0f};
    camera.up = (Vector3){0.0f, 1.0f, 0.0f};
    camera.fovy = 60.0f;
    camera.projection = CAMERA_PERSPECTIVE;

    Model floor = LoadModelFromMesh(GenMeshPlane(40.0f, 40.0f, 1, 1));
    Texture2D ball = MakeBallTexture(64, ORANGE);

    Vector3 posts[12];
    for (int i = 0; i < 12; i++) {
        const float angle = i * (2.0f * PI / 12.0f);
        // Posts stand 30 degrees apart on a circle of radius 10: post 0 at (10, 1.5, 0), post 3
        // near (0, 1.5, 10). The pick box below reaches 1.5 down from this centre, so it ends on
        // the floor.
        posts[i] = (Vector3){10.0f * cosf(angle), 1.5f, 10.0f * sinf(angle)};
    }

    DisableCursor();
    int frames = 0;

    while (!WindowShouldClose() && (frameLimit == 0 || frames < frameLimit)) {
        // Update
        UpdateCamera(&camera, CAMERA_FIRST_PERSON);
        // Aims through the window's centre, where the crosshair is drawn. It has to follow
        // UpdateCamera so that the pick matches the view drawn in this frame.
        const Ray aim = GetMouseRay((Vector2){screenWidth / 2.0f, screenHeight / 2.0f}, camera);
        int aimed = -1;
        for (int i = 0; i < 12 && aimed < 0; i++) {
            const BoundingBox box = {Vector3Subtract(posts[i], (Vector3){1, 1.5f, 1}),
                                     Vector3Add(posts[i], (Vector3){1, 1.5f, 1})};
            if (GetRayCollisionBox(aim, box).hit) aimed = i;
        }
        frames++;

        // Draw
        BeginDrawing();
        ClearBackground(SKYBLUE);

        BeginMode3D(camera);
        DrawModel(floor, (Vector3){0.0f, 0.0f, 0.0f}, 1.0f, DARKGREEN);
        for (int i = 0; i < 12; i++) DrawBillboard(camera, ball, posts[i], 3.0f, i == aimed ? RED : WHITE);
        EndMode3D();

        DrawRectangle(10, 10, 250, 70, Fade(BLACK, 0.5f));
        DrawRectangleLines(10, 10, 250, 70, WHITE);
        DrawText("Mouse: look   W/A/S/D: walk", 20, 20, 10, RAYWHITE);
        DrawText(TextFormat("Position %.1f %.1f", camera.position.x, camera.position.z), 20, 40, 20, YELLOW);
        DrawText(aimed >= 0 ? TextFormat("Aiming at post %d", aimed) : "Aiming at nothing", 20, 62, 10, RAYWHITE);
        DrawCircle(screenWidth / 2, screenHeight / 2, 3.0f, RED);
        DrawFPS(screenWidth - 90, 10);
        EndDrawing();
    }

    // De-initialisation
    UnloadTexture(ball);
    // GPU resources are released before CloseWindow, which ends the graphics context they belong
    // to.
    UnloadModel(floor);
    CloseWindow();
    return 0;
}
