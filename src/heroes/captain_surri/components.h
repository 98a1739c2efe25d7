#pragma once

// Lets scene data name Captain Surri's components.
void RegisterCaptainSurri();
