#pragma once

// Makes every level class known to the level factory. The application runs it once at
// start-up, before the first race; running it again changes nothing.
void registerLevelClasses();
