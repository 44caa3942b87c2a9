// The scene-graph API that the command line asked for may not exist on this machine at run
// time (no Vulkan driver, no OpenGL context on the display). Qt Quick would then fail, or
// crash, at the first window; this checks before any window exists and falls back.
#pragma once

#include <QSGRendererInterface>

namespace karvotether {

// Once the application object exists and before the first window: checks that the API set on
// the scene graph can be created here. If it cannot, warns and falls back to the next one that
// can, in the order Vulkan, OpenGL, software (software always can). Returns the API in use.
QSGRendererInterface::GraphicsApi ensureUsableGraphicsApi();

}  // namespace karvotether
