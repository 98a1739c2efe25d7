/*
 * Registers the consent popup and the sample scene as components.
 */
#include "modules/privacy/components.h"

#include "modules/privacy/sample_scene.h"

using namespace Dravo::Module::Utility::PrivacyPolicy;

void RegisterPrivacyComponents() { RegisterComponents<PrivacyPolicyPopup, SampleScene>(); }
