#pragma once

// Lets scene data name every component of the game.
void RegisterGameComponents();
