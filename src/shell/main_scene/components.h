/*
 * Declares the one call that registers the main scene's components.
 */
#pragma once

void RegisterMainSceneComponents();
