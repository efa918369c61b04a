// The browser backend's calls into the page (src/platform/web/web_backend.h
// says what each does). They hand over to the page object that
// steine_page.js puts at Module.page; the waits give control back to the
// browser through Asyncify and resume the game when the page wakes them.
mergeInto(LibraryManager.library, {
  steine_page_draw: function (screen, palette, top, bottom) {
    Module['page'].draw(HEAPU8.subarray(screen, screen + 64000),
                        HEAPU8.subarray(palette, palette + 768), top, bottom);
  },

  steine_page_take_events: function (events, capacity) {
    var taken = Module['page'].takeEvents(capacity);
    for (var i = 0; i < taken.length; ++i) HEAP32.set(taken[i], (events >> 2) + i * 6);
    return taken.length;
  },

  steine_page_wait: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].wait(milliseconds, wakeUp);
    });
  },

  steine_page_show_pointer: function (visible) {
    Module['page'].showPointer(visible !== 0);
  },

  steine_page_text_mode: function (text) {
    Module['page'].textMode(text !== 0);
  },

  steine_page_print: function (text) {
    Module['page'].print(UTF8ToString(text));
  },

  steine_page_mount_user_files__deps: ['$FS', '$IDBFS'],
  steine_page_mount_user_files: function (dir) {
    return Asyncify.handleSleep(function (wakeUp) {
      var path = UTF8ToString(dir);
      FS.mkdir(path);
      FS.mount(IDBFS, {}, path);
      // Writing to the store again, for the page's own use (as it is hidden).
      Module['page'].keepFiles = function () {
        FS.syncfs(false, function (error) {
          if (error) Module['page'].storeProblem(error);
        });
      };
      // 0 tells the game that the browser refused the store.
      FS.syncfs(true, function (error) {
        if (error) Module['page'].storeProblem(error);
        wakeUp(error ? 0 : 1);
      });
    });
  },

  steine_page_language: function (out, capacity) {
    stringToUTF8(Module['page'].language(), out, capacity);
  },

  steine_page_wait_for_play_again: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].waitForPlayAgain(wakeUp);
    });
  },
});
