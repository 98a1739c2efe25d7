#pragma once

// Lets scene data name the consent scene's components.
void RegisterPrivacyComponents();
