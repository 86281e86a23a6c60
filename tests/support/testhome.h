#pragma once

// Gives this test process a home folder and XDG folders of its own in a temporary folder, removed
// at exit, so that nothing a test or Qt writes (settings, file dialogs' folders, caches) reaches
// the real user's folders. Call before the Qt application object is made.
void useTemporaryHome();
