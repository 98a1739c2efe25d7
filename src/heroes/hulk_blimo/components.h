#pragma once

// Lets scene data name Mighty Blimo's components.
void RegisterHulkBlimo();
