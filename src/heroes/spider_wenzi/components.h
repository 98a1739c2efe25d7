#pragma once

// Lets scene data name Web Wenzi's components.
void RegisterSpiderWenzi();
