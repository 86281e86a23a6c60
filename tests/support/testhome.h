#pragma once

// Gives this test process a home folder and XDG folders of its own in a temporary folder, removed
// at exit, so that nothing a test or Qt writes (settings, file dialogs' folders, caches) reaches
// the real user's folders. Call before the Qt application object is made.
void useTemporaryHome();

// Fails the calling test unless this process runs in the home that useTemporaryHome() made. Each
// test main() runs it as a test of its own, so every test executable checks its own home.
void expectTemporaryHome();
