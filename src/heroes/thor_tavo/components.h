#pragma once

// Lets scene data name Thunder Tavo's components.
void RegisterThorTavo();
