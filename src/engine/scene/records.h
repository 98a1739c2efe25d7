#pragma once

// Drops the records that LoadRecord keeps, and with them any change that the game made.
void ForgetRecords();
