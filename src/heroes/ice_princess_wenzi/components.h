#pragma once

// Lets scene data name Ice Princess Wenzi's components.
void RegisterIcePrincessWenzi();
